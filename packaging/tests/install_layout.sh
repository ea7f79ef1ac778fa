#!/usr/bin/env bash
# Installs the suite into a scratch root and checks that every file is in its place: the
# eight programs with their version records, a valid desktop entry and an icon for each.
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null

failures=0
check() { if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi; }
for program in deprecalc marginrate daycount strshift weekspin fmtgallery threebuttons greeter; do
  bin=$root/usr/bin/$program
  check "$program is installed" "[ -x '$bin' ]"
  [ -x "$bin" ] || continue
  record=$(readelf -p .version_record "$bin" 2>/dev/null)
  check "$program version record" "grep -q 'FileVersion=1.0.0.0' <<<'$record' && grep -q 'ProductName=$program' <<<'$record' && grep -q 'InternalName=$program' <<<'$record'"
  entry=$root/usr/share/applications/$program.desktop
  check "$program desktop entry" "[ -f '$entry' ] && desktop-file-validate '$entry'"
  check "$program icon" "[ -f '$root/usr/share/icons/hicolor/scalable/apps/$program.svg' ]"
done
echo "$((8 * 4 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
