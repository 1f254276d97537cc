#!/usr/bin/env bash
# An example custom stage played from the command line under Xvfb. The game
# opens straight on the stage and Escape ends it with status 0. The replay
# runner's scripted player plays it until people have come out of the doors;
# its recording replays to the same state, and is refused once the stage
# file has changed.
set -uo pipefail
game_dir="$1"
example="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out; do
        [ -f "$f" ] && { echo "--- $f ---"; cat "$f"; }
    done
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

cd "$game_dir"

# The game itself.
./vornash --stage "$example" > "$work/game.out" 2>&1 &
pid=$!
find_game_window "$pid"
wait_for_first_frame "$work/game.out" "$pid"
xdotool windowfocus --sync "$wid" 2>/dev/null
press_until_exit "$pid" Escape "the game did not end on Escape"
pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
grep -q "$example" "$work/game.out" && fail "the game complained about the stage"

# Ten seconds of play by the scripted player, recorded.
summary() { grep -E '^frames=' "$1" | tail -n1; }
./vornash-replay --bot exit --stage "$example" --seed 7 --frames 600 --record "$work/run.replay" \
    > "$work/bot.out" 2>&1 || fail "the scripted run ended with status $?"
played="$(summary "$work/bot.out")"
grep -q ' stage=2 ' <<< "$played" || fail "not on the custom stage: $played"
people="$(sed -E 's/.* person=([0-9]+).*/\1/' <<< "$played")"
[ "$people" -gt 0 ] || fail "nobody came out of the doors: $played"
grep -q ' outside_map=0' <<< "$played" || fail "walkers left the map: $played"
grep -q ' cat=1 ' <<< "$played" || fail "the cat is not in the stage: $played"
grep -qE "^stage [0-9a-f]{8} $example\$" "$work/run.replay" || fail "the recording does not name the stage"

./vornash-replay "$work/run.replay" > "$work/replay.out" 2>&1 || fail "the replay ended with status $?"
[ "$(summary "$work/replay.out")" = "$played" ] || fail "the replay drifted: $(summary "$work/replay.out")"

# The same replay against a stage whose file has changed.
cp "$example" "$work/changed.png"
{ cat "${example%.png}.stage" 2>/dev/null; echo "bomb_crowd 4"; } > "$work/changed.stage"
./vornash-replay "$work/run.replay" --stage "$work/changed.png" > "$work/changed.out" 2>&1
status=$?
[ "$status" -eq 2 ] || fail "a changed stage replayed with status $status"
grep -q "would not replay the same" "$work/changed.out" || fail "no word of the changed stage"

echo "PASS: the stage opens from the command line and ends on Escape; $people people came out in 600 frames; the recording replays exactly and is refused on a changed stage"
