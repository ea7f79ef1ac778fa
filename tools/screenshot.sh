#!/usr/bin/env bash
# screenshot.sh BINARY OUTPUT.png — starts BINARY on a virtual X server, waits until it shows
# a window and its picture has settled, saves the screen cropped to what is on it as
# OUTPUT.png, prints the path and ends the program.
#
# Fails, with the program's exit status, when the program ends before it shows a window, and
# with status 1 when it shows none within the bound or the picture stays blank.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
[ $# -eq 2 ] || { echo "usage: screenshot.sh BINARY OUTPUT.png" >&2; exit 2; }
binary=$1
output=$2
[ -x "$binary" ] || { echo "screenshot.sh: $binary is not an executable file" >&2; exit 2; }
# A program's build folder holds it as PROGRAM/PROGRAM, and picture_check at its top.
picture_check=$(cd "$(dirname "$binary")/.." && pwd)/picture_check
[ -x "$picture_check" ] || { echo "screenshot.sh: $picture_check is not built" >&2; exit 2; }

# Bounds, generous for a loaded machine; each wait ends as soon as its condition holds.
window_wait=${SHOT_WINDOW_WAIT:-60} settle_wait=${SHOT_SETTLE_WAIT:-20}

if [ -z "${SCREENSHOT_X:-}" ]; then
  mkdir -p "$(dirname "$output")"
  suite_private_runtime
  status=0
  SCREENSHOT_X=1 suite_with_xvfb -s 1024x768x24 "$0" "$@" || status=$?
  [ $status -eq 0 ] || { rm -f "$output"; exit $status; }
  echo "$output"
  exit 0
fi

"$binary" & pid=$!
finish() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit "$1"; }
ended() {  # the program ended on its own: report it and exit with its status (1 if 0)
  wait "$pid"; local rc=$?
  echo "screenshot.sh: $binary ended with status $rc before it showed a window" >&2
  exit $((rc == 0 ? 1 : rc))
}
alive() { local s; s=$(cut -d" " -f3 /proc/$pid/stat 2>/dev/null) && [ -n "$s" ] && [ "$s" != Z ]; }

deadline=$((SECONDS + window_wait))
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
  alive || ended
  if [ $SECONDS -ge $deadline ]; then
    echo "screenshot.sh: $binary showed no window within $window_wait s" >&2; finish 1
  fi
  sleep 0.1
done

said=$("$picture_check" shot --root --crop --pid "$pid" --out "$output" --wait "$settle_wait")
case $? in
  0) finish 0 ;;
  4) ended ;;
  1) echo "screenshot.sh: $binary shows a blank window" >&2; finish 1 ;;
  *) echo "screenshot.sh: $binary: $said" >&2; finish 1 ;;
esac
