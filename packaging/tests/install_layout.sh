#!/usr/bin/env bash
# Puts the suite into a scratch root and checks that every file is in its place under its
# installed name: the programs with their version records, and for each a valid desktop
# entry, an icon, AppStream metadata and manual pages in English and Russian.
#
#   install_layout.sh install BUILD   — as `cmake --install` puts it
#   install_layout.sh package BUILD   — as the Debian package unpacks it, the one that the
#                                       debian_source test leaves in BUILD/debian-packages;
#                                       lintian then checks the package, and every program
#                                       is started from the unpacked files
set -euo pipefail
source "$(dirname "$0")/../../tools/lib.sh"
mode=$1
build=$2
read -ra programs <<<"$(suite_programs)"
# The version is the build's, from project(); what the programs show of it is in their records.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null)
[ -n "$version" ] || { echo "install_layout.sh: no project version in $build/CMakeCache.txt" >&2; exit 2; }
scratch=$(mktemp -d)
suite_on_exit "rm -rf '$scratch'"
root=$scratch/root

case $mode in
  install)
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null ;;
  package)
    deb=$(ls "$build"/debian-packages/formsuite_*.deb 2>/dev/null) ||
      { echo "install_layout.sh: no package in $build/debian-packages (the debian_source test makes it)" >&2; exit 2; }
    dpkg-deb -x "$deb" "$root" ;;
  *) echo "usage: $0 install|package BUILD" >&2; exit 2 ;;
esac

failures=0 checks=0
check() {
  checks=$((checks + 1))
  if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}
# key FILE KEY: the value of KEY in a desktop entry
key() { sed -n "s/^$2=//p" "$1"; }
# metainfo_values FILE XPATH: the texts that XPATH selects, one a line
metainfo_values() { xmllint --xpath "$2" "$1" 2>/dev/null | sed 's/></>\n</g' | sed 's/<[^>]*>//g'; }

share=$root/usr/share
for program in "${programs[@]}"; do
  name=formsuite-$program
  bin=$root/usr/bin/$name
  check "$program is installed as $name" "[ -x '$bin' ] && [ ! -e '$root/usr/bin/$program' ]"
  [ -x "$bin" ] || continue
  record=$(readelf -p .version_record "$bin" 2>/dev/null)
  check "$program version record" "grep -q 'FileVersion=$version' <<<'$record' && grep -q 'ProductVersion=$version' <<<'$record' && grep -q 'ProductName=$program' <<<'$record' && grep -q 'InternalName=$program' <<<'$record'"
  shown=$(sed -n 's/^ *Version=\([^\\]*\).*/\1/p' <<<"$record")

  entry=$share/applications/$name.desktop
  check "$program desktop entry" "[ -f '$entry' ] && desktop-file-validate '$entry' && [ -n '$shown' ] && grep -qx 'X-AppVersion=$shown' '$entry'"
  [ -f "$entry" ] || continue
  check "$program desktop entry starts $name with its icon" "[ \"\$(key '$entry' Exec)\" = $name ] && [ \"\$(key '$entry' Icon)\" = $name ]"
  # The program's windows carry the entry's name as their class (tst_window_icons checks them).
  check "$program desktop entry ties its windows to itself" "[ \"\$(key '$entry' StartupWMClass)\" = $name ]"
  for k in Name 'Name\[ru\]' Comment 'Comment\[ru\]' Keywords 'Keywords\[ru\]'; do
    check "$program desktop entry has ${k//\\/}" "[ -n \"\$(key '$entry' '$k')\" ]"
  done

  icon=$share/icons/hicolor/scalable/apps/$name.svg
  check "$program icon is drawn without text" "[ -f '$icon' ] && ! grep -q '<text' '$icon'"
  for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x$size/apps/$name.png
    check "$program icon at $size px" "[ \"\$(file -b '$png' 2>/dev/null | cut -d, -f1-2)\" = 'PNG image data, $size x $size' ]"
  done
  check "$program icon renders" "rsvg-convert -w 16 -h 16 '$icon' -o '$scratch/icon.png' && rsvg-convert -w 256 -h 256 '$icon' -o '$scratch/icon.png'"

  metainfo=$share/metainfo/invalid.formsuite.$program.metainfo.xml
  check "$program metainfo is valid" "[ -f '$metainfo' ] && appstreamcli validate --no-net '$metainfo' >'$scratch/validate' || { cat '$scratch/validate'; false; }"
  [ -f "$metainfo" ] || continue
  check "$program metainfo launches its desktop entry" \
    "[ \"\$(metainfo_values '$metainfo' '//launchable[@type=\"desktop-id\"]')\" = $name.desktop ]"
  check "$program metainfo has the categories of its desktop entry" \
    "[ \"\$(metainfo_values '$metainfo' '//categories/category' | paste -sd ';')\" = \"\$(key '$entry' Categories | sed 's/;\$//')\" ]"
  check "$program metainfo names it as its desktop entry does" \
    "[ \"\$(metainfo_values '$metainfo' '/component/name[not(@xml:lang)]')\" = \"\$(key '$entry' Name)\" ] && [ \"\$(metainfo_values '$metainfo' '/component/name[@xml:lang=\"ru\"]')\" = \"\$(key '$entry' 'Name\[ru\]')\" ]"
  check "$program metainfo sums it up as its desktop entry does" \
    "[ \"\$(metainfo_values '$metainfo' '/component/summary[not(@xml:lang)]')\" = \"\$(key '$entry' Comment)\" ] && [ \"\$(metainfo_values '$metainfo' '/component/summary[@xml:lang=\"ru\"]')\" = \"\$(key '$entry' 'Comment\[ru\]')\" ]"
  check "$program metainfo has the release $version" \
    "[ -n \"\$(xmllint --xpath '//releases/release[@version=\"$version\"]/@date' '$metainfo' 2>/dev/null)\" ]"
  check "$program metainfo says it is in Russian" \
    "[ \"\$(xmllint --xpath 'string(//languages/lang[text()=\"ru\"]/@percentage)' '$metainfo' 2>/dev/null)\" = 100 ]"

  for manual in "$share/man/man1/$name.1.gz" "$share/man/ru/man1/$name.1.gz"; do
    check "$program manual page ${manual#$share/}" "[ -f '$manual' ] && gzip -t '$manual' && zcat '$manual' | grep -q '^formsuite-$program \\\\- ' && [ -z \"\$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l '$manual' 2>&1 >/dev/null)\" ]"
  done
  # man finds each language's page in the installed tree, as a reader asks for it.
  check "man -L ru $name shows the Russian page" "MANPATH='$share/man' LC_ALL=C.UTF-8 MANWIDTH=80 man -L ru $name 2>/dev/null | grep -q '^ОПИСАНИЕ'"
  check "man -L en $name shows the English page" "MANPATH='$share/man' LC_ALL=C.UTF-8 MANWIDTH=80 man -L en $name 2>/dev/null | grep -q '^DESCRIPTION'"
