#!/bin/sh
# Runs a test program on a virtual X server with a window manager, as a desktop has.
set -eu
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
server=$!
trap 'kill $wm $server 2>/dev/null; rm -f "$fd_file"' EXIT
wm=
for _ in $(seq 50); do
    [ -s "$fd_file" ] && break
    sleep 0.1
done
DISPLAY=:$(cat "$fd_file")
export DISPLAY
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5
QT_QPA_PLATFORM=xcb "$@"
