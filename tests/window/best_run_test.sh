#!/usr/bin/env bash
# A stage's best run watched in the game's window under Xvfb: a run kept for
# the pack's first stage, W in the stage list plays it (the picture moves),
# P holds it still and P lets it go on, Backspace brings the list back as it
# was, and Escape ends the game with status 0.
#   best_run_test.sh BUILD_DIR WINDOW_SHOT
set -uo pipefail
build="$1"
shooter="$2"
artifacts="$build/test-artifacts/best_run"
work="$(mktemp -d)"
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null' EXIT
mkdir -p "$artifacts"

fail() {
    echo "FAIL: $*"
    [ -f "$work/game.out" ] && cat "$work/game.out"
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

# A run of the first pack stage: the cat walks right, then down, for a minute.
map="$build/pack/01_first_steps.png"
checksum="$(python3 -c 'import sys, zlib; print("%08x" % zlib.crc32(open(sys.argv[1], "rb").read() + open(sys.argv[2], "rb").read()))' \
    "$map" "${map%.png}.stage")"
runs="$XDG_DATA_HOME/vornash/runs"
mkdir -p "$runs"
printf 'VORNASH-REPLAY 2\nseed 12345\nstage %s %s\n30 0.0166667\n60 0.0166667 RIGHT\n300 0.0166667\n200 0.0166667 DOWN\n3000 0.0166667\n' \
    "$checksum" "$map" > "$runs/$checksum.replay"

shot() { "$shooter" "$wid" "$1" > /dev/null 2>&1; }
# Two pictures a moment apart: the same for a still screen, different for one that moves.
still() { shot "$work/a.png" && sleep 0.3 && shot "$work/b.png" && cmp -s "$work/a.png" "$work/b.png"; }
moving() { shot "$work/a.png" && sleep 0.3 && shot "$work/b.png" && ! cmp -s "$work/a.png" "$work/b.png"; }
list_as_before() { still && cmp -s "$work/a.png" "$artifacts/list.png"; }

cd "$build"
./vornash > "$work/game.out" 2>&1 &
pid=$!
find_game_window "$pid"
wait_for_first_frame "$work/game.out" "$pid"
xdotool windowfocus --sync "$wid" 2>/dev/null

# Each key acts when it goes down: it is held until the picture shows that
# the game has seen it, however slow the frames on a busy machine.
hold_until l "L did not open the stage list" still
cp "$work/a.png" "$artifacts/list.png"
hold_until w "W did not start the best run" moving
cp "$work/b.png" "$artifacts/watching.png"
hold_until p "P did not hold the run" still
cp "$work/a.png" "$artifacts/paused.png"
cmp -s "$artifacts/paused.png" "$artifacts/list.png" && fail "the list showed instead of the paused run"
hold_until p "P did not let the run go on" moving
xdotool keydown Tab; sleep 1; xdotool keyup Tab
hold_until BackSpace "Backspace did not bring the list back as it was" list_as_before
press_until_exit "$pid" Escape "the game did not end on Escape"
pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
echo "PASS: W watches the kept run; P holds it and lets it go; Backspace goes back to the list"
