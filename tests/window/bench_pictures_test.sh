#!/bin/bash
# The benchmark's replays played through this build against what the game
# showed and ended with before its frame was made cheaper
# (tests/data/bench_pictures, kept by tools/bench/keep_reference_pictures.sh):
# the summaries the same byte for byte, the pictures the same at whole-pixel
# views and within a texel's tolerance at fractional ones
# (tools/bench/compare_pictures.sh). A change meant to alter what is drawn
# keeps a new reference with keep_reference_pictures.sh, from a build of the
# commit before it.
#
#   bench_pictures_test.sh BUILD_DIR SOURCE_DIR
set -u
build=$1
source=$2
out="$build/test-artifacts/bench-pictures"
rm -rf "$out"
if "$source/tools/bench/compare_pictures.sh" "$source/tests/data/bench_pictures" "$build" "$out"; then
    echo "PASS: the bench replays end the same and show the same pictures within a texel"
else
    echo "FAIL: see above; the pictures played are in $out/new. If the change is meant to alter what is drawn,"
    echo "keep a new reference: tools/bench/keep_reference_pictures.sh BUILD_OF_THE_COMMIT_BEFORE $build"
    exit 1
fi
