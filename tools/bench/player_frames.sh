#!/bin/bash
# The real game's frames as players without a graphics driver see them:
# software OpenGL on 2 and on 4 cores (LP_NUM_THREADS, and pinned with
# taskset to as many CPUs), at the output sizes players use: a 1024 window,
# and full screen at 1366x768, 1920x1080 and 2560x1440 (an Xvfb screen of
# that size). Each row times the title and the main stage, 9 s into play
# (vornash-bench --play), then the bare raylib program of the same window
# (vornash-bare) in the same X server. Last, the start-up to the first frame
# shown, of the game and of the replay runner, against the bare program's,
# which opens the same window and audio device, and against the bare
# program filling one small rectangle in its frame: under software OpenGL
# that first drawing alone costs the code compiled for it, which any
# program that draws pays.
#
#   tools/bench/player_frames.sh BUILD_DIR
#
# BENCH_CPUS lists the CPUs to pin to, the 2-core rows taking the first two
# of them (default: the machine's last four, which others tend to use less).
# On a shared machine compare the ratios to the bare frame, not the times.
set -u
script=$(realpath "$0")
own_display=$(dirname "$script")/../own_display.sh
build=$(realpath "$1")
cd "$build" || exit 2
if [ -z "${BENCH_CPUS:-}" ]; then
    last=$(($(nproc) - 1))
    BENCH_CPUS=$(seq -s, "$((last >= 3 ? last - 3 : 0))" "$last")
fi
IFS=, read -r -a cpus <<< "$BENCH_CPUS"

# CORES COMMAND...: the command on the first CORES of the CPUs.
pinned() {
    local cores=$1
    shift
    LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=$cores taskset -c "$(IFS=,; echo "${cpus[*]:0:$cores}")" "$@"
}

# The start-up to the first frame shown: from the program's launch until its
# first frame has been handed to the display, when the preloaded
# vornash-first-frame.so notes the time and ends the process (so that
# closing down is left out). The game itself, the replay runner's scripted
# start (what the tests start) and the bare program, alone and with its
# rectangle, run in turns in the X server this runs in, the game with a home
# folder of its own, so that it starts from the default settings as a first
# start does; then the game and the bare program again with Mesa's shader
# cache off, as at the very first start.
start_up() {
    # A start-up differs from the next by a few milliseconds on a shared
    # machine, as much as the game's lead over the bare program: the
    # medians need this many runs to hold still from one bench to the next.
    local runs=31 first_runs=5 cores name
    local home
    home=$(mktemp -d)
    milliseconds_to_first_frame() {
        local stamp start
        stamp=$(mktemp)
        start=$(date +%s%N)
        HOME=$home XDG_CONFIG_HOME= XDG_DATA_HOME= FIRST_FRAME_FILE=$stamp LD_PRELOAD=$build/vornash-first-frame.so \
            pinned "$cores" "$@" > /dev/null 2>&1
        awk -v s="$start" '{ printf "%.2f\n", ($1 - s) / 1e6 }' "$stamp"
        rm -f "$stamp"
    }
    median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    for cores in 2 4; do
        [ "$cores" -gt "${#cpus[@]}" ] && continue
        local -A times=()
        for _ in $(seq "$runs"); do
            times[game]+="$(milliseconds_to_first_frame ./vornash) "
            times[runner]+="$(milliseconds_to_first_frame ./vornash-replay --bot exit --frames 1) "
            times[bare]+="$(milliseconds_to_first_frame ./vornash-bare) "
            times[drawing]+="$(milliseconds_to_first_frame ./vornash-bare --one-rectangle) "
        done
        for name in game runner bare drawing; do
            times[$name]=$(tr ' ' '\n' <<< "${times[$name]}" | grep . | median)
        done
        awk -v g="${times[game]}" -v r="${times[runner]}" -v b="${times[bare]}" -v d="${times[drawing]}" -v c="$cores" -v n="$runs" 'BEGIN {
            printf "start-up to the first frame, %d cores: game %.1f ms (%.2f x bare), replay runner %.1f ms (%.2f x bare), bare %.1f ms, bare drawing one rectangle %.1f ms (%.2f x bare) (medians of %d runs)\n",
                   c, g, g / b, r, r / b, b, d, d / b, n }'
        # A player's very first start, before software OpenGL has cached the
        # code it compiles for each way of drawing the first frame uses.
        local -A first=()
        for _ in $(seq "$first_runs"); do
            first[game]+="$(MESA_SHADER_CACHE_DISABLE=true milliseconds_to_first_frame ./vornash) "
            first[bare]+="$(MESA_SHADER_CACHE_DISABLE=true milliseconds_to_first_frame ./vornash-bare) "
        done
        for name in game bare; do
            first[$name]=$(tr ' ' '\n' <<< "${first[$name]}" | grep . | median)
        done
        awk -v g="${first[game]}" -v b="${first[bare]}" -v n="$first_runs" 'BEGIN {
            printf "  with nothing cached, as at the first start: game %.1f ms (%.2f x bare), bare %.1f ms (medians of %d runs)\n",
                   g, g / b, b, n }'
    done
    rm -rf "$home"
}

if [ "${1:-}" != "" ] && [ "${2:-}" = --start-up ]; then
    start_up
    exit 0
fi

field() { sed -n "s/.*$1 \([0-9.]*\) ms.*/\1/p"; }
printf 'CPUs %s; frame times in ms, medians (95th percentiles)\n' "$BENCH_CPUS"
printf '%-34s %5s %15s %19s %8s %10s\n' output cores title "main stage" bare "main/bare"
for size in 1024x1024 1366x768 1920x1080 2560x1440; do
    mode=--fullscreen
    [ "$size" = 1024x1024 ] && mode=
    for cores in 2 4; do
        [ "$cores" -gt "${#cpus[@]}" ] && continue
        lines=$(pinned "$cores" "$own_display" "${size}x24" \
            sh -c "./vornash-bench --play $mode; ./vornash-bare --frames 200 $mode" 2>/dev/null)
        game=$(grep '^window.*title' <<< "$lines")
        bare=$(grep '^window.*bare' <<< "$lines")
        output=$(sed -n 's/^window \([^,:]*\).*picture \([0-9x]*\).*/\1, picture \2/p' <<< "$game")
        stage=$(field "main stage median" <<< "$game")
        bare_ms=$(field "bare median" <<< "$bare")
        printf '%-34s %5s %7s (%5s) %9s (%6s) %8s %9sx\n' "${output:-(no window)}" "$cores" \
            "$(field "title median" <<< "$game")" "$(field "title median [0-9.]* ms p95" <<< "$game")" \
            "$stage" "$(field "main stage median [0-9.]* ms p95" <<< "$game")" "$bare_ms" \
            "$(awk -v s="${stage:-0}" -v b="${bare_ms:-0}" 'BEGIN { if (b > 0) printf "%.1f", s / b }')"
    done
done
BENCH_CPUS=$BENCH_CPUS "$own_display" 1024x1024x24 "$script" "$build" --start-up
