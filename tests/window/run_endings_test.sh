#!/usr/bin/env bash
# However a run ends, what was played is kept: the window killed from outside
# (as xkill does) ends the game and the replay runner with status 0, and a
# recording, even of a run killed with SIGKILL, holds every frame up to a
# second before the end and replays exactly like the run it recorded.
#   run_endings_test.sh BUILD_DIR CASE
set -uo pipefail
build="$1"
case_name="$2"
artifacts="$build/test-artifacts/run_endings"
mkdir -p "$artifacts"
cd "$build"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

wait_for_file() {
    for _ in $(seq 1 600); do
        [ -s "$1" ] && return
        kill -0 "$pid" 2>/dev/null || fail "the run ended before $1 was written"
        sleep 0.1
    done
    fail "$1 never appeared"
}

summary_of() { grep '^frames=' "$1" | tail -n1; }

# The recording replays to the same summary as the bot playing exactly as
# many frames with the same seed.
expect_recording_replays() {   # RECORDING SEED AT_LEAST
    ./vornash-replay "$1" > "$artifacts/replayed.log" 2>/dev/null || fail "the recording does not replay"
    local replayed frames
    replayed="$(summary_of "$artifacts/replayed.log")"
    frames="$(sed 's/^frames=\([0-9]*\).*/\1/' <<< "$replayed")"
    [ "$frames" -ge "$3" ] || fail "the recording holds $frames frames, fewer than the $3 played"
    ./vornash-replay --bot start --seed "$2" --frames "$frames" > "$artifacts/again.log" 2>/dev/null
    [ "$replayed" = "$(summary_of "$artifacts/again.log")" ] ||
        fail "the recording replays as \"$replayed\", the run was \"$(summary_of "$artifacts/again.log")\""
    echo "recording of $frames frames replays exactly"
}

recording="$artifacts/$case_name.replay"
shot="$artifacts/$case_name.png"
rm -f "$recording" "$shot"
case "$case_name" in
    game_window_killed)
        ./vornash > "$artifacts/game.log" 2>&1 &
        pid=$!
        find_game_window "$pid"
        sleep 1
        xdotool windowkill "$wid"
        wait_for_exit "$pid" "the run did not end"
        pid=""
        [ "$status" -eq 0 ] || fail "exit status $status"
        grep -q 'X connection' "$artifacts/game.log" && fail "X errors: $(grep 'X connection' "$artifacts/game.log")"
        ;;
    runner_window_killed)
        ./vornash-replay --bot start --seed 21 --record "$recording" --shot 120:"$shot" \
            > "$artifacts/run.log" 2>&1 &
        pid=$!
        find_game_window "$pid"
        wait_for_file "$shot"
        xdotool windowkill "$wid"
        wait_for_exit "$pid" "the run did not end"
        pid=""
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ -n "$(summary_of "$artifacts/run.log")" ] || fail "no summary line"
        played="$(sed 's/^frames=\([0-9]*\).*/\1/' <<< "$(summary_of "$artifacts/run.log")")"
        expect_recording_replays "$recording" 21 "$played"
        ;;
    runner_sigkill)
        # Frame 120 has been drawn; two seconds later the process is killed.
        ./vornash-replay --bot start --seed 22 --record "$recording" --shot 120:"$shot" \
            > "$artifacts/run.log" 2>&1 &
        pid=$!
        wait_for_file "$shot"
        sleep 2
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        pid=""
        expect_recording_replays "$recording" 22 120
        ;;
    *)
        fail "unknown case $case_name"
        ;;
esac
echo "PASS: $case_name"
