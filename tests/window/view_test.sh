#!/usr/bin/env bash
# Plays the title, the first frames of the tutorial and of the main stage
# through replays, keeps their pictures in test-artifacts/ and checks them.
#   view_test.sh BUILD_DIR CHECKER
set -uo pipefail
build="$1"
checker="$2"
shots="$build/test-artifacts/view"
mkdir -p "$shots"
rm -f "$shots"/*.png
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$build"

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# Menu entry, then Z pressed and released: the confirm is taken after frame
# 14, the title stays 41 frames more and the stage's first frame is 56. The
# cat stands still until frame 100, then walks left for 25 steps.
write_replay() {
    local entry_keys="$1"
    {
        echo "VORNASH-REPLAY 1"
        echo "seed 7"
        echo "4 0.0166667"
        echo "3 0.0166667 $entry_keys"
        echo "3 0.0166667"
        echo "3 0.0166667 Z"
        echo "86 0.0166667"
        echo "25 0.0166667 LEFT"
        echo "15 0.0166667"
    } > "$2"
}

run_stage() {
    local name="$1" entry_keys="$2" stage="$3"
    write_replay "$entry_keys" "$work/$name.replay"
    local summary
    summary="$(./vornash-replay "$work/$name.replay" --shot 30:"$shots/title-$name.png" \
        --shot 56:"$shots/$name-first.png" --shot 100:"$shots/$name-start.png" \
        --shot 135:"$shots/$name-moved.png" 2>/dev/null | tail -n1)"
    echo "$name: $summary"
    grep -q "screen_state=2 stage=$stage " <<< "$summary" || fail "$name: stage $stage is not being played"
    "$checker" stage "$shots/$name-first.png" "$shots/$name-start.png" "$shots/$name-moved.png" \
        || fail "$name pictures"
}

# No entry key for the tutorial: LEFT does nothing on the title.
run_stage stage0 LEFT 0
run_stage stage1 DOWN 1
"$checker" title "$shots/title-stage0.png" 0 || fail "title picture, PLAY TUTORIAL chosen"
"$checker" title "$shots/title-stage1.png" 1 || fail "title picture, START GAME chosen"

[ "$status" -eq 0 ] && echo "PASS: title, tutorial and main stage pictures in $shots"
exit "$status"
