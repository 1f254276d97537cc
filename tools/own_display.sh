#!/usr/bin/env bash
# Runs COMMAND... on an Xvfb server of its own, with DISPLAY set to it, and
# ends the server after it; the command's status is this script's.
#   own_display.sh WIDTHxHEIGHTxDEPTH COMMAND...
# The server picks a free display number itself and says which once it
# takes connections (-displayfd). Choosing a number by looking for other
# servers' lock files first, as xvfb-run -a does, lets two runs started at
# the same moment take the same number and share, or lose, one server.
# Without -noreset the server starts afresh each time its last client
# leaves, and a client connecting meanwhile is turned away: of 300 short
# clients run one after another on a busy CPU, about a third could not
# connect (a window manager started so gave up at once).
set -u
screen="$1"
shift
folder="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3> "$folder/display" > "$folder/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$folder"' EXIT
# The limit only keeps a server that never comes up from hanging the test.
deadline=$(( SECONDS + 300 ))
until [ -s "$folder/display" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; then
        echo "FAIL: Xvfb did not start: $(cat "$folder/xvfb.log")"
        exit 1
    fi
    sleep 0.05
done
DISPLAY=":$(head -n1 "$folder/display")" "$@"
