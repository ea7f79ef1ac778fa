#!/usr/bin/env bash
# Starts the programs whose forms carry the longest texts (those with a fonts step in their
# table, NAME/tests/desktop.tsv) in real windows on a virtual X server, as a Russian desktop
# whose default sans-serif font is FAMILY (through a fontconfig file, as a desktop's font
# settings make it), and saves a screenshot of each into BUILD/screenshots/fonts/PROGRAM-FAMILY.png,
# the family's blanks dropped.
#
#   font_screenshots.sh BUILD [FAMILY...]     (on an X display: under tools/with_xvfb.sh; FAMILY: PT Sans by default)
set -uo pipefail
build=$1; shift
[ $# -gt 0 ] || set -- "PT Sans"
source "$(dirname "$0")/../lib.sh"
shots=$build/screenshots/fonts
mkdir -p "$shots"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# The programs and their windows' titles (BUILD/programs.tsv, from their descriptions).
[ -f "$build/programs.tsv" ] || { echo "font_screenshots.sh: $build/programs.tsv is missing: configure the build first" >&2; exit 2; }
programs=()
while IFS=$'\t' read -r program title _; do
  if ! suite_desktop_steps "$program" window; then fail "$program: $suite_steps_fault"; continue; fi
  printf '%s\n' "${suite_steps[@]}" | grep -qx fonts && programs+=("$program"$'\t'"$title")
done < <(grep -v '^#' "$build/programs.tsv")

window_named() {  # window_named PID TITLE -> id of the program's visible window with that title
  local id
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$2" ]; then echo "$id"; return; fi
    done
    sleep 0.1
  done
}

for family in "$@"; do
  if ! fc-list : family | tr ',' '\n' | grep -qx "$family"; then fail "font family '$family' is not installed"; continue; fi
  cat > "$config/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test qual="any" name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend_first" binding="strong"><string>$family</string></edit>
  </match>
</fontconfig>
CONF
  for row in "${programs[@]}"; do
    IFS=$'\t' read -r program title <<<"$row"
    FONTCONFIG_FILE=$config/fonts.conf LANG=ru_RU.UTF-8 LC_ALL= "$build/$program/$program" >/dev/null 2>&1 &
    pid=$!
    id=$(window_named "$pid" "$title")
    if [ -z "$id" ]; then
      fail "$program under $family: no window titled '$title'"
    else
      sleep 0.7
      xwd -id "$id" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$shots/$program-${family// /}.png" \
        || fail "$program under $family: screenshot"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
done

echo "font screenshots: $shots"
[ "$failed" -eq 0 ]
