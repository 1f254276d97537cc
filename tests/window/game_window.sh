# What the window tests share: finding the game's window, holding a key long
# enough for the game to see it, and waiting for the game to end. Source it
# after defining fail(); every function here ends the test through it.

# Sets wid to the game's window, waiting up to twenty seconds; with a PID, fails
# as soon as that process has ended instead.
find_game_window() {   # find_game_window [PID]
    wid=""
    for _ in $(seq 1 200); do
        wid="$(xdotool search --name '^QT-417 - VORNASH$' 2>/dev/null | head -n1)"
        [ -n "$wid" ] && return
        [ -n "${1:-}" ] && ! kill -0 "$1" 2>/dev/null && fail "the game ended before its window opened"
        sleep 0.1
    done
    fail "no window titled \"QT-417 - VORNASH\""
}

# The game reads keys once a frame: a key is held for a few frames.
press() {   # press KEY
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
}

# Presses KEY until PID ends, five times at most, four seconds apart, then
# sets status to its exit status; fails with WHAT if it is still running.
# On a busy machine one frame can outlast a press, which the game then
# never sees.
press_until_exit() {   # press_until_exit PID KEY WHAT
    for _ in 1 2 3 4 5; do
        press "$2"
        for _ in $(seq 1 40); do
            kill -0 "$1" 2>/dev/null || break 2
            sleep 0.1
        done
    done
    wait_for_exit "$1" "$3" 1
}

# Waits for PID to end, up to SECONDS (ten unless given), and sets status to
# its exit status; fails with WHAT if it is still running then.
wait_for_exit() {   # wait_for_exit PID WHAT [SECONDS]
    for _ in $(seq 1 $(( ${3:-10} * 10 ))); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "$2"
    wait "$1"
    status=$?
}
