#!/usr/bin/env bash
# The stage list in the game's window under Xvfb, driven by replays: L on the
# title opens the list (its picture is kept), Down and Z play its second
# entry, and the runner's summary line shows that stage being played.
#   stage_list_test.sh BUILD_DIR
set -uo pipefail
build="$1"
artifacts="$build/test-artifacts/stage_list"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"
cd "$build"

fail() {
    echo "FAIL: $*"
    exit 1
}

summary_of() { grep '^frames=' "$1" | tail -n1; }

# The title for a second, L, then the list; Down to the second entry and Z.
cat > "$work/list.replay" <<'REPLAY'
VORNASH-REPLAY 1
seed 21
60 0.0166667
2 0.0166667 L
40 0.0166667
REPLAY
{ cat "$work/list.replay"; printf '2 0.0166667 DOWN\n10 0.0166667\n3 0.0166667 Z\n200 0.0166667\n'; } > "$work/play.replay"

./vornash-replay "$work/list.replay" --shot 100:"$artifacts/list.png" > "$work/list.out" 2>&1 ||
    fail "the list run ended with status $?"
summary_of "$work/list.out" | grep -q ' screen_state=1 ' || fail "L did not open the list: $(summary_of "$work/list.out")"
[ -s "$artifacts/list.png" ] || fail "no picture of the list"

./vornash-replay "$work/play.replay" --shot 300:"$artifacts/played.png" > "$work/play.out" 2>&1 ||
    fail "the playing run ended with status $?"
played="$(summary_of "$work/play.out")"
grep -q ' screen_state=2 stage=2 ' <<< "$played" || fail "the entry was not played: $played"
grep -q ' cat=1 ' <<< "$played" || fail "no cat in the stage: $played"
echo "PASS: L opens the stage list; Down and Z play its second entry"
