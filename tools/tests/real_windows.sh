#!/usr/bin/env bash
# Starts each program in a real window, as a Russian desktop, answers the boxes it shows
# first, checks the window's title and size, does in it what a user would before its
# screenshot, saves the screenshot into BUILD/screenshots, and closes it as a user would. A
# program must end by itself after its close request, with status 0 and no sanitizer or leak
# report on its standard error. The boxes and what is done in the window are the program's
# table, NAME/tests/desktop.tsv (its window steps, tools/lib.sh); its title and size its
# description's, NAME/program.cmake.
#
#   real_windows.sh DESKTOP BUILD
#
# DESKTOP: x11      a bare virtual X server
#          wm       the same under a window manager (IceWM): the outer size, frame included
#          wayland  a Weston compositor; the programs run on Wayland alone
#          looks    X11 under a dark desktop palette and at scale factors 1.5 and 2; the
#                   fields of the tables' contrast steps must keep a contrast of 4.5 to their
#                   background
#
# Waits are on conditions, bounded by REAL_WINDOWS_WAIT seconds (default 120) for a window to
# appear or a program to end, generous for a loaded machine.
set -uo pipefail
desktop=${1:-}
build=${2:-}
case $desktop in x11|wm|wayland|looks) ;; *) echo "usage: real_windows.sh x11|wm|wayland|looks BUILD" >&2; exit 2 ;; esac
[ -d "$build" ] || { echo "real_windows.sh: no build folder '$build'" >&2; exit 2; }
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)

# An X server of our own for every desktop; on Wayland it only carries Weston's output and
# its keyboard.
if [ -z "${REAL_WINDOWS_X:-}" ]; then
  REAL_WINDOWS_X=1 exec "$here/../with_xvfb.sh" "$0" "$@"
fi
source "$top/tools/lib.sh"

# Run by hand as under CTest: leaks of system libraries that are no fault of the programs'
# are suppressed, one reason each in the file.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/tools/lsan.supp:print_suppressions=0}

wait_bound=${REAL_WINDOWS_WAIT:-120}
shots=$build/screenshots
logs=$build/real_windows/$desktop
rm -rf "$logs"; mkdir -p "$shots" "$logs"
close_window=$build/close_window picture_check=$build/picture_check
for tool in "$close_window" "$picture_check"; do
  [ -x "$tool" ] || { echo "real_windows.sh: $tool is not built" >&2; exit 2; }
done

# A private home, configuration and runtime folder, so that nothing of the machine's desktop
# settings reaches the programs.
suite_private_desktop real-windows

passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# ---- the desktop -------------------------------------------------------------------------

case $desktop in
  wm)
    # IceWM with its defaults, in the private home; it is up once it names itself on the root.
    icewm >"$logs/icewm.log" 2>&1 & suite_helper $!
    for _ in $(seq $((wait_bound * 10))); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
      sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
      { echo "real_windows.sh: IceWM did not start (see $logs/icewm.log)" >&2; exit 1; }
    ;;
  wayland)
    # Weston in a window of the X server: unlike its headless backend it gives its clients a
    # seat with a keyboard, which xdotool drives (Qt 6.4's Wayland plugin crashes drawing a
    # focused text field's cursor when the compositor has no seat). --debug lets
    # weston-screenshooter take pictures of its output.
    # No on-screen keyboard: Weston's own (weston-keyboard) takes the keys of a focused text
    # field, as text rather than key events, and the field loses the keyboard. No idle time
    # and no lock screen: on a loaded machine a program may wait minutes for its keys, and a
    # locked screen keeps the keyboard from every window.
    printf '[core]\nidle-time=0\n[shell]\nlocking=false\n[input-method]\npath=\n' >"$private/weston.ini"
    export WAYLAND_DISPLAY=real-windows-$$
    weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --config="$private/weston.ini" \
      --width=1280 --height=1024 --debug --log="$logs/weston.log" >/dev/null 2>&1 & suite_helper $!
    for _ in $(seq $((wait_bound * 10))); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] ||
      { echo "real_windows.sh: Weston did not start (see $logs/weston.log)" >&2; exit 1; }
    # Keys reach the clients through Weston's window, which comes a moment after its socket.
    compositor=
    for _ in $(seq $((wait_bound * 10))); do
      compositor=$(xwininfo -root -tree 2>/dev/null | awk '/"Weston Compositor/ {print $1; exit}')
      [ -n "$compositor" ] && break; sleep 0.1
    done
    [ -n "$compositor" ] || { echo "real_windows.sh: no window of Weston's" >&2; exit 1; }
    # Weston's window takes the X focus before any program starts: when it gains it later,
    # Weston takes the keyboard from the window that has it and, on a loaded machine, may not
    # give it back.
    xdotool windowfocus --sync "$compositor"
    ;;
