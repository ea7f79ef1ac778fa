#!/usr/bin/env bash
# tools/check_summary.sh STAGE BUILD_DIR JUNIT — after a stage's ctest run with
# --output-junit JUNIT, prints its line of ./check's summary:
#
#   STAGE  built, P of N tests passed[, S skipped]
#
# A test that skipped itself (its SKIP_RETURN_CODE, say without root) is counted apart from
# those run; one not run because a fixture it needs failed counts as failed.
# then one line a failed test, "STAGE  NAME  LOG", having written the test's output to
# LOG (BUILD_DIR/Testing/Failed/NAME.log) from ctest's LastTest.log.
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: tools/check_summary.sh STAGE BUILD_DIR JUNIT" >&2; exit 2; }
stage=$1 dir=$2 junit=$3

if [ ! -s "$junit" ]; then
  printf '%-9s built, tests did not report (no %s)\n' "$stage" "$junit"
  exit 0
fi

# One "STATUS<TAB>NAME" line a test case, the status "skipped" for a test that skipped
# itself. CTest writes each <testcase ...> on one line, its <skipped .../> on the next.
cases=$(awk '
  function flush() { if (name != "") print status "\t" name; name = "" }
  match($0, /^[[:space:]]*<testcase name="[^"]*"/) {
    flush()
    name = $0; sub(/^[[:space:]]*<testcase name="/, "", name); sub(/".*/, "", name)
    status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
    next
  }
  name != "" && status == "notrun" && /<skipped message="SKIP_(RETURN_CODE|REGULAR_EXPRESSION)/ { status = "skipped" }
  /<\/testcase>/ { flush() }
  END { flush() }
' "$junit")
run=0 passed=0 skipped=0 failed=()
while IFS=$'\t' read -r status name; do
  [ -n "$name" ] || continue
  case $status in
    disabled) continue ;;
    skipped) skipped=$((skipped + 1)); continue ;;
    run) passed=$((passed + 1)) ;;
    *) failed+=("$name") ;;
  esac
  run=$((run + 1))
done <<<"$cases"
line=$(printf '%-9s built, %d of %d tests passed' "$stage" "$passed" "$run")
[ "$skipped" -eq 0 ] || line+=", $skipped skipped"
echo "$line"

logs=$dir/Testing/Failed
rm -rf "$logs"
[ ${#failed[@]} -gt 0 ] || exit 0
mkdir -p "$logs"
for name in "${failed[@]}"; do
  log=$logs/$name.log
  # A test's section runs from "i/n Testing: NAME" to its "time elapsed" line.
  awk -v name="$name" '
    $0 ~ /^[0-9]+\/[0-9]+ Testing: / { sub(/^[0-9]+\/[0-9]+ Testing: /, ""); inside = ($0 == name); next }
    inside { print }
    inside && index($0, "\"" name "\" time elapsed:") == 1 { inside = 0 }
  ' "$dir/Testing/Temporary/LastTest.log" >"$log" 2>/dev/null || true
  [ -s "$log" ] || echo "(no output of $name in $dir/Testing/Temporary/LastTest.log)" >"$log"
  printf '%-9s %s  %s\n' "$stage" "$name" "$log"
done
