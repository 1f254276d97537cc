#!/usr/bin/env bash
# The real game from a copy of its assets with files of every kind damaged
# (see tests/assets/damage_assets.cpp): with an audio device open (ALSA's null
# device), a replay moves in the menu, confirms PLAY TUTORIAL, meows, drops an
# attractor and walks; every damaged sound, picture, font, shader and map must
# load as missing and the run must end normally.
#   damaged_assets_test.sh BUILD_DIR DAMAGE_ASSETS ASSETS_DIR
set -uo pipefail
build="$1"
damage="$2"
assets="$3"
artifacts="$build/test-artifacts/damaged_assets"
rm -rf "$artifacts"
mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    echo "--- game output ---"
    grep -v '^ALSA lib' "$artifacts/run.log"
    exit 1
}

"$damage" "$assets" "$work/game" || { echo "FAIL: could not damage a copy of the assets"; exit 1; }
mkdir -p "$work/home"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$work/home/.asoundrc"
cat > "$work/run.replay" <<'REPLAY'
VORNASH-REPLAY 1
seed 18
30 0.0166666675
3 0.0166666675 DOWN
10 0.0166666675
3 0.0166666675 UP
10 0.0166666675
3 0.0166666675 Z
120 0.0166666675
3 0.0166666675 V
40 0.0166666675 RIGHT
3 0.0166666675 Z
160 0.0166666675 DOWN
3 0.0166666675 V
60 0.0166666675
REPLAY

cd "$work/game"
HOME="$work/home" "$build/vornash-replay" "$work/run.replay" --shot 400:"$artifacts/tutorial.png" \
    > "$artifacts/run.log" 2>&1
status=$?
grep -q 'AUDIO: Failed to initialize' "$artifacts/run.log" && fail "no audio device: the sounds were never played"
[ "$status" -eq 0 ] || fail "exit status $status"
grep -q '^frames=448 ' "$artifacts/run.log" || fail "the replay did not run to its end"
grep -q 'screen_state=2 ' "$artifacts/run.log" || fail "the tutorial was not reached"
echo "PASS: every damaged asset loaded as missing and the game played on"
