#!/usr/bin/env bash
# Starts each of the eight programs in a real window, as a Russian desktop, answers its
# dialogs where it has them, checks the window's title and size, saves a screenshot of it into
# BUILD/screenshots, and closes it as a user would. A program must end by itself after its
# close request, with status 0 and no sanitizer or leak report on its standard error.
#
#   real_windows.sh DESKTOP BUILD
#
# DESKTOP: x11      a bare virtual X server
#          wm       the same under a window manager (IceWM): the outer size, frame included
#          wayland  a Weston compositor; the programs run on Wayland alone
#          looks    X11 under a dark desktop palette and at scale factors 1.5 and 2; results
#                   in disabled fields must keep a contrast of 4.5 to their background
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
close_window=$build/close_window
[ -x "$close_window" ] || { echo "real_windows.sh: $close_window is not built" >&2; exit 2; }

# A private runtime folder and configuration folder, so that nothing of the machine's desktop
# settings reaches the programs.
suite_private_runtime --always
private=$(mktemp -d "${TMPDIR:-/tmp}/real-windows-XXXXXX")
export XDG_CONFIG_HOME=$private/config HOME=$private/home
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
helpers=()
cleanup() {
  local p
  for p in "${helpers[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$private"
}
suite_on_exit cleanup

passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# ---- the desktop -------------------------------------------------------------------------

case $desktop in
  wm)
    # IceWM with its defaults, in the private home; it is up once it names itself on the root.
    icewm >"$logs/icewm.log" 2>&1 & helpers+=($!)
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
    export WAYLAND_DISPLAY=real-windows-$$
    weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --no-config \
      --width=1280 --height=1024 --debug --log="$logs/weston.log" >/dev/null 2>&1 & helpers+=($!)
    for _ in $(seq $((wait_bound * 10))); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] ||
      { echo "real_windows.sh: Weston did not start (see $logs/weston.log)" >&2; exit 1; }
    compositor=$(xdotool search --name '^Weston Compositor' 2>/dev/null | head -n 1)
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

capture() {  # capture ID : the window's picture as PPM on standard output (on Wayland, the screen's)
  if [ "$desktop" = wayland ]; then
    local dir=$private/capture f
    rm -rf "$dir"; mkdir -p "$dir"
    (cd "$dir" && weston-screenshooter >/dev/null 2>&1)
    for f in "$dir"/*.png; do [ -f "$f" ] && pngtopnm "$f" 2>/dev/null; done
    return
  fi
  xwd -id "$1" -silent 2>/dev/null | xwdtopnm 2>/dev/null
}

framed() {  # framed ID -> the window manager's frame around the window ID, or ID without one
  local id=$1 parent root
  root=$(xwininfo -root 2>/dev/null | awk '/Window id:/ {print $4; exit}')
  while :; do
    parent=$(xwininfo -id "$id" -tree 2>/dev/null | awk '/Parent window id:/ {print $4; exit}')
    [ -z "$parent" ] || [ "$parent" = "$root" ] || [ "$parent" = 0x0 ] && break
    id=$parent
  done
  echo "$id"
}

settled() {  # settled ID NAME [plain] : saves the window as NAME.png once two captures agree;
             # unless "plain", a blank picture is a fault
  local previous= current deadline=$((SECONDS + 20)) id=$1
  [ "$desktop" = wm ] && id=$(framed "$1")  # as the user sees it, title bar included
  while :; do
    current=$(capture "$id" | pnmtopng 2>/dev/null | base64 -w0)
    [ -n "$current" ] && [ "$current" = "$previous" ] && break
    [ $SECONDS -ge $deadline ] && break  # a clock keeps moving: the last one will do
    previous=$current
    sleep 0.2
  done
  [ -n "$current" ] || return 1
  printf %s "$current" | base64 -d >"$shots/$2.png"
  # Blank is a fault: a picture of a window with controls has more than one colour.
  [ "${3:-}" = plain ] || [ "$(pngtopnm "$shots/$2.png" 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)" -gt 1 ]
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

focus() {  # focus ID : gives the window ID the keyboard (on Wayland, the compositor does)
  if [ "$desktop" = wayland ]; then
    [ -z "$compositor" ] || xdotool windowfocus --sync "$compositor" 2>/dev/null
  else
    xdotool windowfocus --sync "$1" 2>/dev/null
  fi
}

keys() {  # keys ID KEYS... : real key presses into the window ID
  focus "$1"
  xdotool key --delay 50 "${@:2}"
}

type_text() {  # type_text ID TEXT : typed into the window ID
  focus "$1"
  xdotool type --delay 30 "$2"
}

answer() {  # answer TITLE SHOT KEYS... : waits for a box titled TITLE, saves it as SHOT.png
  local title=$1 name=$2; shift 2
  local id; id=$(window_named "$title")
  if [ -z "$id" ]; then fail "$program: no box titled '$title'"; return 1; fi
  pass
  settled "$id" "$name$(suffix)" || fail "$program: blank box '$title'"
  keys "$id" "$@"
  gone "$id" || { fail "$program: box '$title' stays after $*"; return 1; }
  pass
}

scaled() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }   # pixels at the scale
px() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v / 15 * s + 0.5 }'; }     # twips at the scale

size_of() {  # size_of ID -> "WIDTHxHEIGHT OUTERxOUTER" of the window; outer includes the frame
  if [ "$desktop" = wayland ]; then
    # The toplevel's xdg_surface and its last window geometry.
    local surface; surface=$(grep -a -o "xdg_surface@[0-9]*\.get_toplevel(new id $1)" "$err" | tail -n 1 | sed 's/\.get_toplevel.*//')
    local g; g=$(grep -a -o "$surface\.set_window_geometry([0-9, -]*)" "$err" | tail -n 1 | sed 's/.*(//; s/)//; s/,//g')
    read -r _ _ w h <<<"$g"
    [ -n "${w:-}" ] || { echo "?x? ?x?"; return; }
    # The window's geometry includes Qt's own decoration: 3 px at the sides and the bottom
    # and a 30 px title bar.
    echo "$((w - 6))x$((h - 33)) ${w}x${h}"
    return
  fi
  local w h l=0 r=0 t=0 b=0 extents
  read -r w h < <(xwininfo -id "$1" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] && read -r l r t b <<<"$extents"
  echo "${w}x${h} $((w + l + r))x$((h + t + b))"
}

