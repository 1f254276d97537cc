#!/bin/bash
# Makes the reference window.bench_pictures compares with
# (tests/data/bench_pictures unless OUT_DIR is given): plays the benchmark's
# replays through a build of the commit before a change to what is drawn
# (OLD) and through a build with it (NEW), and keeps OLD's summaries, views
# and checksums, its pictures at fractional views in full, and in full too
# those at whole-pixel views that NEW draws otherwise (where the game itself
# places pictures between pixels, such as the tentacles' discs); the others
# stand by their checksums. Then compares NEW with what it kept.
#
#   tools/bench/keep_reference_pictures.sh OLD_BUILD NEW_BUILD [OUT_DIR]
set -u
here=$(dirname "$(realpath "$0")")
old=$(realpath "$1")
new=$(realpath "$2")
out=$(realpath -m "${3:-$here/../../tests/data/bench_pictures}")
played=$(mktemp -d)
trap 'rm -rf "$played"' EXIT
"$here/play_replays.sh" "$old" "$played/old" || exit 1
"$here/play_replays.sh" "$new" "$played/new" || exit 1
rm -rf "$out"
for dir in "$played/old"/*/; do
    name=$(basename "$dir")
    mkdir -p "$out/$name"
    cp "$dir/summary.txt" "$dir/views.txt" "$dir/checksums.txt" "$out/$name/"
    while read -r frame view; do
        if [ "$view" = fractional ] ||
            ! grep -qx "$(grep "^$frame " "$dir/checksums.txt")" "$played/new/$name/checksums.txt"; then
            cp "$dir/$frame.png" "$out/$name/"
        fi
    done < "$dir/views.txt"
done
echo "kept in $out ($(du -sh "$out" | cut -f1))"
"$here/compare_pictures.sh" "$out" "$new" "$played/compare"
