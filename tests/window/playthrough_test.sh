#!/usr/bin/env bash
# Whole-game runs of the scripted player under Xvfb, checked through the
# summary line that vornash-replay prints at the end of a run.
#   playthrough_test.sh BUILD_DIR CASE
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
case_name="$2"
artifacts="$build/test-artifacts/playthrough/$case_name"
rm -rf "$artifacts"
mkdir -p "$artifacts"
cd "$build"

summary=""
run_replay() {
    local log="$artifacts/$case_name.log"
    ./vornash-replay "$@" > "$log" 2>/dev/null
    status=$?
    summary="$(grep '^frames=' "$log" | tail -n1)"
    [ -n "$summary" ] || fail "no summary line (status $status)"
    echo "$summary"
}

fail() {
    echo "FAIL: $*"
    exit 1
}

field() {
    tr ' ' '\n' <<< "$summary" | awk -F= -v k="$1" '$1 == k { print $2 }'
}

expect() {   # expect FIELD OP VALUE
    local v
    v="$(field "$1")"
    [ -n "$v" ] || fail "summary has no $1"
    awk -v a="$v" -v b="$3" "BEGIN { exit !(a $2 b) }" || fail "$1 = $v, expected $2 $3"
}

case "$case_name" in
    tutorial_then_stage_one)
        # PLAY TUTORIAL, win it, continue past the summary: STAGE 01 is shown.
        run_replay --bot tutorial --seed 11 --frame-time 0.1 --frames 4000 \
            --shot 4000:"$artifacts/stage_one_after_tutorial.png"
        expect screen_state == 2
        expect stage == 1
        [ "$status" -eq 0 ] || fail "exit status $status"
        ;;
    start_game)
        run_replay --bot start --seed 12 --frames 240 --shot 240:"$artifacts/start_game.png"
        expect screen_state == 2
        expect stage == 1
        expect cat == 1
        ;;
    exit)
        run_replay --bot exit --seed 13 --frames 2000
        [ "$status" -eq 0 ] || fail "exit status $status"
        expect screen_state == 0
        expect frames '<' 2000
        ;;
    replay_is_deterministic)
        # A recorded run replayed twice gives the same summary and pictures.
        run_replay --bot tutorial --seed 14 --frames 900 --record "$artifacts/recorded.replay"
        first="$summary"
        run_replay "$artifacts/recorded.replay" --shot 600:"$artifacts/replay_a.png" --shot 900:"$artifacts/replay_b.png"
        second="$summary"
        run_replay "$artifacts/recorded.replay" --shot 600:"$artifacts/replay_a2.png" --shot 900:"$artifacts/replay_b2.png"
        third="$summary"
        [ "$first" = "$second" ] || fail "recording and replay differ: $first / $second"
        [ "$second" = "$third" ] || fail "two replays differ: $second / $third"
        cmp -s "$artifacts/replay_a.png" "$artifacts/replay_a2.png" || fail "frame 600 differs between replays"
        cmp -s "$artifacts/replay_b.png" "$artifacts/replay_b2.png" || fail "frame 900 differs between replays"
        ;;
    committed_replay)
        # A replay kept in the repository still plays the same way: START GAME,
        # a walk, a meow and an attractor, then Escape on frame 221.
        run_replay "$here/../replays/start_game_walk_meow.replay" \
            --shot 215:"$artifacts/committed_replay.png"
        [ "$status" -eq 0 ] || fail "exit status $status"
        expect frames == 221
        expect screen_state == 2
        expect stage == 1
        expect drop == 1
        ;;
    pause_and_fast_forward)
        # START GAME, a walk, then a pause of 107 frames with keys held that
        # must do nothing, then a stretch at fast-forward. Without the paused
        # frames the same run must end in the same state and picture: a pause
        # neither moves the game nor takes from the random source.
        head='VORNASH-REPLAY 1\nseed 21\n1 0.0166666675 DOWN\n3 0.0166666675 Z\n200 0.0166666675 RIGHT\n'
        tail='100 0.0166666675 DOWN TAB\n60 0.0166666675\n'
        printf "${head}1 0.0166666675 P\n2 0.0166666675\n100 0.0166666675 RIGHT V\n2 0.0166666675\n3 0.0166666675 P\n${tail}" \
            > "$artifacts/paused.replay"
        printf "${head}3 0.0166666675\n${tail}" > "$artifacts/unpaused.replay"
        run_replay "$artifacts/paused.replay" --shot 210:"$artifacts/paused_a.png" --shot 300:"$artifacts/paused_b.png" \
            --shot 472:"$artifacts/paused_end.png"
        paused="${summary#* }"
        expect frames == 472
        run_replay "$artifacts/paused.replay" --shot 472:"$artifacts/paused_end2.png"
        [ "${summary#* }" = "$paused" ] || fail "two replays differ: $paused / ${summary#* }"
        run_replay "$artifacts/unpaused.replay" --shot 367:"$artifacts/unpaused_end.png"
        expect frames == 367
        [ "${summary#* }" = "$paused" ] || fail "the pause changed the game: $paused / ${summary#* }"
        cmp -s "$artifacts/paused_a.png" "$artifacts/paused_b.png" || fail "the paused picture moved"
        cmp -s "$artifacts/paused_end.png" "$artifacts/paused_end2.png" || fail "the last frame differs between replays"
        cmp -s "$artifacts/paused_end.png" "$artifacts/unpaused_end.png" || fail "the pause changed the last picture"
        ;;
    main_stage_twenty_minutes)
        # 20 minutes of game time at 12 steps a frame.
        # Either the stage is still being played, with people about and food in
        # the pumpkin, or the bot has won it and is back on the title.
        run_replay --bot start --seed 15 --frame-time 0.2 --frames 6000 --shot 6000:"$artifacts/main_stage_late.png"
        expect stage == 1
        expect outside_map == 0
        if [ "$(field screen_state)" = 0 ]; then
            echo "the bot won the main stage"
        else
            expect screen_state == 2
            expect person '>' 0
            expect food '>' 0
        fi
        ;;
    *)
        fail "unknown case $case_name"
        ;;
esac
echo "PASS: $case_name"
