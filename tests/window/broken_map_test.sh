#!/usr/bin/env bash
# The main stage's map file damaged in a copy of the game's data: cut short,
# a folder or a pipe in its place, the game (the replay runner's bot, which
# plays the real start-up and screens) starts anyway, names the file once on
# standard output, shows the notice on the title and over the stage, and
# plays the stage empty. Without the file at all the data is not whole and
# the game refuses it, naming the file. The whole data, for comparison,
# gives neither message.
#   broken_map_test.sh BUILD_DIR CASE VIEW_CHECK
set -uo pipefail
build="$1"
case_name="$2"
view_check="$3"
artifacts="$build/test-artifacts/broken_map/$case_name"
rm -rf "$artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- output ---"
    grep -v '^ALSA lib' "$artifacts/run.log"
    exit 1
}

mkdir "$work/data"
cp -r "$build/gfx" "$build/shaders" "$build/sfx" "$work/data/"
map="$work/data/gfx/map_1.png"
case "$case_name" in
    whole) ;;
    cut) head -c "$(( $(stat -c %s "$map") / 2 ))" "$build/gfx/map_1.png" > "$map" ;;
    folder) rm "$map" && mkdir "$map" ;;
    pipe) rm "$map" && mkfifo "$map" ;;
    missing) rm "$map" ;;
    *) fail "unknown case $case_name" ;;
esac

# Without its data beside it, the runner has only the damaged copy to use.
mkdir "$work/bin"
cp "$build/vornash-replay" "$work/bin/"

# Frame 30 is the title; by frame 290 the bot has chosen START GAME and the
# stage is on. A pipe that were opened would hold the run forever.
VORNASH_DATA="$work/data" timeout -k 5 300 "$work/bin/vornash-replay" --bot start --seed 5 --frames 300 \
    --shot 30:"$artifacts/title.png" --shot 290:"$artifacts/stage.png" > "$artifacts/run.log" 2>&1
status=$?
[ "$status" -ne 124 ] || fail "the run did not end"
reports="$(grep -c "^Map not loaded: $map cannot be read" "$artifacts/run.log")"
summary="$(grep '^frames=' "$artifacts/run.log" | tail -n1)"

case "$case_name" in
    missing)
        [ "$status" -eq 1 ] || fail "data without gfx/map_1.png was taken: status $status"
        grep -q "^vornash: no game data .* found in $work/data/ (without gfx/map_1.png), $work/bin/" \
            "$artifacts/run.log" ||
            fail "the refusal does not name gfx/map_1.png"
        ;;
    whole)
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$reports" -eq 0 ] || fail "a whole map was reported"
        grep -q ' stage=1 .* building=[1-9]' <<< "$summary" || fail "the main stage has no buildings: $summary"
        for shot in title stage; do
            "$view_check" notice "$artifacts/$shot.png" 0 || fail "a notice on the $shot"
        done
        ;;
    *)
        [ "$status" -eq 0 ] || fail "exit status $status"
        [ "$reports" -eq 1 ] || fail "the map was reported $reports times on standard output"
        grep -q ' stage=1 .* building=0 ' <<< "$summary" || fail "not the empty main stage: $summary"
        for shot in title stage; do
            "$view_check" notice "$artifacts/$shot.png" 1 || fail "no notice on the $shot"
        done
        ;;
esac
echo "PASS: $case_name"
