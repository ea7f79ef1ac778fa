#!/usr/bin/env bash
# Puts the suite into a scratch root and checks that every file is in its place: the eight
# programs with their version records, a valid desktop entry and an icon for each.
#
#   install_layout.sh install BUILD   — as `cmake --install` puts it
#   install_layout.sh package BUILD   — as the Debian package unpacks it; one of its
#                                       programs is then started from there
set -euo pipefail
mode=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root

case $mode in
  install)
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null ;;
  package)
    (cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
    deb=$(ls "$scratch"/deb/*.deb)
    dpkg-deb -x "$deb" "$root"
    dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "FAIL: package depends on no Qt"; exit 1; } ;;
  *) echo "usage: $0 install|package BUILD" >&2; exit 2 ;;
esac

failures=0 checks=0
check() {
  checks=$((checks + 1))
  if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}
for program in deprecalc marginrate daycount strshift weekspin fmtgallery threebuttons greeter; do
  bin=$root/usr/bin/$program
  check "$program is installed" "[ -x '$bin' ]"
  [ -x "$bin" ] || continue
  record=$(readelf -p .version_record "$bin" 2>/dev/null)
  check "$program version record" "grep -q 'FileVersion=1.0.0.0' <<<'$record' && grep -q 'ProductVersion=1.0.0.0' <<<'$record' && grep -q 'ProductName=$program' <<<'$record' && grep -q 'InternalName=$program' <<<'$record'"
  entry=$root/usr/share/applications/$program.desktop
  check "$program desktop entry" "[ -f '$entry' ] && desktop-file-validate '$entry' && grep -q '^X-AppVersion=1.00$' '$entry'"
  check "$program icon" "[ -f '$root/usr/share/icons/hicolor/scalable/apps/$program.svg' ]"
done
if [ "$mode" = package ]; then
  check "deprecalc starts from the package" \
    "QT_QPA_PLATFORM=offscreen SUITE_EXIT_WHEN_SHOWN=1 timeout 20 '$root/usr/bin/deprecalc' >/dev/null 2>&1"
fi
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
