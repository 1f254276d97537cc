#!/usr/bin/env bash
# The game as a player meets it on a desktop. Runs under Xvfb (a 1366 x 768
# laptop screen for the window-manager cases) with openbox where a case needs
# a window manager.
#   desktop_test.sh SOURCE_DIR BUILD_DIR SCREEN_CHECK CASE
set -uo pipefail
src="$1"
build="$2"
checker="$3"
case_name="$4"
work="$(mktemp -d)"
shots="$build/test-artifacts/desktop/$case_name"
rm -rf "$shots"
mkdir -p "$shots"
# Saved settings of this run only: a player's full-screen choice must not
# change what is tested, and F11 here must not change theirs.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out; do
        [ -f "$f" ] && { echo "--- $(basename "$f") ---"; cat "$f"; }
    done
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

# openbox, ended with the test.
managed_screen() {
    start_window_manager "$work/openbox.out"
    pids+=("$wm_pid")
}

# Sets gx, gy, gw, gh to the window's client area on the screen.
read_geometry() {
    local info
    info="$(xwininfo -id "$wid" 2>/dev/null)"
    gx="$(sed -n 's/.*Absolute upper-left X: *\(-\{0,1\}[0-9]*\).*/\1/p' <<< "$info")"
    gy="$(sed -n 's/.*Absolute upper-left Y: *\(-\{0,1\}[0-9]*\).*/\1/p' <<< "$info")"
    gw="$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<< "$info")"
    gh="$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<< "$info")"
}

# True when the window's client area is at "X Y W H"; what it was, for a
# failure, is left in geometry.out.
at_geometry() {   # at_geometry "X Y W H"
    read_geometry
    echo "window at $gx $gy, ${gw}x${gh}; expected $1 (x y w h)" > "$work/geometry.out"
    [ "$gx $gy $gw $gh" = "$1" ]
}

# wait_for_geometry "X Y W H": the window manager and the game settle it.
wait_for_geometry() {
    wait_until "window not at $1 (x y w h)" at_geometry "$1"
}

# The screen shows the game's picture letterboxed into the window: checked
# again, where the window is then, until the window manager has placed it
# and the game has drawn a frame at its size.
screen_right() {   # screen_right NAME [--hud]
    read_geometry
    "$checker" "$shots/$1.png" "$gx" "$gy" "$gw" "$gh" ${2:-} > "$work/check.out" 2>&1
}

check_screen() {   # check_screen NAME [--hud]
    wait_until "screen check \"$1\"" screen_right "$@"
}

# Alt+Enter, Alt held until the window has the geometry "X Y W H".
alt_enter_until() {   # alt_enter_until "X Y W H"
    xdotool keydown alt
    hold_until Return "Alt+Enter did not bring the window to $1" at_geometry "$1"
    xdotool keyup alt
}

# Only the start-up lines a player should see: no library noise.
check_quiet_start() {
    local noise
    noise="$(grep -v -x -e 'No sound device found: playing without sound.' -e 'Gamepad name = .*' \
                     -e 'Axis count   = [0-9]*' "$1")"
    [ -z "$noise" ] || fail "start-up printed more than its own lines: $noise"
    grep -q -x 'Axis count   = 0' "$1" || fail "no gamepad lines"
}

has_icon() { xprop -id "$wid" -notype 32c _NET_WM_ICON | grep -q '= 64, 64,'; }

start_game_from() {
    (cd "$1" && exec "${@:2}") > "$work/game.out" 2>&1 &
    game=$!
    pids+=("$game")
    find_game_window "$game"
    wait_for_first_frame "$work/game.out" "$game"
    xdotool windowactivate --sync "$wid" 2>/dev/null
}

case "$case_name" in
window_fits_and_letterboxes)
    managed_screen
    mkdir -p "$work/elsewhere"
    start_game_from "$work/elsewhere" "$build/vornash"
    # openbox frames it with a 20-pixel title bar and a 5-pixel bottom edge:
    # the largest square that fits 768 is 743, centred on the 1366 width.
    wait_for_geometry "311 20 743 743"
    # The icon is set once the first frame is shown.
    wait_until "the window has no 64 x 64 icon" has_icon
    # Down, then Z, which acts when it is let go: START GAME.
    hold_for_a_frame Down "$work" "$checker"
    press_until z "Z did not start the stage" screen_right fitted --hud
    xdotool windowsize "$wid" 900 500
    wait_for_geometry "$gx $gy 900 500"
    check_screen resized --hud
    windowed="$gx $gy $gw $gh"
    hold_until F11 "F11 did not fill the screen" at_geometry "0 0 1366 768"
    check_screen fullscreen --hud
    hold_until F11 "F11 did not bring the window back" at_geometry "$windowed"
    alt_enter_until "0 0 1366 768"
    alt_enter_until "$windowed"
    check_screen windowed_again --hud
    press_until_exit "$game" alt+F4 "still running after Alt+F4"
    [ "$status" -eq 0 ] || fail "closed by the window manager with status $status"
    check_quiet_start "$work/game.out"
    echo "PASS: fits 1366x768 at 743, letterboxed when resized, F11 and Alt+Enter full screen and back, closes with 0"
    ;;
