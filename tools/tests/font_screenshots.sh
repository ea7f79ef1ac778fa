#!/usr/bin/env bash
# Starts the programs whose forms carry the longest texts (deprecalc, marginrate, fmtgallery)
# in real windows on a virtual X server, as a Russian desktop whose default sans-serif font is
# FAMILY (through a fontconfig file, as a desktop's font settings make it), and saves a
# screenshot of each into BUILD/screenshots/fonts/PROGRAM-FAMILY.png, the family's blanks
# dropped.
#
#   font_screenshots.sh BUILD [FAMILY...]     (on an X display: under tools/with_xvfb.sh; FAMILY: PT Sans by default)
set -uo pipefail
build=$1; shift
[ $# -gt 0 ] || set -- "PT Sans"
shots=$build/screenshots/fonts
mkdir -p "$shots"
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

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
  while read -r program title; do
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
  done <<'PROGRAMS'
deprecalc Расчет амортизации
marginrate Маргинальная процентная ставка
fmtgallery Примеры именованных форматов
PROGRAMS
done

echo "font screenshots: $shots"
[ "$failed" -eq 0 ]
