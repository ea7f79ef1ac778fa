#!/usr/bin/env bash
# Checks debian/control against what must agree with it: its Build-Depends, as dpkg reads
# them, are the build packages that tools/deps.sh installs, whose other packages repeat none
# of them; and its description lists the programs as the build writes them.
#
#   debian_control.sh SOURCE
set -euo pipefail
source_dir=$(cd "${1:?usage: debian_control.sh SOURCE}" && pwd)
source "$source_dir/tools/lib.sh"
source "$source_dir/tools/deps.sh"
control=$source_dir/debian/control

failures=0 checks=0
check() {
  checks=$((checks + 1))
  if ! eval "$2"; then echo "FAIL: $1"; failures=$((failures + 1)); fi
}

# Every package of the build dependencies (all three fields, every build profile), by dpkg's
# own parser; debhelper-compat is debhelper's.
dpkg_build_packages=$(perl -MDpkg::Control::Info -MDpkg::Deps -e '
  my $source = Dpkg::Control::Info->new($ARGV[0])->get_source();
  my @fields = grep { defined } map { $source->{$_} } qw(Build-Depends Build-Depends-Arch Build-Depends-Indep);
  deps_iterate(deps_parse(join(", ", @fields), build_dep => 1), sub { print "$_[0]{package}\n"; 1 });
' "$control" | sed 's/^debhelper-compat$/debhelper/' | sort -u)
ours=$(suite_build_packages | sort -u)
check "tools/deps.sh reads debian/control's Build-Depends as dpkg does" \
  "[ -n \"\$ours\" ] && diff <(echo \"\$dpkg_build_packages\") <(echo \"\$ours\")"
check "tools/deps.sh lists no package twice" \
  "[ -z \"\$(printf '%s\n' \"\${suite_packages[@]}\" | sort | uniq -d)\" ] || { printf '%s\n' \"\${suite_packages[@]}\" | sort | uniq -d; false; }"

# The description's list of programs is the build's, handed in by debian/rules.
takes_programs() { grep -qxF ' ${formsuite:Programs}' "$control" && grep -q programs.substvars "$source_dir/debian/rules"; }
check "debian/control's description takes its programs from the build" takes_programs
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