window_manager_arrives_late)
    # A busy machine's window manager may frame the window seconds after the
    # game's first frame: the game still gives it its place then.
    start_game_from "$work" "$build/vornash"
    sleep 2   # the window manager arrives well after start-up, on purpose
    managed_screen
    wait_for_geometry "311 20 743 743"
    echo "PASS: placed with its frame by a window manager that came late"
    ;;
fullscreen_option)
    managed_screen
    start_game_from "$build" ./vornash --fullscreen
    wait_for_geometry "0 0 1366 768"
    hold_until F11 "F11 did not leave full screen" at_geometry "311 20 743 743"
    grep -q -x 'fullscreen = off' "$XDG_CONFIG_HOME/vornash/settings.ini" || fail "F11 did not keep its choice"
    press_until_exit "$game" Escape "still running after Escape"
    [ "$status" -eq 0 ] || fail "status $status"
    start_game_from "$build" ./vornash --windowed
    wait_for_geometry "311 20 743 743"
    press_until_exit "$game" Escape "still running after Escape"
    echo "PASS: --fullscreen starts in full screen, F11 leaves it to the fitted window and keeps the choice"
    ;;
close_button_in_a_blocking_loop)
    managed_screen
    start_game_from "$build" ./vornash
    # Held J keeps the title frozen in the loop that waits for its release.
    xdotool keydown j
    sleep 1
    press_until_exit "$game" alt+F4 "still running after Alt+F4"
    xdotool keyup j
    [ "$status" -eq 0 ] || fail "closed while J was held: status $status"
    echo "PASS: the close button ends the game with 0 while it waits for a key's release"
    ;;
installed_game)
    managed_screen
    prefix="$work/prefix"
    manifest="$build/install_manifest.txt"
    [ -f "$manifest" ] && cp "$manifest" "$work/manifest.saved"
    restore_manifest() {
        if [ -f "$work/manifest.saved" ]; then cp "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi
    }
    make -s -C "$src" install BUILD="$build" PREFIX="$prefix" > "$work/install.out" 2>&1 ||
        { restore_manifest; fail "make install"; }
    desktop-file-validate "$prefix/share/applications/vornash.desktop" || { restore_manifest; fail "desktop entry"; }
    for size in 16 32 48 64 128 256; do
        [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/vornash.png" ] ||
            { restore_manifest; fail "no ${size}x${size} icon"; }
    done
    start_game_from / "$prefix/bin/vornash"
    check_screen installed_title
    "$prefix/bin/vornash" --list-stages | grep -q " $prefix/share/vornash/examples/long_street.png\$" ||
        { restore_manifest; fail "the installed game does not list its examples"; }
    press_until_exit "$game" Escape "still running after Escape"
    [ "$status" -eq 0 ] || { restore_manifest; fail "the installed game ended with $status"; }
    grep -q -i 'failed' "$work/game.out" && { restore_manifest; fail "an asset did not load"; }
    make -s -C "$src" uninstall BUILD="$build" > "$work/uninstall.out" 2>&1
    left="$(find "$prefix" -type f)"
    restore_manifest
    [ -z "$left" ] || fail "make uninstall left $left"
    [ -d "$prefix/share/vornash" ] && fail "make uninstall left the data folder"
    echo "PASS: make install to a prefix, started from /, shows the title; make uninstall removes it"
    ;;
replay_runner_ends)
    managed_screen
    start_game_from "$build" ./vornash-replay --bot start --seed 3
    kill -TERM "$game"
    wait_for_exit "$game" "still running after SIGTERM"
    [ "$status" -eq 0 ] || fail "the bot run ended with $status on SIGTERM"
    grep -q '^frames=' "$work/game.out" || fail "no summary after SIGTERM"
    printf 'VORNASH-REPLAY 1\nseed 5\n8000000 0.0166666675\n' > "$work/long.replay"
    start_game_from "$build" ./vornash-replay "$work/long.replay"
    # The window manager closes the focused window, which a busy machine
    # may not have focused yet: Alt+F4 goes again while the run goes on.
    press_until_exit "$game" alt+F4 "still running after Alt+F4"
    [ "$status" -eq 0 ] || fail "the replay ended with $status on the close button"
    grep -q '^frames=' "$work/game.out" || fail "no summary after the close button"
    echo "PASS: vornash-replay ends on SIGTERM and on the close button"
    ;;