check_size() {  # check_size ID WIDTH HEIGHT client|outer
  # A form description gives the client size; a form that sets its Width and Height sets its
  # outer size, frame included. It may take a moment (a window manager's frame comes later):
  # the wait ends when the size is right, or has stayed the same for 5 s, or after 30 s.
  local want=${2}x${3} kind=$4 client outer last= since=$SECONDS deadline=$((SECONDS + 30))
  while :; do
    read -r client outer <<<"$(size_of "$1")"
    if [ "$kind" = outer ]; then [ "$outer" = "$want" ] && { pass; return; }
    else [ "$client" = "$want" ] && { pass; return; }; fi
    [ "$client $outer" = "$last" ] || { last="$client $outer"; since=$SECONDS; }
    [ $((SECONDS - since)) -ge 5 ] || [ $SECONDS -ge $deadline ] && break
    sleep 0.2
  done
  fail "$program: size $outer (client $client), expected $kind size $want"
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
# from its background by a contrast ratio of at least 4.5. The background is the field's most
# common colour, the text the pixel of the interior farthest from it in luminance.
contrast() {
  local id=$1 name=$2
  local inset; inset=$(scaled 3)
  local x=$(( $(px "$3") + inset )) y=$(( $(px "$4") + inset ))
  local w=$(( $(px "$5") - 2 * inset )) h=$(( $(px "$6") - 2 * inset ))
  local ratio
  ratio=$(capture "$id" | pnmcut -left "$x" -top "$y" -width "$w" -height "$h" 2>/dev/null | pnmtoplainpnm 2>/dev/null | awk '
    function lin(c) { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
    NR == 1 { next } NR == 2 { next } NR == 3 { next }
    { for (i = 1; i <= NF; i++) v[n++] = $i }
    END {
      for (i = 0; i + 2 < n; i += 3) { k = v[i] " " v[i+1] " " v[i+2]; count[k]++ }
      for (k in count) if (count[k] > best) { best = count[k]; bg = k }
      split(bg, c, " "); lb = 0.2126 * lin(c[1]) + 0.7152 * lin(c[2]) + 0.0722 * lin(c[3])
      far = lb
      for (k in count) { split(k, c, " "); l = 0.2126 * lin(c[1]) + 0.7152 * lin(c[2]) + 0.0722 * lin(c[3])
                         if ((l - lb) ^ 2 > (far - lb) ^ 2) far = l }
      hi = far > lb ? far : lb; lo = far > lb ? lb : far
      printf "%.2f\n", (hi + 0.05) / (lo + 0.05)
    }')
  if [ -z "$ratio" ]; then fail "$program: $name: no picture of the field"; return; fi
  if awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }'; then pass
  else fail "$program: $name$(suffix): contrast $ratio of its text to its background, below 4.5"; fi
  echo "  $program$(suffix) $name: contrast $ratio"
}

wait_text() {  # wait_text ID LEFT TOP WIDTH HEIGHT : waits until the field shows something
  local deadline=$((SECONDS + 30)) inset x y w h
  inset=$(scaled 3)
  x=$(( $(px "$2") + inset )) y=$(( $(px "$3") + inset ))
  w=$(( $(px "$4") - 2 * inset )) h=$(( $(px "$5") - 2 * inset ))
  while [ $SECONDS -lt $deadline ]; do
    [ "$(capture "$1" | pnmcut -left "$x" -top "$y" -width "$w" -height "$h" 2>/dev/null | ppmhist -noheader 2>/dev/null | wc -l)" -gt 1 ] && return 0
    sleep 0.2
  done
  return 1
}

# What a user does in a program before its screenshot, where the check wants its results shown.
use() {  # use ID
  local id=$1
  case $program in
    deprecalc)
      # Straight-line depreciation of 10000 down to 1000 over 5 years.
      type_text "$id" 10000; keys "$id" Tab; type_text "$id" 1000; keys "$id" Tab; type_text "$id" 5
      keys "$id" Return
      # Where the window is on a Wayland screen is the compositor's secret: its fields
      # are read on X11.
      [ "$desktop" = wayland ] && return
      if wait_text "$id" 2760 2040 1575 375; then pass; contrast "$id" Text5 2760 2040 1575 375
      else fail "$program: no result in Text5 after a calculation"; fi ;;
    marginrate)
      # 12 payments of 1000 for a loan of 10000 at 1 %.
      # Tab from the last input skips the two disabled results and reaches Вычислить.
      type_text "$id" 12; keys "$id" Tab; type_text "$id" 10000; keys "$id" Tab
      type_text "$id" 1000; keys "$id" Tab; type_text "$id" 1; keys "$id" Tab space
      [ "$desktop" = wayland ] && return
      if wait_text "$id" 3120 2520 1095 375; then
        pass
        contrast "$id" Text5 3120 2040 1095 375
        contrast "$id" Text6 3120 2520 1095 375
      else fail "$program: no result in Text6 after a calculation"; fi ;;
  esac
}

