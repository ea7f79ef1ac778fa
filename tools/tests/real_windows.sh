#!/usr/bin/env bash
# Starts each of the eight programs in a real window on a virtual X server, as a Russian
# desktop, answers its dialogs where it has them, checks the window's title and size, and
# saves a screenshot of it into BUILD/screenshots.
#
#   real_windows.sh BUILD          (run inside xvfb-run)
set -uo pipefail
build=$1
shots=$build/screenshots
mkdir -p "$shots"
desktop=ru_RU.UTF-8

passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

window_named() {  # window_named TITLE -> id of the program's visible window with that exact title
  local id
  for _ in $(seq 150); do
    # Titles are compared as _NET_WM_NAME (UTF-8) gives them, whatever the locale.
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then echo "$id"; return; fi
    done
    sleep 0.1
  done
}

shot() {  # shot ID NAME : saves the window ID as NAME.png
  xwd -id "$1" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$shots/$2.png"
}

answer() {  # answer TITLE SHOT KEYS... : waits for a box titled TITLE, saves it as SHOT.png
            # unless SHOT is -, and presses KEYS in it
  local title=$1 name=$2; shift 2
  local id
  id=$(window_named "$title")
  if [ -z "$id" ]; then fail "no box titled '$title'"; return; fi
  sleep 0.3
  [ "$name" = - ] || shot "$id" "$name"
  xdotool windowfocus --sync "$id" 2>/dev/null
  xdotool key "$@"  # real key presses into the focused box
  gone "$id"
  pass
}

gone() {  # gone ID : waits until the window ID is off the screen
  for _ in $(seq 50); do
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
}

check() {  # check PROGRAM TITLE WIDTH HEIGHT [DIALOG STEPS...]
  local program=$1 title=$2 width=$3 height=$4; shift 4
  LANG=$desktop LC_ALL= "$build/$program/$program" >/dev/null 2>&1 &
  pid=$!
  case $program in
    threebuttons) answer "Еще пример" threebuttons-question Return; answer "Еще пример" threebuttons-answer Return ;;
    greeter)
      local id; id=$(window_named "Пример окна ввода")
      if [ -n "$id" ]; then
        sleep 0.3; xdotool windowfocus --sync "$id" 2>/dev/null
        xdotool type "Ivan"; sleep 0.2; shot "$id" greeter-prompt
        xdotool key Return; gone "$id"; pass
      else fail "greeter: no input box"; fi
      answer "Пример окна сообщения" greeter-greeting Return ;;
  esac
  local id; id=$(window_named "$title")
  if [ -z "$id" ]; then
    fail "$program: no window titled '$title'"
  else
    pass
    sleep 0.7
    local geometry; geometry=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
    if [ "$geometry" = "${width}x${height}" ]; then pass; else fail "$program: size $geometry, expected ${width}x${height}"; fi
    shot "$id" "$program" && pass || fail "$program: screenshot"
  fi
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

check deprecalc "Расчет амортизации" 290 324
check marginrate "Маргинальная процентная ставка" 369 204
check daycount "Счет дней" 467 200
check strshift "Преобразование строк" 312 213
check weekspin "Перечисленный тип" 307 203
check fmtgallery "Примеры именованных форматов" 318 232
check threebuttons "Form1" 312 213
check greeter "Form1" 312 213

echo "screenshots: $shots"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