esac

# ---- one program -------------------------------------------------------------------------

# The look of the current run: "" (the plain desktop), "dark", "scale1.5", "scale2".
look=
scale=1
suffix() {  # what the screenshots of this desktop and look add to their names
  case $desktop in wm) printf %s -icewm ;; wayland) printf %s -wayland ;; esac
  [ -z "$look" ] || printf %s "-$look"
}

start() {  # start PROGRAM : starts it as a Russian desktop, its standard error kept
  program=$1
  err=$logs/$program$(suffix).err
  local env=(LANG=ru_RU.UTF-8 LC_ALL= LANGUAGE=)
  case $look in
    dark) env+=(XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5) ;;
    scale*) env+=(QT_SCALE_FACTOR="$scale") ;;
  esac
  case $desktop in
    wayland) env=(-u DISPLAY "${env[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client) ;;
    *) env+=(QT_QPA_PLATFORM=xcb) ;;
  esac
  env "${env[@]}" "$build/$program/$program" >/dev/null 2>"$err" &
  pid=$!
}

alive() {  # the program runs: its state can be read and it is not a zombie
  local state
  state=$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
}

window_named() {  # window_named TITLE -> the program's visible window with that exact title
  local id deadline=$((SECONDS + wait_bound))
  while [ $SECONDS -lt $deadline ] && alive; do
    if [ "$desktop" = wayland ]; then
      # The client's protocol log names each toplevel and its title.
      id=$(grep -a -o "xdg_toplevel@[0-9]*\.set_title(\"$1\")" "$err" | tail -n 1 | sed 's/\.set_title.*//')
      [ -n "$id" ] && { echo "$id"; return; }
    else
      # Titles are compared as _NET_WM_NAME (UTF-8) gives them, whatever the locale.
      for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then echo "$id"; return; fi
      done
    fi
    sleep 0.1
  done
}

on() {  # on ID -> how picture_check names the window ID of this desktop
  if [ "$desktop" = wayland ]; then
    printf '%s\n' --log "$err" --toplevel "$1"
    [ -z "$compositor" ] || printf '%s\n' --compositor "$compositor"
  else
    printf '%s\n' --window "$1"
  fi
}

picture() {  # picture COMMAND ID ARGS... : picture_check COMMAND on the window ID; its verdict
             # line is in $said
  local command=$1 id=$2; shift 2
  local target; mapfile -t target < <(on "$id")
  said=$("$picture_check" "$command" "${target[@]}" "$@")
}

settled() {  # settled ID NAME [plain] : saves the window as NAME.png once its picture has
             # settled; unless "plain", a blank picture is a fault
  local frame=; [ "$desktop" = wm ] && frame=--frame  # as the user sees it, title bar included
  picture shot "$1" --out "$shots/$2.png" $frame ${3:+--plain}
}

gone() {  # gone ID : waits until the window ID is off the screen
  local deadline=$((SECONDS + wait_bound))
  while [ $SECONDS -lt $deadline ]; do
    if [ "$desktop" = wayland ]; then
      grep -a -q "$1\.destroy()" "$err" && return 0
    else
      xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || return 0
    fi
    alive || return 0
    sleep 0.1
  done
  return 1
}

keys() {  # keys ID KEYS... : real key presses into the window ID, once it has the keyboard
  picture keys "$@" || fail "$program: $said"
}

type_text() {  # type_text ID TEXT : typed into the window ID, again if its keys were lost
  picture type "$1" "$2" || fail "$program: $said"
}

