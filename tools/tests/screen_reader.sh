#!/usr/bin/env bash
# screen_reader.sh BUILD — the programs as a blind user meets them: Orca, the desktop's screen
# reader, runs headless on a virtual X server under IceWM, with its own session bus, the
# accessibility bus and speech-dispatcher's dummy voice. The programs are driven by keyboard,
# and after each step Orca's debug log must hold what it spoke. The steps are each program's
# table's, NAME/tests/desktop.tsv (its reader steps, tools/lib.sh); a program with none is not
# started; SCREEN_READER_PROGRAMS="NAME..." runs only those. Exits 77 (skipped) only when Orca
# is not installed. Logs stay in BUILD/screen_reader.
set -uo pipefail
build=${1:-}
[ -d "$build" ] || { echo "usage: screen_reader.sh BUILD" >&2; exit 2; }
build=$(cd "$build" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v orca >/dev/null || ! command -v speech-dispatcher >/dev/null; then
  echo "screen_reader.sh: skipped: orca and speech-dispatcher are not installed (tools/deps.sh lists them)"
  exit 77
fi
if [ -z "${SCREEN_READER_X:-}" ]; then
  SCREEN_READER_X=1 exec "$here/../with_xvfb.sh" "$0" "$@"
fi
if [ -z "${SCREEN_READER_BUS:-}" ]; then
  SCREEN_READER_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

wait_bound=${SCREEN_READER_WAIT:-90}
logs=$build/screen_reader
rm -rf "$logs"; mkdir -p "$logs"
spoken=$logs/orca.log

source "$here/../lib.sh"
suite_private_desktop screen-reader
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"

passed=0 failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# ---- the desktop -------------------------------------------------------------------------

# speech-dispatcher, started by Orca, speaks with the dummy voice: no sound card needed.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.a11y.Bus.GetAddress >/dev/null ||
  { echo "screen_reader.sh: the accessibility bus did not start" >&2; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

# A Russian desktop's keyboard: a Latin and a Russian layout, the Latin one active.
setxkbmap -layout us,ru || { echo "screen_reader.sh: setxkbmap failed" >&2; exit 1; }
icewm >"$logs/icewm.log" 2>&1 & suite_helper $!
for _ in $(seq $((wait_bound * 10))); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# Orca writes its debug log in blocks; opened line-buffered, it can be read step by step.
/usr/bin/python3 - -d braille --debug-file="$spoken" >"$logs/orca.out" 2>&1 <<'PY' & suite_helper $!
import builtins, runpy, sys
_open = builtins.open
def _line_buffered(file, mode="r", *args, **kwargs):
    if mode == "w" and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)
builtins.open = _line_buffered
sys.argv = ["orca"] + sys.argv[1:]
script = runpy.run_path("/usr/bin/orca", run_name="orca_script")
# Orca refuses to start beside any other Orca of the same user, even one on another desktop
# (the user's own screen reader, another run of this check); this one has a session of its own.
script["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(script["main"]())
PY
heard_from=0
# What Orca spoke since the last step, an utterance a line, as SPEECH OUTPUT: 'TEXT'. Orca logs
# a text with line breaks over several lines, the later ones indented; they are joined, each
# break read as a space (and spaces in a row as one). The echo of a key or a character, which
# Orca logs with a space before its voice, is marked " (key)".
said() {
  tail -n +"$heard_from" "$spoken" 2>/dev/null | awk '
    function flush() {
      if (entry ~ /SPEECH OUTPUT: \047/) {
        sub(/^.*SPEECH OUTPUT: \047/, "", entry)
        key = entry ~ /\047 \{[^}]*\}$/
        sub(/\047 ?\{[^}]*\}$/, "", entry)
        sub(/\047$/, "", entry); gsub(/  +/, " ", entry)
        print "SPEECH OUTPUT: \047" entry "\047" (key ? " (key)" : "")
      }
      entry = ""
    }
    /^                  / && entry != "" { line = $0; sub(/^ +/, "", line); entry = entry " " line; next }
    { flush(); entry = $0 }
    END { flush() }'
}
# The utterances alone, without their frame, the spaces around them or the keys' echo.
utterances() { said | grep -v ' (key)$' | sed "s/^SPEECH OUTPUT: '//; s/'\$//; s/^ *//; s/ *\$//" | grep -v '^$'; }
# Returns once Orca has said nothing more for a second, or at the wait's bound.
settled() {
  local before after deadline=$((SECONDS + wait_bound))
  before=$(said | wc -l)
  while [ $SECONDS -lt $deadline ]; do
    sleep 1
    after=$(said | wc -l)
    [ "$after" = "$before" ] && return 0
    before=$after
  done
}
deadline=$((SECONDS + wait_bound))
until said | grep -q 'Screen reader on'; do
  [ $SECONDS -lt $deadline ] || { echo "screen_reader.sh: Orca did not start (see $logs)" >&2; exit 1; }
  sleep 0.2