done
doc=$share/doc/formsuite
if [ "$mode" = install ]; then
  check "Debian's own files are left to the package" "[ ! -e '$doc' ] && [ ! -e '$share/lintian' ]"
else
  check "the package has Debian's copyright file, changelog and lintian overrides" \
    "[ -f '$doc/copyright' ] && zcat '$doc/changelog.gz' | grep -q '^formsuite (' && [ -f '$share/lintian/overrides/formsuite' ]"
fi
check "the installed tree is valid AppStream" "appstreamcli validate-tree --no-net '$root/usr' >'$scratch/validate' || { cat '$scratch/validate'; false; }"

if [ "$mode" = package ]; then
  # That two builds give the same package byte for byte is the debian_source test's check.
  check "package depends on Qt" "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
  # lintian, as root, says that it would rather not run as root: on standard error, not read.
  check "lintian reports nothing" "lintian --pedantic '$deb' 2>/dev/null >'$scratch/lintian'; [ ! -s '$scratch/lintian' ] || { cat '$scratch/lintian'; false; }"
  # Each program, started from the package, is still running after three seconds (timeout's
  # status 124) and has said nothing on standard error. The offscreen platform itself warns
  # that it cannot pass on the size hints of a fixed-size window, such as a message box.
  suite_private_runtime --always
  for program in "${programs[@]}"; do
    (status=0
     QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/formsuite-$program" \
       >/dev/null 2>"$scratch/$program.err" || status=$?
     echo $status >"$scratch/$program.status") &
  done
  wait
  for program in "${programs[@]}"; do
    check "formsuite-$program starts from the package and stays up" "[ \"\$(cat '$scratch/$program.status')\" = 124 ]"
    sed -i '/^This plugin does not support propagateSizeHints()$/d' "$scratch/$program.err"
    check "formsuite-$program starts without a message" "[ ! -s '$scratch/$program.err' ] || { cat '$scratch/$program.err'; false; }"
  done
fi
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
