# Sourced by the suite's bash scripts: what they share. Sourcing it runs nothing.
#
#   suite_programs            the programs, from the one list in cmake/Programs.cmake
#   suite_on_exit COMMAND     runs COMMAND when the script exits, the latest first
#   suite_private_runtime     a private XDG_RUNTIME_DIR for the script's lifetime
#   suite_private_desktop N   a private home, configuration and runtime folder; $private
#   suite_helper PID          a process the script started, ended when it exits
#   suite_end_process PID     ends a process, by force after 10 s
#   suite_with_xvfb ARGS...   tools/with_xvfb.sh ARGS...: COMMAND on a virtual X server
#   suite_desktop_steps N C   the steps of the check C in program N's table: $suite_steps
suite_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The programs on one line, separated by spaces, in the list's order.
suite_programs() {
  sed -n 's/^set(SUITE_PROGRAMS \(.*\))$/\1/p' "$suite_root/cmake/Programs.cmake"
}

# One EXIT trap runs what each part of the script leaves to clean up, so that no part
# replaces another's. The script's exit status stays its own.
suite_exit_commands=()
suite_on_exit() {
  suite_exit_commands=("$1" "${suite_exit_commands[@]}")
  trap suite_run_exit_commands EXIT
}
suite_run_exit_commands() {
  local command
  for command in "${suite_exit_commands[@]}"; do eval "$command"; done
}

# suite_private_runtime [--always]: Qt wants a runtime folder of the user's own (mode 0700)
# and complains on every start without one. A session without one (a console, a container)
# gets a fresh one, removed on exit; with --always, so does a session that has one, so that
# nothing of it reaches the programs.
suite_private_runtime() {
  [ "${1:-}" = --always ] || [ -z "${XDG_RUNTIME_DIR:-}" ] || return 0
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/runtime-XXXXXX") || return 1  # mktemp makes it 0700
  export XDG_RUNTIME_DIR=$dir
  suite_on_exit "rm -rf '$dir'"
}

# suite_private_desktop NAME: a private home, configuration, data and runtime folder (0700)
# under $private, for the script's lifetime, so that nothing of the machine's desktop
# settings reaches the programs it starts.
suite_private_desktop() {
  private=$(mktemp -d "${TMPDIR:-/tmp}/$1-XXXXXX") || return 1
  export HOME=$private/home XDG_CONFIG_HOME=$private/home/.config
  export XDG_DATA_HOME=$private/home/.local/share XDG_RUNTIME_DIR=$private/runtime
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR" || return 1
  suite_on_exit "rm -rf '$private'"
}

# suite_helper PID: a server or program the script started in the background (a window
# manager, a compositor, a screen reader), ended and waited for when the script exits.
suite_helper() {
  suite_on_exit "suite_end_process $1"
}

# suite_end_process PID: asks the process to end, and makes it after 10 s: a helper that hangs
# in its own shutdown (a screen reader waiting on a program that is gone) must not hold the
# script.
suite_end_process() {
  kill "$1" 2>/dev/null || return 0
  local _
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# suite_with_xvfb [-s WIDTHxHEIGHTxDEPTH] COMMAND...: COMMAND on a virtual X server of its own,
# with its exit status.
suite_with_xvfb() {
  "$suite_root/tools/with_xvfb.sh" "$@"
}

# suite_desktop_steps NAME CHECK: what a desktop check does with the program NAME, as its
# table NAME/tests/desktop.tsv says, into the array suite_steps: the table's lines of CHECK,
# in order, without their first field. Fails on a missing table or a line of no known check,
# with the reason in suite_steps_fault.
#
# A line of the table is fields separated by tabs, none of them empty: the check, the step,
# its arguments. Lines starting with # are comments, kept next to the steps they explain.
#
#   window   tools/tests/real_windows.sh, which takes every program's window as it opens,
#            after these steps:
#     box TITLE SHOT          a box shown before the window, by its title; the steps up to its
#                             answer go into it, before its screenshot SHOT.png
#     answer KEY...           the keys that answer the box, after its screenshot; it must go
#     type TEXT               typed into the box or the window; again if its keys were lost
#     keys KEY...             pressed (xdotool's key names)
#     shows FIELD L T W H     the field (left, top, width, height in twips on the form) shows
#                             something, waited for; when it does not, the field steps after it
#                             are left out
#     contrast FIELD L T W H  the field's text keeps a contrast of 4.5 to its background
#     fonts                   the window is also saved under other desktop fonts
#                             (tools/tests/font_screenshots.sh, in the looks run)
#            Steps after the boxes go to the window, before its screenshot.
#   reader   tools/tests/screen_reader.sh, which starts only the programs with such steps, and
#            first hears the title of their first window (a box's, where one comes first). The
#            steps are the program's whole task by keyboard: every control by Tab and Shift+Tab,
#            each action, its answer, each box, the end. Orca's utterances are read whole: one
#            it logs over several lines (a text with line breaks) is one, each break a space.
#     type TEXT               typed, a key at a time, as one step
#     keys KEY...             pressed, as one step
#     hear TEXT WHAT          an utterance since the last step holds TEXT; WHAT says what
#                             that is, for a failure's report
#     alone TEXT WHAT         Orca said TEXT since the last step and nothing else, once it has
#                             fallen silent
#     once TEXT WHAT          Orca said TEXT since the last step in one utterance, no more
#     end WHAT                the window's close request (Alt+F4) ends the program, status 0
suite_steps=() suite_steps_fault=
suite_desktop_steps() {
  local table=$suite_root/$1/tests/desktop.tsv lines
  suite_steps=() suite_steps_fault=
  if [ ! -f "$table" ]; then
    suite_steps_fault="$1/tests/desktop.tsv is missing: every program has one (tools/new-program writes it)"
    return 1
  fi
  lines=$(awk -F'\t' -v check="$2" -v table="$1/tests/desktop.tsv" '
    /^#/ || /^$/ { next }
    $1 != "window" && $1 != "reader" { print table ":" NR ": \"" $1 "\" is no check (window, reader)"; bad = 1; exit }
    $1 == check { sub(/^[^\t]*\t?/, ""); lines = lines $0 "\n" }
    END { if (!bad) printf "%s", lines; exit bad }' "$table") || { suite_steps_fault=$lines; return 1; }
  [ -z "$lines" ] || mapfile -t suite_steps <<<"$lines"
}