done

# ---- steps -------------------------------------------------------------------------------

program= pid= window= title=
launch() {  # launch PROGRAM : starts it and waits for its window
  program=$1
  # As on a Russian desktop.
  # Without leak checking: Qt's accessibility bridge keeps the key events whose answer a busy
  # Orca never sends (QSpiApplication's "NoReply"). Every other check of a sanitizer build
  # checks the programs' leaks.
  LANG=ru_RU.UTF-8 LC_ALL= LANGUAGE= LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0 \
    "$build/$program/$program" >>"$logs/$program.out" 2>&1 & pid=$!
  window=
  local deadline=$((SECONDS + wait_bound))
  while [ -z "$window" ] && [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    sleep 0.2
  done
  [ -n "$window" ] || { fail "$program: no window"; return 1; }
  title=$(xdotool getwindowname "$window")
}
presented() {  # presented : Orca says the window's title, activated again while unheard
  # The window is presented once its first field has the focus. One that opens as another
  # program's closes may miss its activation.
  local deadline=$((SECONDS + wait_bound))
  while [ $SECONDS -lt $deadline ]; do
    xdotool windowactivate --sync "$window" 2>/dev/null
    for _ in $(seq 50); do
      said | grep -q -F -- "$title" && return 0
      sleep 0.2
    done
  done
  return 1
}
missed() {  # missed : what the desktop and Orca's log hold of a window Orca did not present
  local active; active=$(xdotool getactivewindow 2>/dev/null)
  echo "    the X input focus is on window ${active:-none} (of process $(xdotool getactivewindow getwindowpid 2>/dev/null || echo none)); the program's is $window (process $pid)"
  echo "    Orca's events of formsuite-$program since the last step:"
  tail -n +"$heard_from" "$spoken" | grep -a -F -- "formsuite-$program" | grep -a 'EVENT MANAGER: [a-z]' | cut -c1-160 | tail -n 8 | sed 's/^/      /'
}
start() {  # start PROGRAM : starts it and waits until Orca presents its window
  : >"$logs/$1.out"
  launch "$1" || return 1
  if ! presented; then
    # Now and then Qt's accessibility bridge of a program that has just started sends Orca
    # no window event at all, however often the window is activated; a second start is
    # heard. It is said, with what tells the causes apart, and a second miss fails.
    echo "screen_reader.sh: $program: Orca heard no window; starting it again"
    missed
    stop
    launch "$1" || return 1
    presented || missed
  fi
  hear "$program: its window" "$title"
}
stop() { suite_end_process "$pid"; }

step() {  # step KEYS... : real key presses, only while the program's window has the keyboard
  heard_from=$(($(wc -l <"$spoken") + 1))
  local active; active=$(xdotool getactivewindow getwindowpid 2>/dev/null)
  if [ "$active" != "$pid" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null
    active=$(xdotool getactivewindow getwindowpid 2>/dev/null)
    [ "$active" = "$pid" ] || { fail "$program: its window lost the keyboard"; return 1; }
  fi
  xdotool key --delay 80 "$@"
}
typed() { step $(echo "$1" | sed 's/./& /g'); }

hear() {  # hear WHAT TEXT : what Orca spoke since the last step holds TEXT
  local deadline=$((SECONDS + wait_bound))
  until said | grep -q -F -- "$2"; do
    if [ $SECONDS -ge $deadline ]; then
      fail "$1: Orca did not say \"$2\"; it said:"; said | tail -n 8 | sed 's/^/    /'
      return 1
    fi
    sleep 0.2
  done
  passed=$((passed + 1))
}

alone() {  # alone WHAT TEXT : Orca said TEXT since the last step, and nothing else
  hear "$1" "$2" || return 1
  settled
  local other; other=$(utterances | grep -v -x -F -- "$2")
  if [ -n "$other" ]; then
    passed=$((passed - 1))
    fail "$1: Orca said more than \"$2\":"; echo "$other" | sed 's/^/    /'
    return 1
  fi
}

once() {  # once WHAT TEXT : Orca said TEXT since the last step in one utterance only
  hear "$1" "$2" || return 1
  settled
  local times; times=$(utterances | grep -c -F -- "$2")
  if [ "$times" -ne 1 ]; then
    passed=$((passed - 1))
    fail "$1: Orca said \"$2\" $times times:"; utterances | sed 's/^/    /'
    return 1
  fi
}

ends() {  # ends WHAT : the window's close request ends the program, with status 0
  step alt+F4 || return 1
  local deadline=$((SECONDS + wait_bound))
  while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then fail "$1: the program did not end"; return 1; fi
  local status=0; wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { fail "$1: the program ended with status $status"; return 1; }
  passed=$((passed + 1))
}

# ---- the programs ------------------------------------------------------------------------

# The programs as the build lists them (BUILD/programs.tsv), each with its reader steps.
[ -f "$build/programs.tsv" ] || { echo "screen_reader.sh: $build/programs.tsv is missing: configure the build first" >&2; exit 2; }
mapfile -t programs < <(grep -v '^#' "$build/programs.tsv" | cut -f 1)
if [ -n "${SCREEN_READER_PROGRAMS:-}" ]; then read -r -a programs <<<"$SCREEN_READER_PROGRAMS"; fi
valid() {  # valid STEP ARGS... : the step is one of the reader steps, with its arguments
  case $1:$(($# - 1)) in
    type:1|hear:2|alone:2|once:2|end:1) ;;
    keys:*) [ $# -gt 1 ] ;;
    *) return 1 ;;
  esac
}
for name in "${programs[@]}"; do
  if ! suite_desktop_steps "$name" reader; then fail "$name: $suite_steps_fault"; continue; fi
  steps=("${suite_steps[@]}") bad=
  for line in "${steps[@]}"; do
    IFS=$'\t' read -r -a f <<<"$line"
    valid "${f[@]}" || { fail "$name: '${line//$'\t'/ }' in its table is no reader step (tools/lib.sh)"; bad=1; }
  done
  [ ${#steps[@]} -gt 0 ] && [ -z "$bad" ] || continue
  if start "$name"; then
    for line in "${steps[@]}"; do
      IFS=$'\t' read -r -a f <<<"$line"
      case ${f[0]} in
        type) typed "${f[1]}" ;;
        keys) step "${f[@]:1}" ;;
        hear) hear "$program: ${f[2]}" "${f[1]}" ;;
        alone) alone "$program: ${f[2]}" "${f[1]}" ;;
        once) once "$program: ${f[2]}" "${f[1]}" ;;
        end) ends "$program: ${f[1]}" ;;
      esac
    done
  fi
  stop
done

echo "screen_reader.sh: $passed heard, $failed not; Orca's log: $spoken"
[ "$failed" -eq 0 ]
