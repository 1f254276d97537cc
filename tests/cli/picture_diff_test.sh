#!/bin/bash
# vornash-picture-diff tells a picture within a texel of its reference from
# a different one: the same picture passes even with --exact, another frame
# of the same replay fails, and one that is not a picture is refused.
#
#   picture_diff_test.sh BUILD_DIR SOURCE_DIR
set -u
diff_tool="$1/vornash-picture-diff"
pictures="$2/tests/data/bench_pictures/main_zoom_and_stalls"
work="$1/test-artifacts/picture-diff"
rm -rf "$work"
mkdir -p "$work"
failures=0
expect() { # STATUS WHY ARGS...
    local want=$1 why=$2
    shift 2
    "$diff_tool" "$@" > "$work/out" 2>&1
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "FAIL: $why: status $got, not $want: $(cat "$work/out")"
        failures=$((failures + 1))
    fi
}
expect 0 "a picture against itself" "$pictures/520.png" "$pictures/520.png"
expect 0 "a picture against itself, exactly" "$pictures/520.png" "$pictures/520.png" --exact
expect 1 "another frame (the view has moved)" "$pictures/520.png" "$pictures/640.png"
expect 1 "another frame, even allowing every pixel to differ" "$pictures/520.png" "$pictures/1250.png" --most 100
echo "not a picture" > "$work/text.png"
expect 2 "a file that is not a picture" "$pictures/520.png" "$work/text.png"
expect 2 "an option it does not know" "$pictures/520.png" "$pictures/520.png" --loose
[ "$("$diff_tool" --checksum "$pictures/520.png")" = "$(grep '^520 ' "$pictures/checksums.txt" | cut -d' ' -f2)" ] ||
    { echo "FAIL: the checksum of a kept picture is not the one kept beside it"; failures=$((failures + 1)); }
[ "$failures" = 0 ] && echo "PASS: vornash-picture-diff"
[ "$failures" = 0 ]
