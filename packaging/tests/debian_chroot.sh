#!/usr/bin/env bash
# Builds the Debian package as a distribution does: in a clean Debian 12 that has
# build-essential alone, from the source package, with nothing installed but its
# Build-Depends. In the chroot, dpkg-source -b makes the source package of the source tree;
# then, in two copies of the chroot at once, apt-get build-dep installs what the .dsc asks
# and dpkg-buildpackage -us -uc builds its source and binary packages: once with the tests
# (the unit tests run in dh_auto_test), once with the nocheck profile and option, without
# the test-only Build-Depends, at another path, in another time zone and under another
# umask. lintian --pedantic must pass both builds' .changes, the programs carry Debian's
# hardening, and the two builds must give the same packages byte for byte.
#
#   debian_chroot.sh SOURCE CACHE
#
# Needs root and debootstrap, and exits 77 (skipped) without. The bootstrapped Debian and the
# packages apt fetched are kept in CACHE and reused; each step works on a copy-on-write
# layer of it (or a copy), thrown away afterwards, in a private mount namespace whose mounts
# end with it. The builds run as a user of the chroot's own, as a build daemon's do.
set -euo pipefail
source "$(dirname "$0")/debian_checks.sh"
usage="usage: debian_chroot.sh SOURCE CACHE"
source_dir=$(cd "${1:?$usage}" && pwd)
cache=${2:?$usage}
[ "$(id -u)" = 0 ] || { echo "SKIP: debian_chroot needs root (debootstrap, chroot, mounts)"; exit 77; }
command -v debootstrap >/dev/null || { echo "SKIP: debian_chroot needs debootstrap (apt-get install debootstrap)"; exit 77; }
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
# One run at a time works on the cache.
exec 9>"$cache/lock"
flock 9
base=$cache/base
# What a run that was killed left behind.
rm -rf --one-file-system "$cache"/run-*
work=$(mktemp -d "$cache/run-XXXXXX")
# Nothing is mounted outside the namespaces; --one-file-system guards it anyway. The builds'
# logs stay in CACHE.
suite_on_exit "rm -rf --one-file-system '$work'"
suite_on_exit "cp -f '$work/check/build.log' '$cache/check.log' 2>/dev/null; cp -f '$work/nocheck/build.log' '$cache/nocheck.log' 2>/dev/null; true"

# in_root ROOT LAYER ARCHIVES SHARED COMMANDS: COMMANDS (bash) as root in the chroot ROOT, seen
# through a copy-on-write layer in the folder LAYER (ROOT itself where LAYER is empty), with /proc,
# /sys, a minimal /dev, apt's package cache in the folder ARCHIVES and the folder SHARED at
# /shared.
in_root() {
  unshare -m --propagation private bash -euo pipefail -c '
    root=$1 layer=$2 archives=$3 shared=$4 commands=$5
    if [ -n "$layer" ]; then
      mkdir -p "$layer"/up "$layer"/work "$layer"/root
      # Where overlayfs cannot take the folder as upper layer (itself on an overlay, as in a
      # container), a copy stands in for the layer.
      mount -t overlay overlay -o lowerdir="$root",upperdir="$layer/up",workdir="$layer/work" "$layer/root" 2>/dev/null ||
        cp -a "$root/." "$layer/root"
      root=$layer/root
    fi
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount -t tmpfs -o mode=755 tmpfs "$root/dev"
    for node in "null 1 3" "zero 1 5" "full 1 7" "random 1 8" "urandom 1 9" "tty 5 0"; do
      read -r name major minor <<<"$node"; mknod -m 666 "$root/dev/$name" c "$major" "$minor"
    done
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
    ln -s pts/ptmx "$root/dev/ptmx"; ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"; ln -s /proc/self/fd/1 "$root/dev/stdout"; ln -s /proc/self/fd/2 "$root/dev/stderr"
    mkdir -p "$archives/partial" "$root/shared"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    mount --bind "$shared" "$root/shared"
    exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
      DEBIAN_FRONTEND=noninteractive /bin/bash -euo pipefail -c "$commands"
  ' in_root "$@"
}