check_size() {  # check_size ID WIDTH HEIGHT client|outer, in twips
  # A form description gives the client size; a form that sets its Width and Height sets its
  # outer size, frame included.
  if picture size "$1" --expect "$2" "$3" "$4" --scale "$scale"; then pass
  else fail "$program: $said"; fi
}

check_app_id() {  # check_app_id ID : the Wayland window's app id names its desktop entry
  local entry class
  entry=$(ls "$build"/packaging/applications/*-"$program".desktop 2>/dev/null | head -n 1)
  class=$(sed -n 's/^StartupWMClass=//p' "$entry" 2>/dev/null)
  if [ -n "$class" ] && grep -a -q "$1\.set_app_id(\"$class\")" "$err"; then pass
  else fail "$program: app id $(grep -a -o "$1\.set_app_id([^)]*)" "$err" | tail -n 1), expected '$class' from ${entry:-its desktop entry}"; fi
}

finish() {  # finish ID : closes the window as a user would; the program must end cleanly
  local id=$1 rc
  if [ "$desktop" = wayland ]; then
    # Nothing outside the compositor can ask a Wayland window to close.
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rc=0
  elif [ -z "$id" ] || ! "$close_window" "$id"; then
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rc=0
  else
    local deadline=$((SECONDS + wait_bound))
    while alive && [ $SECONDS -lt $deadline ]; do sleep 0.1; done
    if alive; then
      fail "$program: still running ${wait_bound} s after its window's close request"
      kill -9 "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null; rc=$?
    [ "$rc" -eq 0 ] && pass || fail "$program: ended with status $rc after its close request"
  fi
  if grep -a -q -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]*Sanitizer' "$err"; then
    fail "$program: a sanitizer report on its standard error:"
    grep -a -v '^\[' "$err" | sed 's/^/    /' | head -n 60
  else
    pass
  fi
}

# contrast ID NAME LEFT TOP WIDTH HEIGHT : the text of a field (twips on the form) stands out
# from its background by a contrast ratio of at least 4.5.
contrast() {
  local id=$1 name=$2; shift 2
  picture contrast "$id" --field "$@" --scale "$scale" --min 4.5
  case $? in
    0) pass ;;
    3) fail "$program: $name: no picture of the field"; return ;;
    *) fail "$program: $name$(suffix): $said of its text to its background, below 4.5" ;;
  esac
  echo "  $program$(suffix) $name: $said"
}

wait_text() {  # wait_text ID LEFT TOP WIDTH HEIGHT : waits until the field shows something
  local id=$1; shift
  picture shows "$id" --field "$@" --scale "$scale"
}

# act ID STEP ARGS... : a step of the program's table (its window steps, tools/lib.sh) in the
# box or window ID.
unread=
act() {
  local id=$1 step=$2; shift 2
  case $step in
    type) type_text "$id" "$1" ;;
    keys) keys "$id" "$@" ;;
    shows|contrast)
      # Where the window is on a Wayland screen is the compositor's secret: its fields are
      # read on X11.
      [ "$desktop" = wayland ] && return
      [ -z "$unread" ] || return  # after a field that showed nothing
      local name=$1; shift
      if [ "$step" = contrast ]; then contrast "$id" "$name" "$@"
      elif wait_text "$id" "$@"; then pass
      else fail "$program: no result in $name after the steps before it"; unread=1; fi ;;
    fonts) ;;  # font_screenshots.sh's, in the looks run
  esac
}

# valid STEP ARGS... : the step is one of the window steps, with its arguments
valid() {
  local step=$1; shift
  case $step:$# in
    box:2|type:1|fonts:0) ;;
    answer:*|keys:*) [ $# -gt 0 ] ;;
    shows:5|contrast:5) local n; for n in "${@:2}"; do [[ $n =~ ^[0-9]+$ ]] || return 1; done ;;
    *) return 1 ;;
  esac
}

ended_early() {  # reports a program that ended on its own, with its status and last words
  wait "$pid" 2>/dev/null
  fail "$program: ended with status $? before it showed its window; its standard error:"
  grep -a -v '^\[' "$err" | tail -n 20 | sed 's/^/    /'
}

check() {  # check PROGRAM TITLE WIDTH HEIGHT client|outer: sizes in twips, as the form sets them
  program=$1
  local title=$2 width=$3 height=$4 kind=$5 line step
  if ! suite_desktop_steps "$program" window; then fail "$program: $suite_steps_fault"; return; fi
  for line in "${suite_steps[@]}"; do
    IFS=$'\t' read -r -a step <<<"$line"
    valid "${step[@]}" || { fail "$program: '${line//$'\t'/ }' in its table is no window step (tools/lib.sh)"; return; }
  done
  start "$1"
  # The boxes before the window, each with its steps up to its answer.
  local ok=1 box= box_title= box_shot= i=0
  while [ $i -lt ${#suite_steps[@]} ]; do
    IFS=$'\t' read -r -a step <<<"${suite_steps[i]}"
    if [ -z "$box" ]; then
      [ "${step[0]}" = box ] || break
      box_title=${step[1]} box_shot=${step[2]}
      box=$(window_named "$box_title")
      if [ -z "$box" ]; then fail "$program: no box titled '$box_title'"; ok=; break; fi
      pass
    elif [ "${step[0]}" = answer ]; then
      settled "$box" "$box_shot$(suffix)" || fail "$program: blank box '$box_title'"
      keys "$box" "${step[@]:1}"
      gone "$box" || { fail "$program: box '$box_title' stays after ${step[*]:1}"; ok=; break; }
      pass
      box=
    else
      act "$box" "${step[@]}"
    fi
    i=$((i + 1))
  done
  [ -z "$box" ] || [ -z "$ok" ] || { fail "$program: box '$box_title' has no answer in its table"; ok=; }
  local id=
  if [ -n "$ok" ]; then
    id=$(window_named "$title")
    if [ -z "$id" ]; then
      if alive; then fail "$program: no window titled '$title'"
      else ended_early; fi
    else
      pass
      check_size "$id" "$width" "$height" "$kind"
      [ "$desktop" = wayland ] && check_app_id "$id"
      # What a user does in the window before its screenshot.
      unread=
      for line in "${suite_steps[@]:i}"; do
        IFS=$'\t' read -r -a step <<<"$line"
        case ${step[0]} in
          box|answer) fail "$program: '${line//$'\t'/ }': its table has a box step after the window's steps" ;;
          *) act "$id" "${step[@]}" ;;
        esac
      done
      local plain=; [ "$title" = Form1 ] && plain=plain  # an empty form
      settled "$id" "$program$(suffix)" $plain && pass || fail "$program: blank or no screenshot"
    fi
  fi
  finish "$id"
}

# The programs' first windows, as their descriptions give them (BUILD/programs.tsv, made by
# the build from each NAME/program.cmake): name, title, width, height, client|outer. What the
# check does with each is in its own table, NAME/tests/desktop.tsv.
table=$build/programs.tsv
[ -f "$table" ] || { echo "real_windows.sh: $table is missing: configure the build first" >&2; exit 2; }
mapfile -t rows < <(grep -v '^#' "$table")
all() {
  local row name title width height kind
  for row in "${rows[@]}"; do
    IFS=$'\t' read -r name title width height kind _ <<<"$row"
    check "$name" "$title" "$width" "$height" "$kind"
  done
}

case $desktop in
  looks)
    # A dark desktop as Plasma keeps it: Qt's own KDE desktop support reads the palette from
    # kdeglobals (Breeze Dark's colours) when the session says it is KDE.
    cp "$here/breeze-dark.kdeglobals" "$XDG_CONFIG_HOME/kdeglobals"
    look=dark; all
    look=scale1.5 scale=1.5; all
    look=scale2 scale=2; all
    # Desktops whose default font is another family than DejaVu Sans.
    "$here/font_screenshots.sh" "$build" "PT Sans" "Nimbus Sans" && pass || fail "screenshots under other fonts" ;;
  *) all ;;
esac

echo "screenshots: $shots"
echo "logs: $logs"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || exit 1
