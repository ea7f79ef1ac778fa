#!/bin/sh
# Runs a command on a private session bus with the desktop's accessibility bus started, as
# a desktop with a screen reader has it, and Qt's accessibility bridge switched on.
# Usage: tools/tests/a11y_bus.sh COMMAND [ARG...]   (on an X display: under tools/with_xvfb.sh)
set -eu
if [ -z "${A11Y_BUS_INNER:-}" ]; then
    export A11Y_BUS_INNER=1
    exec dbus-run-session -- "$0" "$@"
fi
# The accessibility bus is started on demand; Qt's bridge looks for it only at start.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
