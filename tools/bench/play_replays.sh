#!/bin/bash
# Plays the benchmark's replays (tools/bench/replays/) through one build of
# the game under Xvfb with software OpenGL and keeps what they show and end
# with: OUT/NAME/FRAME.png for each shot, OUT/NAME/summary.txt (the summary
# line), OUT/NAME/views.txt (each shot's frame and view: whole-pixel or
# fractional, as vornash-replay names them) and OUT/NAME/checksums.txt (each
# shot's frame and the checksum of its colours).
#
#   tools/bench/play_replays.sh BUILD_DIR OUT_DIR
#
# The replays play the main stage and the tutorial at zoom 1, zoomed far out
# and zoomed in, with stalls and slow frames that run many steps at once.
# Each begins on the title, whose first frame is shot too: it is drawn
# before the rest of the catalogue has been loaded.
set -u
build=$(realpath "$1")
out=$(realpath -m "$2")
replays=$(dirname "$(realpath "$0")")/replays
own_display=$(dirname "$(realpath "$0")")/../own_display.sh
frames="1 50 120 200 300 420 520 640 760 900 1000 1100 1250 1500 1700"
status=0
for replay in "$replays"/*.replay; do
    name=$(basename "$replay" .replay)
    mkdir -p "$out/$name"
    shots=()
    for f in $frames; do shots+=(--shot "$f:$out/$name/$f.png"); done
    (cd "$build" && LIBGL_ALWAYS_SOFTWARE=1 "$own_display" 1024x1024x24 \
        ./vornash-replay "$replay" "${shots[@]}" > "$out/$name/run.out" 2> "$out/$name/run.err")
    grep '^frames=' "$out/$name/run.out" > "$out/$name/summary.txt" || { echo "$name: no summary"; status=1; }
    sed -n 's/^vornash-replay: shot of frame \([0-9]*\) at a \([a-z-]*\) view$/\1 \2/p' "$out/$name/run.err" \
        > "$out/$name/views.txt"
    rm -f "$out/$name/run.out" "$out/$name/run.err"
    for picture in "$out/$name"/*.png; do
        echo "$(basename "$picture" .png) $("$build/vornash-picture-diff" --checksum "$picture")"
    done | sort -n > "$out/$name/checksums.txt"
done
exit $status
