#!/usr/bin/env bash
# wayland_keys.sh BOX_ANSWER PICTURE_CHECK : the runtime's boxes on a Weston compositor whose keyboard has a
# Latin and a Russian layout, the Latin one active. Keys go through xdotool into Weston's window
# on a private X server; the box's answer is what box_answer prints.
set -uo pipefail
box_answer=$1
picture_check=$2
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/.." && pwd)
if [ -z "${WAYLAND_KEYS_X:-}" ]; then
  WAYLAND_KEYS_X=1 exec "$top/tools/with_xvfb.sh" "$0" "$@"
fi

source "$top/tools/lib.sh"
suite_private_desktop wayland-keys

# Weston's X11 backend takes its keymap from the X server; the configuration says the same.
setxkbmap -layout us,ru || { echo "wayland_keys.sh: setxkbmap failed" >&2; exit 1; }
# No on-screen keyboard, which would take the input box's keys as text (weston-keyboard); no
# idle time and no lock screen, which would keep the keyboard from the box on a loaded machine.
printf '[core]\nidle-time=0\n[shell]\nlocking=false\n[keyboard]\nkeymap_layout=us,ru\n[input-method]\npath=\n' >"$private/weston.ini"
export WAYLAND_DISPLAY=wayland-keys-$$
weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --config="$private/weston.ini" \
  --width=1024 --height=768 --log="$private/weston.log" >/dev/null 2>&1 & suite_helper $!
for _ in $(seq 300); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "wayland_keys.sh: Weston did not start" >&2; cat "$private/weston.log" >&2; exit 1; }
compositor=
for _ in $(seq 100); do
  compositor=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
  [ -n "$compositor" ] && break; sleep 0.1
done
[ -n "$compositor" ] || { echo "wayland_keys.sh: no Weston window" >&2; exit 1; }
# The X focus goes to Weston's window before any box shows: gaining it later, Weston takes the
# keyboard from the box and, on a loaded machine, may not give it back.
xdotool windowfocus --sync "$compositor"

passed=0 failed=0

# answer NAME KIND EXPECTED TEXT KEYS... : shows a box of KIND, types TEXT (if any) and
# presses KEYS once it has the keyboard, and compares what the box answered; a box the keys
# left open is closed by Esc.
answer() {
  local name=$1 kind=$2 expected=$3 typed=$4 out=$private/out err=$private/err pid got
  shift 4
  env -u DISPLAY LANG=ru_RU.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
    "$box_answer" "$kind" >"$out" 2>"$err" & pid=$!
  # The box's toplevel, the one its title is set on, from its protocol log; picture_check
  # types into it once the compositor has given it the keyboard, and checks that the keys
  # arrived.
  local toplevel=
  for _ in $(seq 1200); do
    toplevel=$(grep -a -o 'xdg_toplevel@[0-9]*\.set_title(' "$err" | tail -n 1 | grep -o 'xdg_toplevel@[0-9]*')
    [ -n "$toplevel" ] && break; sleep 0.1
  done
  local on=(--log "$err" --toplevel "$toplevel" --compositor "$compositor")
  if [ -n "$typed" ]; then
    "$picture_check" type "${on[@]}" "$typed" || echo "wayland_keys.sh: $name: $typed: lost" >&2
  fi
  "$picture_check" keys "${on[@]}" "$@" || echo "wayland_keys.sh: $name: $*: lost" >&2
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && "$picture_check" keys "${on[@]}" Escape
  for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; local status=$?
  got=$(cat "$out")
  if [ "$got" = "$expected" ]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $name: the box answered '$got', not '$expected' (status $status)"
    failed=$((failed + 1))
  fi
}

answer "Latin layout: Alt and the key of Н answers No" message 7 "" alt+y
answer "Latin layout: Alt and the key of Д answers Yes" message 6 "" alt+l
answer "Alt and a key of no accelerator leaves the box open" message 2 "" alt+q
answer "Alt+X and Alt and the key of К type nothing in the input box" input ab ab alt+x alt+r Return

echo "wayland_keys.sh: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
