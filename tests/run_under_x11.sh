#!/bin/sh
# Runs a test program on a virtual X server with a window manager, as a desktop has.
set -eu
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
wm=
trap 'kill $wm $server 2>/dev/null; rm -rf "$work"' EXIT
wait_for() {
    for _ in $(seq 300); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    echo "$2 did not start" >&2
    exit 1
}
wait_for "$work/display" "Xvfb"
DISPLAY=:$(cat "$work/display")
export DISPLAY
# Openbox runs its startup command once it manages the screen.
openbox --startup "sh -c 'echo ready > $work/wm'" >/dev/null 2>&1 &
wm=$!
wait_for "$work/wm" "Openbox"
QT_QPA_PLATFORM=xcb "$@"
