#!/bin/bash
# Compares what a build of the game shows and ends with, playing the
# benchmark's replays, against a reference: another build, or the pictures
# play_replays.sh kept of one. The summaries must be the same byte for byte.
# At a fractional view at most 1 % of a picture's pixels may differ, each
# only towards the colours around it (vornash-picture-diff), as where a
# neighbouring texel is sampled. At a whole-pixel view the picture must be
# the same; where the game itself draws pictures at fractional places and
# sizes (the tentacles' discs) at most 0.01 % of its pixels may differ so.
#
#   tools/bench/compare_pictures.sh REFERENCE NEW_BUILD_DIR [OUT_DIR]
#
# REFERENCE is a build folder (it plays the replays too) or a folder of
# played replays (play_replays.sh), where a whole-pixel picture may be kept
# by its checksum alone, and must then be the very same. Exit status 0 when everything is within bounds.
set -u
reference=$(realpath "$1")
new=$(realpath "$2")
out=$(realpath -m "${3:-compare-pictures}")
here=$(dirname "$(realpath "$0")")
status=0
if [ -x "$reference/vornash-replay" ]; then
    "$here/play_replays.sh" "$reference" "$out/reference" || status=1
    reference="$out/reference"
fi
"$here/play_replays.sh" "$new" "$out/new" || status=1
count=0
for summary in "$reference"/*/summary.txt; do
    name=$(basename "$(dirname "$summary")")
    if ! cmp -s "$summary" "$out/new/$name/summary.txt"; then
        echo "$name: the summaries differ"
        status=1
    fi
    while read -r frame view; do
        count=$((count + 1))
        picture="$out/new/$name/$frame.png"
        if [ "$(grep -c "^$frame $view\$" "$out/new/$name/views.txt")" != 1 ]; then
            echo "$name: frame $frame was not shot at the reference's $view view"
            status=1
            continue
        fi
        if [ ! -f "$reference/$name/$frame.png" ]; then
            if [ "$view" != whole-pixel ] || ! grep -qx "$frame $("$new/vornash-picture-diff" --checksum "$picture")" \
                "$reference/$name/checksums.txt"; then
                echo "$name: frame $frame ($view view) is not the picture its reference checksum names"
                status=1
            fi
            continue
        fi
        most=1
        [ "$view" = whole-pixel ] && most=0.01
        if ! verdict=$("$new/vornash-picture-diff" "$reference/$name/$frame.png" "$picture" --most "$most"); then
            echo "$name: frame $frame ($view view): $verdict"
            status=1
        fi
    done < "$reference/$name/views.txt"
done
echo "$count pictures compared"
exit $status
