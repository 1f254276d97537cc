# What the window tests share: finding the game's window, waiting for what the
# game shows or writes, holding a key long enough for the game to see it, and
# waiting for the game to end. Source it after defining fail(); every function
# here ends the test through it.
#
# On a busy machine every step of the game can take many times as long as
# usual, so nothing here waits a fixed time for the game: each wait is for
# something to see (a window, a line of output, a file, a picture), and its
# limit only keeps a test that can never pass from hanging.
WAIT_LIMIT=300

# The X server's windows with their names and places, or why it cannot be
# asked: what a failed wait saw on the screen.
x_windows() { xwininfo -root -tree 2>&1 | head -n 40; }

# Waits until COMMAND... succeeds; fails with WHAT at the limit.
wait_until() {   # wait_until WHAT COMMAND...
    local what="$1" deadline=$(( SECONDS + WAIT_LIMIT ))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "$what"$'\n'"--- the X server's windows ---"$'\n'"$(x_windows)"
        sleep 0.1
    done
}

# True when COMMAND... succeeds; fails with WHAT once PID has ended, so a
# wait for a process's work ends with the process.
while_running() {   # while_running PID WHAT COMMAND...
    local pid="$1" what="$2"
    shift 2
    "$@" && return
    kill -0 "$pid" 2>/dev/null && return 1
    "$@" || fail "$what"
}

game_window_shown() {
    wid="$(xdotool search --onlyvisible --name '^QT-417 - VORNASH$' 2>/dev/null | head -n1)"
    [ -n "$wid" ]
}

# Sets wid to the game's window once one is mapped. With a PID, fails as soon
# as that process has ended instead.
find_game_window() {   # find_game_window [PID]
    local what="no window titled \"QT-417 - VORNASH\""
    if [ -n "${1:-}" ]; then
        wait_until "$what" while_running "$1" "the game ended before its window opened" game_window_shown
    else
        wait_until "$what" game_window_shown
    fi
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Starts openbox, its output to LOG, and waits until it manages the screen;
# sets wm_pid.
start_window_manager() {   # start_window_manager [LOG]
    openbox > "${1:-/dev/null}" 2>&1 &
    wm_pid=$!
    wait_until "openbox did not start" window_manager_running
}

# Waits until FILE has a line matching PATTERN (grep -E) while PID runs.
wait_for_line() {   # wait_for_line FILE PATTERN PID
    wait_until "$1 never said \"$2\"" while_running "$3" "the run ended before $1 said \"$2\"" grep -qE "$2" "$1"
}

# The game prints its gamepad lines once everything is loaded, just before
# its first frame: from then on it reads keys.
wait_for_first_frame() {   # wait_for_first_frame OUTPUT PID
    wait_for_line "$1" '^Axis count' "$2"
}

# Waits until FILE exists and is not empty, while PID runs if one is given.
wait_for_file() {   # wait_for_file FILE [PID]
    if [ -n "${2:-}" ]; then
        wait_until "$1 never appeared" while_running "$2" "the run ended before $1 was written" test -s "$1"
    else
        wait_until "$1 never appeared" test -s "$1"
    fi
}

# The game reads keys once a frame: a key is held for a few frames.
press() {   # press KEY
    xdotool keydown "$1"
    sleep 0.15
    xdotool keyup "$1"
}

# Holds KEY down until COMMAND succeeds (what the game shows or writes once it
# has seen the key), then lets it go; fails with WHAT if it never does. A key
# held down is seen however long the game's frames take, where a short press
# can fall between two of them. Only for keys that act once when pressed:
# the server's key repeat is switched off first.
hold_until() {   # hold_until KEY WHAT COMMAND...
    local key="$1" what="$2"
    shift 2
    xset r off 2>/dev/null
    xdotool keydown "$key"
    wait_until "$what" "$@"
    xdotool keyup "$key"
}

# True once CAPTURE... NOW saves a picture other than BEFORE.
frame_changed() {   # frame_changed BEFORE NOW CAPTURE...
    local before="$1" now="$2"
    shift 2
    "$@" "$now" > /dev/null 2>&1 && ! cmp -s "$before" "$now"
}

# Holds KEY until a new frame shows: the game has then read it down however
# slow its frames are, where a short press can fall between two of them.
# For screens that change every frame; CAPTURE... FILE saves what is shown,
# into FOLDER.
hold_for_a_frame() {   # hold_for_a_frame KEY FOLDER CAPTURE...
    local key="$1" before="$2/before-$1.png" now="$2/now-$1.png"
    shift 2
    wait_until "no picture to press $key on" "$@" "$before"
    hold_until "$key" "no new frame while $key was held" frame_changed "$before" "$now" "$@"
}

# Seconds a press is given to show before it counts as unseen.
PRESS_GRACE=5

# Presses KEY until COMMAND succeeds; fails with WHAT at the limit. For keys
# that act when let go, which holding cannot prove seen: the key is pressed
# again only while COMMAND still fails several seconds after a press, which
# means that one frame outlasted the press and the game never saw it.
press_until() {   # press_until KEY WHAT COMMAND...
    local key="$1" what="$2" deadline=$(( SECONDS + WAIT_LIMIT )) given
    shift 2
    while [ "$SECONDS" -lt "$deadline" ]; do
        press "$key"
        given=$(( SECONDS + PRESS_GRACE ))
        while [ "$SECONDS" -lt "$given" ]; do
            "$@" && return
            sleep 0.1
        done
    done
    fail "$what"
}

process_ended() { ! kill -0 "$1" 2>/dev/null; }

# Presses KEY until PID ends, then sets status to its exit status; fails with
# WHAT if it is still running at the limit.
press_until_exit() {   # press_until_exit PID KEY WHAT
    press_until "$2" "$3" process_ended "$1"
    wait_for_exit "$1" "$3"
}

# Waits for PID to end and sets status to its exit status; fails with WHAT if
# it is still running at the limit.
wait_for_exit() {   # wait_for_exit PID WHAT
    wait_until "$2" process_ended "$1"
    wait "$1"
    status=$?
}
