#!/usr/bin/env bash
# ./check's summary line counts a test that skipped itself apart, and a test not run for a
# failed fixture, or failed, as failed, with its log.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/Testing/Temporary"
cat >"$dir/junit.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)" tests="5" failures="1" disabled="1" skipped="2">
	<testcase name="chroot" classname="chroot" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out></system-out>
	</testcase>
	<testcase name="setup" classname="setup" time="0.01" status="fail">
		<failure message=""/>
		<system-out></system-out>
	</testcase>
	<testcase name="needs" classname="needs" time="0" status="notrun">
		<skipped message="Fixture dependency failed"/>
		<system-out>Failed test dependencies: setup</system-out>
	</testcase>
	<testcase name="off" classname="off" time="0" status="disabled">
	</testcase>
	<testcase name="ok" classname="ok" time="0.01" status="run">
		<system-out></system-out>
	</testcase>
</testsuite>
XML
printf '1/2 Testing: setup\nit broke\n"setup" time elapsed: 00:00:00\n' >"$dir/Testing/Temporary/LastTest.log"
expected="default   built, 1 of 3 tests passed, 1 skipped
default   setup  $dir/Testing/Failed/setup.log
default   needs  $dir/Testing/Failed/needs.log"
actual=$("$root/tools/check_summary.sh" default "$dir" "$dir/junit.xml")
[ "$actual" = "$expected" ] || { echo "FAIL: the summary is"; echo "$actual"; echo "not"; echo "$expected"; exit 1; }
grep -qx 'it broke' "$dir/Testing/Failed/setup.log" || { echo "FAIL: setup's log holds no output"; exit 1; }
echo "ok: the summary counts the skipped test apart and the others as failed, with their logs"
