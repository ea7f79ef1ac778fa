#!/usr/bin/env bash
# Builds the Debian source package of the source tree with Debian's own tools, on this
# machine and its packages, then its source and binary packages from it without the tests
# (the nocheck profile), twice at once: the second time at another path, in another time
# zone and under another umask. lintian --pedantic must pass each build's .changes, the
# programs must carry Debian's hardening and their debugging symbols be in the dbgsym
# package, and the two builds must give the same packages byte for byte. The first build's
# packages are left in OUT, where package_layout checks the package. The build with the
# tests, in a clean Debian 12, is debian_chroot.sh's.
#
#   debian_source.sh SOURCE OUT
set -euo pipefail
source "$(dirname "$0")/debian_checks.sh"
usage="usage: debian_source.sh SOURCE OUT"
source_dir=$(cd "${1:?$usage}" && pwd)
out=${2:?$usage}
scratch=$(mktemp -d)
suite_on_exit "rm -rf '$scratch'"

debian_copy_source "$source_dir" "$scratch/source/formsuite"
(cd "$scratch/source" && dpkg-source -b formsuite >dpkg-source.log 2>&1) ||
  { cat "$scratch/source/dpkg-source.log"; echo "FAIL: dpkg-source -b"; exit 1; }
dsc=$(ls "$scratch"/source/*.dsc)

# build DIR TZ UMASK: the source package built in DIR/formsuite, its packages in DIR.
jobs=$(( ($(nproc) + 1) / 2 ))
build() {
  mkdir -p "$1"
  (umask "$3"
   export TZ=$2 DEB_BUILD_PROFILES=nocheck DEB_BUILD_OPTIONS="nocheck parallel=$jobs"
   cd "$1" && dpkg-source -x "$dsc" formsuite && cd formsuite && dpkg-buildpackage -us -uc) >"$1/build.log" 2>&1 ||
    { tail -n 40 "$1/build.log"; echo "FAIL: dpkg-buildpackage in $1"; return 1; }
}
at_once 'build "$scratch/1" UTC 022' 'build "$scratch/2/at/another/path" XXX-14 077' || exit 1

check_build "$scratch/1" nocheck
check_build "$scratch/2/at/another/path" nocheck
check_same "$scratch/1" "$scratch/2/at/another/path"
rm -rf "$out"; mkdir -p "$out"
cp "$scratch"/1/*.changes "$scratch"/1/*.buildinfo "$scratch"/1/*.dsc "$scratch"/1/*.tar.* \
   "$scratch"/1/*.deb "$scratch"/1/build.log "$out"/
debian_report
