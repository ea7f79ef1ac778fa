# Sourced by the Debian package tests (debian_source.sh, debian_chroot.sh): what they share.
# Each check is counted; debian_report prints the counts and fails when a check failed.
#
#   debian_copy_source SOURCE TREE   the files of SOURCE that git tracks or would track (what
#                                    a clean clone holds), copied into TREE
#   check NAME COMMAND               a check: COMMAND, eval'd, must succeed
#   check_build DIR check|nocheck    one dpkg-buildpackage's results in DIR (its .changes,
#                                    source and binary packages, and build.log): lintian,
#                                    the unit tests run or left out, the programs' hardening,
#                                    each listed in the description, and their debugging
#                                    symbols in the dbgsym package
#   check_same DIR1 DIR2             two builds gave the same binary packages byte for byte
#                                    (the source package dpkg-buildpackage makes again holds
#                                    the umask's file modes)
#   at_once COMMAND1 COMMAND2        both commands, eval'd, at the same time; fails when
#                                    either failed
#   debian_report                    "N passed, M failed"; fails when M > 0
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/lib.sh"

failures=0 checks=0
check() {
  checks=$((checks + 1))
  if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}

at_once() {
  local first second status=0
  eval "$1" & first=$!
  eval "$2" & second=$!
  wait "$first" || status=1
  wait "$second" || status=1
  return "$status"
}

debian_report() {
  echo "$((checks - failures)) passed, $failures failed"
  [ "$failures" -eq 0 ]
}

debian_copy_source() {
  rm -rf "$2"; mkdir -p "$2"
  if git -C "$1" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$1" ls-files -z --cached --others --exclude-standard |
      (cd "$1" && xargs -0 cp --parents -t "$2" 2>/dev/null || true)
  else
    cp -a "$1/." "$2"; rm -rf "$2/build"
  fi
}

check_build() {
  local dir=$1 mode=$2 log=$1/build.log unpacked
  unpacked=$(mktemp -d)
  local changes deb ddeb
  changes=$(ls "$dir"/*.changes 2>/dev/null || true)
  deb=$(ls "$dir"/formsuite_*.deb 2>/dev/null || true)
  ddeb=$(ls "$dir"/formsuite-dbgsym_*.deb 2>/dev/null || true)
  check "the build made a source package, formsuite and formsuite-dbgsym" \
    "[ -n '$changes' ] && [ -n '$deb' ] && [ -n '$ddeb' ] && ls '$dir'/*.dsc >/dev/null"
  [ -n "$changes" ] && [ -n "$deb" ] && [ -n "$ddeb" ] || return 0
  # lintian, as root, says that it would rather not run as root: on standard error, not read.
  check "lintian --pedantic reports nothing on ${changes##*/}" \
    "lintian --pedantic '$changes' 2>/dev/null >'$unpacked/lintian'; [ ! -s '$unpacked/lintian' ] || { cat '$unpacked/lintian'; false; }"
  if [ "$mode" = check ]; then
    check "the unit tests ran and passed" "grep -Eq '^100% tests passed, 0 tests failed out of [1-9]' '$log'"
  else
    check "the tests and benchmarks are left out" \
      "grep -q -- '-DSUITE_TESTS=OFF' '$log' && ! grep -Eq '/(tests|bench)/CMakeFiles/|tests passed' '$log'"
  fi
  # Every compilation and link had Debian's hardening flags (the build log shows each command).
  local flag
  for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,now; do
    check "the programs are built with $flag" "grep -q -e '$flag' '$log'"
  done
  local description
  description=$(dpkg-deb -f "$deb" Description)
  dpkg-deb -x "$deb" "$unpacked/root"
  dpkg-deb -x "$ddeb" "$unpacked/dbgsym"
  local programs program bin header dynamic symbols sections id
  read -ra programs <<<"$(suite_programs)"
  for program in "${programs[@]}"; do
    bin=$unpacked/root/usr/bin/formsuite-$program
    check "formsuite-$program is in the package" "[ -x '$bin' ]"
    check "the package's description lists formsuite-$program" \
      "grep -q '^  \\* formsuite-$program: ' <<<\"\$description\""
    [ -x "$bin" ] || continue
    header=$(readelf -hlW "$bin") dynamic=$(readelf -dW "$bin") symbols=$(readelf -sW --dyn-syms "$bin")
    sections=$(readelf -SW "$bin")
    check "formsuite-$program is position-independent" "grep -q 'Type: *DYN' <<<\"\$header\""
    check "formsuite-$program has full RELRO" "grep -q GNU_RELRO <<<\"\$header\" && grep -q 'BIND_NOW\\|FLAGS.*NOW' <<<\"\$dynamic\""
    check "formsuite-$program has a protected stack" "grep -q __stack_chk_fail <<<\"\$symbols\""
    check "formsuite-$program is stripped" "! grep -q '\\.debug_info' <<<\"\$sections\""
    id=$(readelf -n "$bin" | sed -n 's/.*Build ID: *//p')
    check "formsuite-$program's debugging symbols are in the dbgsym package" \
      "[ -f '$unpacked/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug' ]"
  done
  rm -rf "$unpacked"
}

check_same() {
  local package
  for package in "$1"/*.deb; do
    [ -e "$package" ] || continue
    check "the second build gives the same ${package##*/}" "cmp -s '$package' '$2/${package##*/}'"
  done
}
