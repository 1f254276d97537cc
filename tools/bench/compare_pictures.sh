#!/bin/bash
# Plays the same replays through two builds of the game and compares what
# they end with and what they show, byte for byte: a faster draw or step
# must give the very same pictures and state as the code it replaces.
#
#   tools/bench/compare_pictures.sh OLD_BUILD_DIR NEW_BUILD_DIR [OUT_DIR]
#
# The replays (tools/bench/replays/) play the main stage and the tutorial at
# zoom 1, zoomed far out and zoomed in, with stalls and slow frames that run
# many steps at once. Exit status 0 when every summary and picture matches.
set -u
old=$(realpath "$1")
new=$(realpath "$2")
out=$(realpath -m "${3:-compare-pictures}")
replays=$(dirname "$(realpath "$0")")/replays
frames="50 120 200 300 420 520 640 760 900 1000 1100 1250 1500 1700"
status=0
for replay in "$replays"/*.replay; do
    name=$(basename "$replay" .replay)
    for side in old new; do
        dir=$old
        [ "$side" = new ] && dir=$new
        mkdir -p "$out/$name/$side"
        shots=()
        for f in $frames; do shots+=(--shot "$f:$out/$name/$side/$f.png"); done
        (cd "$dir" && LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1024x1024x24" \
            ./vornash-replay "$replay" "${shots[@]}" 2>/dev/null | grep '^frames=' > "$out/$name/$side/summary.txt")
    done
    if ! cmp -s "$out/$name/old/summary.txt" "$out/$name/new/summary.txt"; then
        echo "$name: the summaries differ"
        status=1
    fi
    count=0
    for picture in "$out/$name/old/"*.png; do
        count=$((count + 1))
        if ! cmp -s "$picture" "$out/$name/new/$(basename "$picture")"; then
            echo "$name: frame $(basename "$picture" .png) differs"
            status=1
        fi
    done
    echo "$name: $count pictures compared"
done
exit $status
