#!/usr/bin/env bash
# screenshot.sh BINARY OUTPUT.png — starts BINARY on a virtual X server, waits until it shows
# a window and its picture has settled, saves the screen cropped to what is on it as
# OUTPUT.png, prints the path and ends the program.
#
# Fails, with the program's exit status, when the program ends before it shows a window, and
# with status 1 when it shows none within the bound or the picture stays blank.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
[ $# -eq 2 ] || { echo "usage: screenshot.sh BINARY OUTPUT.png" >&2; exit 2; }
binary=$1
output=$2
[ -x "$binary" ] || { echo "screenshot.sh: $binary is not an executable file" >&2; exit 2; }
mkdir -p "$(dirname "$output")"
suite_private_runtime

# Bounds, generous for a loaded machine; each wait ends as soon as its condition holds.
export SHOT_WINDOW_WAIT=${SHOT_WINDOW_WAIT:-60} SHOT_SETTLE_WAIT=${SHOT_SETTLE_WAIT:-20}

status=0
suite_with_xvfb -s 1024x768x24 bash -c '
  set -uo pipefail
  "$1" & pid=$!
  alive() { local s; s=$(cut -d" " -f3 /proc/$pid/stat 2>/dev/null) && [ -n "$s" ] && [ "$s" != Z ]; }
  ended() {  # the program ended on its own: report it and exit with its status (1 if 0)
    wait "$pid"; local rc=$?
    echo "screenshot.sh: $1 ended with status $rc before it showed a window" >&2
    exit $((rc == 0 ? 1 : rc))
  }
  finish() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit "$1"; }
  capture() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmcrop -black 2>/dev/null; }

  deadline=$((SECONDS + SHOT_WINDOW_WAIT))
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    alive || ended "$1"
    if [ $SECONDS -ge $deadline ]; then
      echo "screenshot.sh: $1 showed no window within ${SHOT_WINDOW_WAIT} s" >&2; finish 1
    fi
    sleep 0.1
  done

  # The picture has settled when two captures a moment apart are the same and not blank.
  deadline=$((SECONDS + SHOT_SETTLE_WAIT))
  previous= current=
  while :; do
    alive || ended "$1"
    current=$(capture | pnmtopng 2>/dev/null | base64 -w0)
    colours=$(printf %s "$current" | base64 -d | pngtopnm 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)
    if [ "$colours" -gt 1 ] && [ "$current" = "$previous" ]; then break; fi
    if [ $SECONDS -ge $deadline ]; then
      if [ "$colours" -le 1 ]; then echo "screenshot.sh: $1 shows a blank window" >&2; finish 1; fi
      break  # it keeps moving (a clock): the last capture will do
    fi
    previous=$current
    sleep 0.3
  done
  printf %s "$current" | base64 -d > "$2"
  finish 0
' _ "$binary" "$output" || status=$?
[ $status -eq 0 ] || { rm -f "$output"; exit $status; }
echo "$output"
