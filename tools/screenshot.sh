#!/usr/bin/env bash
# screenshot.sh BINARY OUTPUT.png — starts BINARY on a virtual X server, waits until it
# shows a window and has had a moment to paint, saves the screen cropped to what is on it
# as OUTPUT.png, prints the path and ends the program.
set -euo pipefail
binary=$1
output=$2
mkdir -p "$(dirname "$output")"

xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -uo pipefail
  "$1" & pid=$!
  timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1
  sleep 1.5
  xwd -root -silent | xwdtopnm 2>/dev/null | pnmcrop -black 2>/dev/null | pnmtopng > "$2"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  exit 0
' _ "$binary" "$output"
echo "$output"
