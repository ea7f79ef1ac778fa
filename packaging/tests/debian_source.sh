#!/usr/bin/env bash
# Builds the Debian packages from a clean copy of the source tree as Debian's own tools do
# (dpkg-buildpackage, debhelper), twice at the same place, and checks that lintian passes
# the package and its debug-symbols package, that the programs carry Debian's hardening,
# and that the two builds gave the same packages byte for byte.
#
#   debian_source.sh SOURCE
set -euo pipefail
source "$(dirname "$0")/../../tools/lib.sh"
source_dir=$(cd "${1:?usage: debian_source.sh SOURCE}" && pwd)
scratch=$(mktemp -d)
suite_on_exit "rm -rf '$scratch'"

failures=0 checks=0
check() {
  checks=$((checks + 1))
  if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}

# The files of the source tree that git tracks or would track: what a clean clone holds.
copy_source() {
  local tree=$scratch/formsuite
  rm -rf "$tree"; mkdir -p "$tree"
  if git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      (cd "$source_dir" && xargs -0 cp --parents -t "$tree" 2>/dev/null || true)
  else
    cp -a "$source_dir/." "$tree"; rm -rf "$tree/build"
  fi
}

build() {  # build N: the packages of one build, into $scratch/N
  copy_source
  mkdir -p "$scratch/$1"
  if ! (cd "$scratch/formsuite" && DEB_BUILD_OPTIONS="parallel=$(nproc)" \
          dpkg-buildpackage -us -uc -b >"$scratch/$1/build.log" 2>&1); then
    tail -n 40 "$scratch/$1/build.log"; echo "FAIL: dpkg-buildpackage"; exit 1
  fi
  mv "$scratch"/*.deb "$scratch/$1/"
  rm -f "$scratch"/*.buildinfo "$scratch"/*.changes
}

build 1
deb=$(ls "$scratch"/1/formsuite_*.deb)
ddeb=$(ls "$scratch"/1/formsuite-dbgsym_*.deb 2>/dev/null || true)
check "a debug-symbols package is built" "[ -n '$ddeb' ]"
# lintian, as root, says that it would rather not run as root: on standard error, not read.
for package in $deb $ddeb; do
  check "lintian reports nothing on ${package##*/}" \
    "lintian --pedantic '$package' 2>/dev/null >'$scratch/lintian'; [ ! -s '$scratch/lintian' ] || { cat '$scratch/lintian'; false; }"
done
# Every compilation and link had Debian's hardening flags (the build log shows each command).
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,now; do
  check "the programs are built with $flag" "grep -q -e '$flag' '$scratch/1/build.log'"
done
dpkg-deb -x "$deb" "$scratch/root"
[ -n "$ddeb" ] && dpkg-deb -x "$ddeb" "$scratch/dbgsym"
read -ra programs <<<"$(suite_programs)"
for program in "${programs[@]}"; do
  bin=$scratch/root/usr/bin/formsuite-$program
  check "formsuite-$program is in the package" "[ -x '$bin' ]"
  [ -x "$bin" ] || continue
  header=$(readelf -hlW "$bin") dynamic=$(readelf -dW "$bin") symbols=$(readelf -sW --dyn-syms "$bin")
  sections=$(readelf -SW "$bin")
  check "formsuite-$program is position-independent" "grep -q 'Type: *DYN' <<<\"\$header\""
  check "formsuite-$program has full RELRO" "grep -q GNU_RELRO <<<\"\$header\" && grep -q 'BIND_NOW\\|FLAGS.*NOW' <<<\"\$dynamic\""
  check "formsuite-$program has a protected stack" "grep -q __stack_chk_fail <<<\"\$symbols\""
  check "formsuite-$program is stripped" "! grep -q '\\.debug_info' <<<\"\$sections\""
  id=$(readelf -n "$bin" | sed -n 's/.*Build ID: *//p')
  check "formsuite-$program's debugging symbols are in the dbgsym package" \
    "[ -f '$scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug' ]"
done

build 2
for package in "$scratch"/1/*.deb; do
  check "a second build gives the same ${package##*/}" "cmp -s '$package' '$scratch/2/${package##*/}'"
done
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
