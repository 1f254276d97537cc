#!/usr/bin/env bash
# The real game in a window managed by openbox: Enter on the title starts a
# stage, the pause key (Q here, from the settings file) stops the picture and
# again lets it go on, and another window taking the focus stops it by
# itself. Screenshots of the whole screen a couple of seconds apart tell a
# stopped picture from a running one. The settings file is read, not written.
#   pause_test.sh BUILD_DIR
set -uo pipefail
build="$1"
work="$(mktemp -d)"
shots="$build/test-artifacts/pause"
rm -rf "$shots"
mkdir -p "$shots"
game_pid=""
wm_pid=""
other_pid=""

cleanup() {
    for pid in "$other_pid" "$game_pid" "$wm_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

shot() { scrot -o "$shots/$1.png" || fail "scrot could not take $1"; }
screen_to() { scrot -o "$1"; }

# Two screenshots `gap` seconds apart: "same" or "different".
compare_after() {   # compare_after NAME GAP
    shot "$1-a"
    sleep "$2"
    shot "$1-b"
    if cmp -s "$shots/$1-a.png" "$shots/$1-b.png"; then echo same; else echo different; fi
}

# "same" once two screenshots a second apart match, within ten tries: on a
# busy machine the game may take a while to reach its next frame, while a
# running stage never gives two equal pictures.
stops_within() {   # stops_within NAME
    for try in $(seq 1 10); do
        [ "$(compare_after "$1-$try" 1)" = same ] && { echo same; return; }
    done
    echo different
}

# True while two screenshots a second apart differ, or once they match.
picture_moves() { [ "$(compare_after "$1" 1)" = different ]; }
picture_stopped() { [ "$(compare_after "$1" 1)" = same ]; }

start_window_manager

cd "$build"
mkdir -p "$work/config/vornash"
printf 'volume = 3\nkey_pause = Q\n' > "$work/config/vornash/settings.ini"
cp "$work/config/vornash/settings.ini" "$work/settings.before"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ./vornash > "$work/out.txt" 2>/dev/null &
game_pid=$!

find_game_window "$game_pid"
wait_for_first_frame "$work/out.txt" "$game_pid"
xdotool windowactivate --sync "$wid" 2>/dev/null

# Enter acts when it is let go: held until the title has drawn a frame.
hold_for_a_frame Return "$work" screen_to
[ "$(compare_after running 1.5)" = different ] || fail "the stage does not run after Enter on the title"

press p
[ "$(compare_after p_rebound 1.5)" = different ] || fail "P paused although the pause key is Q"

# Q is pressed again only while the picture still moves: until the stage is
# on (the title stays a moment after Enter) or when a busy frame missed it.
press_until q "the pause key does not stop the picture" picture_stopped paused
hold_until q "the pause key again does not let the game go on" picture_moves resumed

xmessage -geometry 300x100+40+40 "another window" &
other_pid=$!
focus_elsewhere() { [ "$(xdotool getwindowfocus 2>/dev/null)" != "$wid" ]; }
wait_until "the other window did not take the focus" focus_elsewhere
[ "$(stops_within unfocused)" = same ] || fail "losing the focus does not pause the game"

kill "$other_pid" 2>/dev/null
other_pid=""
xdotool windowactivate --sync "$wid" 2>/dev/null
press_until_exit "$game_pid" Escape "the game did not end on Escape"
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$work/settings.before" "$work/config/vornash/settings.ini" || fail "the settings file was rewritten"
[ ! -e "$work/data/vornash/progress.ini" ] || fail "progress was written without a stage won"
grep -q 'settings.ini' "$work/out.txt" && fail "the settings file was reported: $(cat "$work/out.txt")"
echo "PASS: Enter starts a stage, the pause key pauses and resumes, lost focus pauses"
