#!/usr/bin/env bash
# The replay runner refuses bad arguments and files it cannot play or write
# with a message and status 2, before any window opens (this test has no
# display).
#   runner_refusals_test.sh BUILD_DIR
set -uo pipefail
runner="$1/vornash-replay"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
failures=0

printf 'VORNASH-REPLAY 1\nseed 1\n100000000 0.016\n' > "$work/asks_too_much.replay"
printf 'VORNASH-REPLAY 1\nseed 1\n' > "$work/huge.replay"
truncate -s 67108865 "$work/huge.replay"
mkdir "$work/folder.replay"

expect_refusal() {   # MESSAGE ARGS...
    local message="$1"
    shift
    "$runner" "$@" > "$work/out" 2> "$work/err"
    local status=$?
    if [ "$status" -ne 2 ] || ! grep -qF -- "$message" "$work/err"; then
        echo "FAIL: vornash-replay $*: status $status, said: $(head -n1 "$work/err")"
        failures=$((failures + 1))
    fi
}

expect_refusal '--seed takes a whole number' --bot start --seed abc
expect_refusal '--frames takes a whole number of frames from 1 up, not "abc"' --bot start --frames abc
expect_refusal 'not "-5"' --bot start --frames -5
expect_refusal 'unknown option "--speed"' --bot start --speed 2
expect_refusal 'usage: vornash-replay' --bot start --speed 2
expect_refusal 'folder.replay: is a folder, not a replay file' "$work/folder.replay"
expect_refusal '/dev/zero: is not a regular file' /dev/zero
expect_refusal 'huge.replay: is larger than 67108864 bytes' "$work/huge.replay"
expect_refusal 'asks_too_much.replay: line 3: more than 8388608 frames in all' "$work/asks_too_much.replay"
expect_refusal 'missing.replay: cannot be read: No such file or directory' "$work/missing.replay"
expect_refusal "cannot write $work/no/folder/bot.replay: No such file or directory" \
    --bot start --record "$work/no/folder/bot.replay"
expect_refusal 'cannot write /dev/full: No space left on device' --record /dev/full

[ "$failures" -eq 0 ] || exit 1
echo "PASS: every bad argument and file refused with status 2"