ended_early() {  # reports a program that ended on its own, with its status and last words
  wait "$pid" 2>/dev/null
  fail "$program: ended with status $? before it showed its window; its standard error:"
  grep -a -v '^\[' "$err" | tail -n 20 | sed 's/^/    /'
}

check() {  # check PROGRAM TITLE WIDTH HEIGHT client|outer: sizes in twips
  local title=$2 width height kind=$5
  # Pixels as the form lays them out, then scaled, as Qt scales them.
  width=$(scaled "$(awk -v v="$3" 'BEGIN { printf "%d", v / 15 + 0.5 }')")
  height=$(scaled "$(awk -v v="$4" 'BEGIN { printf "%d", v / 15 + 0.5 }')")
  start "$1"
  local ok=1
  case $program in
    threebuttons)
      answer "Еще пример" threebuttons-question Return && answer "Еще пример" threebuttons-answer Return || ok= ;;
    greeter)
      local box; box=$(window_named "Пример окна ввода")
      if [ -z "$box" ]; then fail "greeter: no input box"; ok=
      else
        pass
        type_text "$box" Ivan
        settled "$box" "greeter-prompt$(suffix)" || fail "greeter: blank input box"
        keys "$box" Return
        gone "$box" || { fail "greeter: the input box stays after Return"; ok=; }
        [ -n "$ok" ] && { answer "Пример окна сообщения" greeter-greeting Return || ok=; }
      fi ;;
  esac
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
      use "$id"
      local plain=; [ "$title" = Form1 ] && plain=plain  # an empty form
      settled "$id" "$program$(suffix)" $plain && pass || fail "$program: blank or no screenshot"
    fi
  fi
  finish "$id"
}

# The programs' first windows, as their descriptions give them (BUILD/programs.tsv, made by
# the build from each NAME/program.cmake): name, title, width, height, client|outer, boxes.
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
