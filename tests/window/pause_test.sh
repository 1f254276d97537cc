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

openbox > /dev/null 2>&1 &
wm_pid=$!
sleep 1

cd "$build"
mkdir -p "$work/config/vornash"
printf 'volume = 3\nkey_pause = Q\n' > "$work/config/vornash/settings.ini"
cp "$work/config/vornash/settings.ini" "$work/settings.before"
XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" ./vornash > "$work/out.txt" 2>/dev/null &
game_pid=$!

find_game_window "$game_pid"
xdotool windowactivate --sync "$wid" 2>/dev/null
sleep 1

press Return
sleep 3
[ "$(compare_after running 1.5)" = different ] || fail "the stage does not run after Enter on the title"

press p
sleep 0.5
[ "$(compare_after p_rebound 1.5)" = different ] || fail "P paused although the pause key is Q"

press q
sleep 0.5
[ "$(stops_within paused)" = same ] || fail "the pause key does not stop the picture"

press q
sleep 0.5
[ "$(compare_after resumed 1.5)" = different ] || fail "the pause key again does not let the game go on"

xmessage -geometry 300x100+40+40 "another window" &
other_pid=$!
for _ in $(seq 1 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" != "$wid" ] && break
    sleep 0.2
done
[ "$(xdotool getwindowfocus 2>/dev/null)" != "$wid" ] || fail "the other window did not take the focus"
[ "$(stops_within unfocused)" = same ] || fail "losing the focus does not pause the game"

kill "$other_pid" 2>/dev/null
other_pid=""
xdotool windowactivate --sync "$wid" 2>/dev/null
sleep 0.5
press_until_exit "$game_pid" Escape "the game did not end on Escape"
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
cmp -s "$work/settings.before" "$work/config/vornash/settings.ini" || fail "the settings file was rewritten"
[ ! -e "$work/data/vornash/progress.ini" ] || fail "progress was written without a stage won"
grep -q 'settings.ini' "$work/out.txt" && fail "the settings file was reported: $(cat "$work/out.txt")"
echo "PASS: Enter starts a stage, the pause key pauses and resumes, lost focus pauses"