# The clean Debian 12, bootstrapped once: a minimal one, build-essential and a user to build as.
if [ ! -f "$base/.ready" ]; then
  rm -rf --one-file-system "$base"
  mirror=$(sed -n 's/^URIs: //p' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -n 1 || true)
  [ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $0 !~ /security/ {print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  echo "Bootstrapping Debian 12 into $base (once)"
  debootstrap --variant=minbase bookworm "$base" ${mirror:+"$mirror"} >"$cache/debootstrap.log" 2>&1 ||
    { tail -n 20 "$cache/debootstrap.log"; echo "FAIL: debootstrap (log: $cache/debootstrap.log)"; exit 1; }
  cp /etc/resolv.conf "$base/etc/"
  mkdir -p "$work/none"
  in_root "$base" "" "$cache/archives" "$work/none" '
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends build-essential >/dev/null
    useradd --create-home builder' >"$cache/base.log" 2>&1 ||
    { tail -n 20 "$cache/base.log"; echo "FAIL: installing build-essential (log: $cache/base.log)"; exit 1; }
  touch "$base/.ready"
fi

# The source package, made in the chroot by dpkg-source from the tracked files of the tree.
debian_copy_source "$source_dir" "$work/source/formsuite"
in_root "$base" "$work/layer-source" "$cache/archives" "$work/source" '
  cd /shared && dpkg-source -b formsuite && rm -rf formsuite' >"$work/dpkg-source.log" 2>&1 ||
  { cat "$work/dpkg-source.log"; echo "FAIL: dpkg-source -b"; exit 1; }
dsc=$(cd "$work/source" && ls *.dsc)

# build NAME PROFILE DIR TZ UMASK: in a layer of its own, apt-get build-dep with the build
# profile PROFILE (or none) installs what the .dsc asks, and the user builder builds it in
# DIR in time zone TZ under UMASK; the results, build.log and the list of installed packages
# go to $work/NAME.
jobs=$(( ($(nproc) + 1) / 2 ))
build() {
  local name=$1 profile=$2 dir=$3 tz=$4 mask=$5 options="parallel=$jobs"
  [ -z "$profile" ] || options="$profile $options"
  mkdir -p "$work/$name"
  cp "$work"/source/* "$work/$name/"
  in_root "$base" "$work/layer-$name" "$cache/archives-$name" "$work/$name" "
    apt-get update -qq
    apt-get build-dep -y -qq --no-install-recommends ${profile:+-P $profile} /shared/$dsc >/dev/null
    dpkg-query -W -f='\${Package}\t\${Depends}, \${Pre-Depends}\n' >/shared/installed
    install -d -o builder $dir
    runuser -u builder -- env -i HOME=/home/builder PATH=/usr/bin:/bin LANG=C.UTF-8 TZ=$tz \
      ${profile:+DEB_BUILD_PROFILES=$profile} DEB_BUILD_OPTIONS='$options' bash -euc '
        umask $mask
        cd $dir && dpkg-source -x /shared/$dsc formsuite && cd formsuite && dpkg-buildpackage -us -uc'
    rm -f /shared/*.dsc /shared/*.tar.*
    cp $dir/*.changes $dir/*.buildinfo $dir/*.dsc $dir/*.tar.* $dir/*.deb /shared/" \
    >"$work/$name/build.log" 2>&1 ||
    { tail -n 40 "$work/$name/build.log"; echo "FAIL: the $name build"; return 1; }
}
at_once 'build check "" /build UTC 022' 'build nocheck nocheck /build/at/another/path XXX-14 077' || exit 1

check_build "$work/check" check
check_build "$work/nocheck" nocheck
check_same "$work/check" "$work/nocheck"
# The nocheck build had none of the test-only Build-Depends but those that another installed
# package depends on.
test_only=$(sed -n '/^Build-Depends:/,/^[^[:space:]]/{ /<!nocheck>/{ s/^Build-Depends://; s/[[(<].*//; s/[[:space:],]//g; p; }; }' \
              "$source_dir/debian/control")
# installed LIST PACKAGE, needed LIST PACKAGE: PACKAGE is in LIST (dpkg-query's lines of name,
# tab, dependencies); another package in LIST depends on it.
installed() { awk -F'\t' -v p="$2" '$1 == p { found = 1 } END { exit !found }' "$1"; }
needed() { awk -F'\t' -v p="$2" '$1 != p && index(" " $2 ",", " " p " ") + index(" " $2 ",", " " p ",") + index(" " $2 ",", " " p ":") { found = 1 } END { exit !found }' "$1"; }
check "debian/control marks the test-only Build-Depends <!nocheck>" "[ -n '$test_only' ]"
for package in $test_only; do
  check "the build with the tests had $package" "installed '$work/check/installed' $package"
  check "the nocheck build had no $package of its own" \
    "! installed '$work/nocheck/installed' $package || needed '$work/nocheck/installed' $package"
done
debian_report
