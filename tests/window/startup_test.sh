#!/usr/bin/env bash
# Starts the real game from its folder under Xvfb, checks the window and the
# start-up lines, then presses Escape and expects a clean exit with status 0.
set -uo pipefail
game_dir="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

cd "$game_dir"
./vornash > "$out" 2>/dev/null &
pid=$!

fail() {
    echo "FAIL: $*"
    echo "--- game output ---"
    cat "$out"
    kill "$pid" 2>/dev/null
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

find_game_window

geometry="$(xwininfo -id "$wid")"
grep -q 'Width: 1024' <<< "$geometry" || fail "window width is not 1024: $geometry"
grep -q 'Height: 1024' <<< "$geometry" || fail "window height is not 1024: $geometry"

sleep 1
xdotool windowfocus --sync "$wid" 2>/dev/null
press_until_exit "$pid" Escape "the game did not end on Escape"
[ "$status" -eq 0 ] || fail "exit status $status"

grep -qx 'Gamepad name = .*' "$out" || fail "no gamepad name line"
grep -qx 'Axis count   = 0' "$out" || fail "no axis count line"
echo "PASS: window 1024 x 1024, start-up lines printed, Escape exits with 0"
