#!/usr/bin/env bash
# with_xvfb.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND... — runs COMMAND on a virtual X server of its
# own and exits with COMMAND's status. The server picks a free display itself (-displayfd),
# so that many of these can start at once, as tests run in parallel do.
set -uo pipefail
screen=1280x1024x24
if [ "${1:-}" = -s ]; then screen=$2; shift 2; fi
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [-s WIDTHxHEIGHTxDEPTH] COMMAND..." >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "with_xvfb.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }

dir=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb-XXXXXX")
server=
cleanup() {
  [ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/log" &
server=$!
# The server writes its display number once it takes connections; reading waits for it,
# and ends at once if the server dies first.
read -r number <"$dir/display"
if [ -z "${number:-}" ]; then
  echo "with_xvfb.sh: Xvfb did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
export DISPLAY=:$number
unset WAYLAND_DISPLAY
"$@"
