#!/usr/bin/env bash
# However a run ends, what was played is kept: the window killed from outside
# (as xkill does) or destroyed by another program (as `xdotool windowclose`
# does) ends the game and the replay runner with status 0 and no X errors,
# and a recording, even of a run killed with SIGKILL, holds every frame up to
# a second before the end and replays exactly like the run it recorded.
#   run_endings_test.sh BUILD_DIR CASE
set -uo pipefail
build="$1"
case_name="$2"
artifacts="$build/test-artifacts/run_endings/$case_name"
rm -rf "$artifacts"
mkdir -p "$artifacts"
cd "$build"
pid=""
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null' EXIT

fail() {
    echo "FAIL: $*"
    for log in "$artifacts"/*.log; do
        [ -f "$log" ] && { echo "--- $(basename "$log") ---"; grep -v '^ALSA lib' "$log" | tail -n 20; }
    done
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

summary_of() { grep '^frames=' "$1" | tail -n1; }
frames_of() { sed 's/^frames=\([0-9]*\).*/\1/' <<< "$1"; }

# True once a recording holds FRAMES frames: the counts of its frame lines.
recorded_at_least() {   # recorded_at_least FRAMES RECORDING
    [ "$(awk '$1 ~ /^[0-9]+$/ { n += $1 } END { print n + 0 }' "$2" 2>/dev/null)" -ge "$1" ]
}

# The recording replays to the same summary as the bot playing exactly as
# many frames with the same seed.
expect_recording_replays() {   # RECORDING SEED AT_LEAST
    ./vornash-replay "$1" > "$artifacts/replayed.log" 2>/dev/null || fail "the recording does not replay"
    local replayed frames
    replayed="$(summary_of "$artifacts/replayed.log")"
    frames="$(frames_of "$replayed")"
    [ "$frames" -ge "$3" ] || fail "the recording holds $frames frames, fewer than the $3 played"
    ./vornash-replay --bot start --seed "$2" --frames "$frames" > "$artifacts/again.log" 2>/dev/null
    [ "$replayed" = "$(summary_of "$artifacts/again.log")" ] ||
        fail "the recording replays as \"$replayed\", the run was \"$(summary_of "$artifacts/again.log")\""
    echo "recording of $frames frames replays exactly"
}

# Ends the window from outside the way the case names: killed or destroyed.
end_window() {   # end_window kill|close
    xdotool "window$1" "$wid"
    wait_for_exit "$pid" "the run did not end"
    pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
    grep -q 'X connection\|X Error' "$artifacts"/*.log && fail "X errors: $(grep -h 'X connection\|X Error' "$artifacts"/*.log)"
}

# The game, once it draws its frames.
game_window() {   # game_window kill|close
    ./vornash > "$artifacts/game.log" 2>&1 &
    pid=$!
    find_game_window "$pid"
    wait_for_first_frame "$artifacts/game.log" "$pid"
    end_window "$1"
}

# The replay runner's bot, recorded, once frame 120 has been drawn.
runner_window() {   # runner_window kill|close SEED
    ./vornash-replay --bot start --seed "$2" --record "$artifacts/run.replay" --shot 120:"$artifacts/120.png" \
        > "$artifacts/run.log" 2>&1 &
    pid=$!
    find_game_window "$pid"
    wait_for_file "$artifacts/120.png" "$pid"
    end_window "$1"
    local played
    played="$(summary_of "$artifacts/run.log")"
    [ -n "$played" ] || fail "no summary line"
    expect_recording_replays "$artifacts/run.replay" "$2" "$(frames_of "$played")"
}

case "$case_name" in
    game_window_killed) game_window kill ;;
    game_window_destroyed) game_window close ;;
    runner_window_killed) runner_window kill 21 ;;
    runner_window_destroyed) runner_window close 23 ;;
    runner_sigkill)
        # Once the recording holds frame 120 the process is killed.
        ./vornash-replay --bot start --seed 22 --record "$artifacts/run.replay" > "$artifacts/run.log" 2>&1 &
        pid=$!
        wait_until "the recording never reached frame 120" \
            while_running "$pid" "the run ended before frame 120" recorded_at_least 120 "$artifacts/run.replay"
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        pid=""
        expect_recording_replays "$artifacts/run.replay" 22 120
        ;;
    *)
        fail "unknown case $case_name"
        ;;
esac
echo "PASS: $case_name"