closed_output_pipe)
    ( cd "$build" && ./vornash; echo $? > "$work/status" ) | head -n 1 > "$work/first_line.out" &
    pids+=($!)
    find_game_window
    wait_for_file "$work/first_line.out"
    xdotool windowfocus --sync "$wid" 2>/dev/null
    press_until Escape "the game did not end on Escape" test -s "$work/status"
    [ "$(cat "$work/status" 2>/dev/null)" = 0 ] || fail "with its output closed the game ended with $(cat "$work/status" 2>/dev/null)"
    echo "PASS: a closed standard output does not end the game"
    ;;
command_line)
    unset DISPLAY
    "$build/vornash" --help > "$work/help.out" 2>&1 || fail "--help"
    for word in --fullscreen --windowed --version F11 Alt+Enter Escape; do
        grep -q -- "$word" "$work/help.out" || fail "--help does not mention $word"
    done
    "$build/vornash" --version > "$work/version.out" 2>&1 || fail "--version"
    grep -q -x 'VORNASH [0-9.]*' "$work/version.out" || fail "--version printed $(cat "$work/version.out")"
    "$build/vornash" --no-such-option > "$work/bad.out" 2>&1
    [ $? -eq 2 ] || fail "an unknown option does not exit with 2"
    grep -q "unknown option '--no-such-option'" "$work/bad.out" || fail "the unknown option is not named"
    mkdir -p "$work/lone/bin"
    cp "$build/vornash" "$work/lone/bin/"
    (unset VORNASH_DATA; "$work/lone/bin/vornash" > "$work/lone.out" 2>&1)
    lone_status=$?
    [ "$lone_status" -ne 0 ] || fail "a lone binary without data exits with 0"
    [ "$(wc -l < "$work/lone.out")" -eq 1 ] || fail "a lone binary prints more than one line"
    grep -q "$work/lone/bin/" "$work/lone.out" || fail "the message does not name the folder looked in"
    # With no display to reach the game says so and ends, rather than running
    # unseen; the limit only keeps a game that never ends from hanging the test.
    timeout 120 "$build/vornash" > "$work/no_display.out" 2>&1
    no_display_status=$?
    [ "$no_display_status" -eq 1 ] || fail "without a display the game ended with $no_display_status, not 1"
    grep -q -x "vornash: no display to open the game's window on; start it from a desktop (is DISPLAY set?)" \
        "$work/no_display.out" || fail "without a display the game said: $(cat "$work/no_display.out")"
    # The stage list: the examples beside the build, then a stage of the player's own.
    mkdir -p "$work/data/vornash/stages"
    cp "$src/examples/long_street.png" "$work/data/vornash/stages/my_street.png"
    XDG_DATA_HOME="$work/data" "$build/vornash" --list-stages > "$work/list.out" 2>&1 || fail "--list-stages"
    grep -q "^PUMPKIN SQUARE  *NEW  *$build/examples/pumpkin_square.png\$" "$work/list.out" ||
        fail "--list-stages does not list the examples: $(cat "$work/list.out")"
    [ "$(tail -n1 "$work/list.out")" = "MY STREET                 NEW        $work/data/vornash/stages/my_street.png" ] ||
        fail "--list-stages does not end with the player's stage: $(cat "$work/list.out")"
    # A stage as a link: the fragment alone, or a whole link with the page's address.
    fragment="$("$build/vornash" --share-link "$src/examples/long_street.png")" || fail "--share-link"
    [[ "$fragment" =~ ^#stage=1\.[A-Za-z0-9_-]+$ ]] || fail "--share-link printed $fragment"
    [ "$("$build/vornash" --share-link "$src/examples/long_street.png" --base https://example.org/play/)" = \
      "https://example.org/play/$fragment" ] || fail "--share-link --base does not put the address first"
    cp "$src/examples/long_street.png" "$work/no_start.png"
    printf 'start 99 99\n' > "$work/no_start.stage"
    "$build/vornash" --share-link "$work/no_start.png" > "$work/refused.out" 2>&1 && fail "a stage with problems got a link"
    grep -q "no_start.stage:1:" "$work/refused.out" || fail "the refused stage's problem is not named: $(cat "$work/refused.out")"
    echo "PASS: help, version, an unknown option, a lone binary, no display, the stage list and stage links, all without a window"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
