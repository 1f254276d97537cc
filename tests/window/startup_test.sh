#!/usr/bin/env bash
# Starts the real game from its folder under Xvfb, checks the window and the
# start-up lines, then presses Escape and expects a clean exit with status 0.
# The game runs with no HOME or XDG folders set, so it must also say once
# that nothing will be saved.
set -uo pipefail
game_dir="$1"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT

cd "$game_dir"
env -u HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME ./vornash > "$out" 2>/dev/null &
pid=$!

fail() {
    echo "FAIL: $*"
    echo "--- game output ---"
    cat "$out"
    kill "$pid" 2>/dev/null
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

find_game_window "$pid"

geometry="$(xwininfo -id "$wid")"
grep -q 'Width: 1024' <<< "$geometry" || fail "window width is not 1024: $geometry"
grep -q 'Height: 1024' <<< "$geometry" || fail "window height is not 1024: $geometry"

wait_for_first_frame "$out" "$pid"
xdotool windowfocus --sync "$wid" 2>/dev/null
press_until_exit "$pid" Escape "the game did not end on Escape"
[ "$status" -eq 0 ] || fail "exit status $status"

grep -qx 'Gamepad name = .*' "$out" || fail "no gamepad name line"
grep -qx 'Axis count   = 0' "$out" || fail "no axis count line"
[ "$(grep -c 'not saved' "$out")" -eq 1 ] || fail "not one line saying the settings and progress are not saved"
grep -qx 'Settings and progress not saved: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME are unset' "$out" ||
    fail "the line about saving does not name the variables"
echo "PASS: window 1024 x 1024, start-up lines printed (nothing saved without HOME), Escape exits with 0"
