#!/bin/sh
# Prints the accessibility tree of a program as a screen reader finds it on the desktop's
# accessibility bus (AT-SPI): role, name and description of every object, by depth.
# Usage: tools/with_xvfb.sh tools/a11y_tree.sh PROGRAM   (builds nothing: run after the build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${A11Y_TREE_INNER:-}" ]; then
    export A11Y_TREE_INNER=1
    exec "$root/tools/tests/a11y_bus.sh" "$0" "$@"
fi
program=$1
QT_QPA_PLATFORM=xcb "$root/build/default/$program/$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.a11y.Bus.GetAddress | sed "s/^('\(.*\)',)$/\1/")

call() {  # call BUSNAME PATH METHOD [ARGS...]
    name=$1 path=$2 method=$3; shift 3
    gdbus call --address "$bus" --dest "$name" --object-path "$path" --method "$method" "$@"
}

walk() {  # walk BUSNAME PATH DEPTH
    role=$(call "$1" "$2" org.a11y.atspi.Accessible.GetRoleName | sed "s/^('\(.*\)',)$/\1/")
    label=$(call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Name \
            | sed "s/^(<'\(.*\)'>,)$/\1/")
    about=$(call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible Description \
            | sed "s/^(<'\(.*\)'>,)$/\1/")
    printf '%*s%s "%s"%s\n' "$(( $3 * 2 ))" '' "$role" "$label" "${about:+ ($about)}"
    call "$1" "$2" org.a11y.atspi.Accessible.GetChildren | grep -o "'/[^']*'" | tr -d "'" |
        while read -r child; do walk "$1" "$child" $(( $3 + 1 )); done
}

# The program registers with the registry once its window is up.
for _ in $(seq 50); do
    apps=$(call org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
           org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'" || true)
    [ -n "$apps" ] && break
    sleep 0.2
done
sleep 1
for app in $apps; do
    walk "$app" /org/a11y/atspi/accessible/root 0
done
