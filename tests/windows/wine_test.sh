#!/usr/bin/env bash
# Plays the Windows zip under wine as a Windows player would: unpacks it into
# a fresh folder, starts the game from another folder with a fresh wine
# prefix, checks the title, moves the menu, changes a setting, starts the
# tutorial and quits with Escape. Then runs one replay through the Windows
# and the Linux replay runner and expects the same summary line and the same
# picture.
#   wine_test.sh ZIP WINDOWS_BUILD LINUX_BUILD WINDOW_SHOT VIEW_CHECK REPLAY
set -uo pipefail
zip="$1" windows_build="$2" linux_build="$3" window_shot="$4" view_check="$5" replay="$6"
artifacts="$linux_build/test-artifacts/windows"
mkdir -p "$artifacts"
rm -f "$artifacts"/*
work="$(mktemp -d)"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    WINEPREFIX="$work/prefix" timeout 20 wineserver -k > /dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

# Each step says when it starts, so a slow or stuck run shows where it was.
step() { echo "[${SECONDS}s] $*"; }

fail() {
    echo "FAIL after ${SECONDS}s: $*"
    for log in "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $(basename "$log") ---"; tr -d '\r' < "$log" | tail -n 20; }
    done
    exit 1
}

[ -f "$zip" ] || fail "no $zip: run make windows first"
# Where players unpack a download: folders named in Cyrillic, in Chinese and
# with a letter beyond ASCII, typographic punctuation and spaces. The zip
# holds one VORNASH folder.
folders=("$work/Игры" "$work/游戏" "$work/Zoë’s games – 2")
for folder in "${folders[@]}"; do
    mkdir -p "$folder"
    (cd "$folder" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
    [ "$(ls -A "$folder")" = VORNASH ] || fail "the zip unpacks into $(ls -A "$folder" | tr '\n' ' '), not one VORNASH folder"
    [ -f "$folder/VORNASH/vornash.exe" ] || fail "the zip holds no VORNASH/vornash.exe"
done
game="${folders[0]}/VORNASH"

# A fresh prefix, without the prompts to install Mono and Gecko; wine's own
# messages stay out of the game's output. Its user, and so %APPDATA%, has a
# name beyond ASCII.
export WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="mscoree,mshtml,winealsa.drv,winepulse.drv=" WINEDEBUG=-all
export USER="Олег"
# A Russian player's locale, made in a folder of this test's own: Windows'
# ANSI code page is then Cyrillic (1251), which has no Chinese and no ë. wine
# turns the folder names above into Windows names through the locale's
# character set, which must be UTF-8.
mkdir -p "$work/locale"
localedef -i ru_RU -f UTF-8 "$work/locale/ru_RU.UTF-8" 2> /dev/null ||
    fail "cannot make the ru_RU.UTF-8 locale (Debian's locales package)"
export LOCPATH="$work/locale"
export LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
settings="$WINEPREFIX/drive_c/users/$USER/AppData/Roaming/vornash/settings.ini"
wine=/usr/lib/wine/wine64

source "$(dirname "${BASH_SOURCE[0]}")/../window/game_window.sh"

# The game's window, with the pointer on it: without a window manager, keys
# go to the window under the pointer. The game may open a first window of the
# same title that it closes again at once.
find_window() {
    wid="$(xdotool search --onlyvisible --name '^QT-417 - VORNASH$' 2>/dev/null | tail -n1)"
    [ -n "$wid" ] && xdotool mousemove --window "$wid" 512 512
}

# Captures the window into NAME.png and asks the view checker, given MODE and
# ARGS, whether it shows what it must (the menu bar pulses, the stage fades
# in); a failed capture finds the window again.
shows() {   # shows NAME MODE ARGS...
    local shot="$artifacts/$1.png" mode="$2"
    shift 2
    capture_window "$shot" || return 1
    "$view_check" "$mode" "$shot" "$@" > "$work/check.log" 2>&1
}

# Waits until the window shows what `shows` is asked for.
wait_for_picture() {   # wait_for_picture NAME MODE ARGS...
    wait_until "$1 not shown" shows "$@"
}

# Saves the window's picture as FILE, finding the window again if it fails.
capture_window() {   # capture_window FILE
    "$window_shot" "$wid" "$1" 2>/dev/null || { find_window; return 1; }
}

# Runs a program under wine to its end, for at most SECONDS, and sets status
# to its exit status. A wine start that hangs (seen once on a busy machine)
# is stopped and tried once more with a fresh wine server.
in_wine() {   # in_wine SECONDS OUT_LOG ERR_LOG PROGRAM ARGS...
    local seconds="$1" out="$2" err="$3"
    shift 3
    for attempt in 1 2; do
        timeout -k 5 "$seconds" "$wine" "$@" > "$out" 2>> "$err" < /dev/null
        status=$?
        [ "$status" -ne 124 ] && [ "$status" -ne 137 ] && return
        step "$1 did not end within $seconds s (attempt $attempt)"
        timeout 20 wineserver -k > /dev/null 2>&1
    done
    fail "$1 did not end within $seconds s, twice"
}

# Starts FOLDER/vornash.exe from another folder (the game finds its data
# beside itself, wherever it is started from) and waits for its window.
start_game() {   # start_game FOLDER [OPTION...]
    step "starting the game in $1"
    local exe="$1/vornash.exe"
    shift
    (cd "$work/elsewhere" && exec "$wine" "$exe" "$@") > "$work/game.log" 2> "$work/wine.log" < /dev/null &
    game_pid=$!
    # A cold prefix takes 10 to 15 s to the first frame, many times that on a
    # busy machine.
    wid=""
    wait_until "no window titled \"QT-417 - VORNASH\"" \
        while_running "$game_pid" "the game ended before its window opened" find_window
    step "window found"
}

# One step down the volume on the options screen is saved in %APPDATA%.
volume_down() {   # volume_down EXPECTED_VOLUME
    expected_volume="$1"
    volume_saved() { tr -d '\r' < "$settings" 2>/dev/null | grep -qx "volume = $expected_volume"; }
    hold_until o "O did not open the options" shows "options-$1" panel
    hold_until Left "no volume = $1 in $settings" volume_saved
    # O closes the options when it is let go.
    press_until o "O did not return from the options to the title" shows "title-after-options-$1" title 0
}

mkdir -p "$work/elsewhere"
start_game "$game"
wait_for_picture title-tutorial title 0
# Each key is held until the picture shows what it does: the game sees a key
# held down however long its frames take, and acts once per press.
hold_until Down "Down did not choose START GAME" shows title-start title 1
hold_until Up "Up did not choose PLAY TUTORIAL again" shows title-back title 0

volume_down 9
# Z acts when it is let go: held until the title has drawn a frame.
hold_for_a_frame z "$work" capture_window
wait_for_picture tutorial hud "$game/gfx/tex_ui.png"

step "tutorial started; quitting"
press_until_exit "$game_pid" Escape "the game did not end on Escape"
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status"
# Standard output reaches a redirect although the game is a GUI program.
tr -d '\r' < "$work/game.log" | grep -qx 'Gamepad name = .*' || fail "no gamepad name line in the game's output"

# The copies in the other folders start too, and find the setting saved
# before: each takes the volume one step further down.
for volume in 8 7; do
    start_game "${folders[$(( 9 - volume ))]}/VORNASH"
    wait_for_picture "title-volume-$volume" title 0
    volume_down "$volume"
    press_until_exit "$game_pid" Escape "the game did not end on Escape"
    game_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status"
done

# Full screen from the start draws the whole picture, and leaving full
# screen puts the window back where the game placed it.
geometry() { xwininfo -id "$wid" 2>/dev/null | awk '/Absolute upper-left [XY]:|Width:|Height:/ { printf "%s ", $NF }'; }
screen_size="$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')"
fills_screen() { [ "$(geometry)" = "0 0 $screen_size " ]; }
placed_as_before() { [ "$(geometry)" = "$windowed" ]; }
start_game "${folders[2]}/VORNASH" --fullscreen
wait_for_picture fullscreen-start filled || fail "full screen at the start does not draw the whole picture"
press_until_exit "$game_pid" Escape "the game did not end on Escape"
start_game "${folders[2]}/VORNASH" --windowed
wait_for_picture windowed title 0 || fail "no title in a window"
windowed="$(geometry)"
hold_until F11 "F11 did not fill the screen" fills_screen
wait_for_picture fullscreen-f11 filled || fail "full screen does not draw the whole picture"
hold_until F11 "leaving full screen put the window at $(geometry), not at $windowed" placed_as_before
press_until_exit "$game_pid" Escape "the game did not end on Escape"
game_pid=""
step "full screen at the start and back"

# --help names the Windows layout: the data beside vornash.exe, the saved
# files in %APPDATA%.
in_wine 60 "$work/help.log" "$work/help-errors.log" "$game/vornash.exe" --help
[ "$status" -eq 0 ] || fail "--help ended with status $status"
for word in 'beside vornash.exe' '%APPDATA%' 'How to play.txt'; do
    grep -qF "$word" "$work/help.log" || fail "--help does not name $word"
done
grep -q 'share/' "$work/help.log" && fail "--help names a Linux folder"

# The exe alone, without its data, says so and fails.
mkdir -p "$work/lone"
cp "$game/vornash.exe" "$work/lone/"
step "the exe without its data"
in_wine 60 "$work/lone.log" "$work/lone-errors.log" "$work/lone/vornash.exe"
[ "$status" -ne 0 ] || fail "the exe without its data ended with status 0"
cat "$work/lone.log" "$work/lone-errors.log" | grep -q 'no game data' || fail "the exe without its data did not say so"
# Started as Explorer starts it, with no console and no output to print to,
# it says so in a message box, which Return closes.
"$wine" start /unix "$work/lone/vornash.exe" > "$work/start.log" 2>&1 < /dev/null
box=""
deadline=$(( SECONDS + WAIT_LIMIT ))
until box="$(xdotool search --onlyvisible --name '^VORNASH$' 2>/dev/null | head -n1)" && [ -n "$box" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the exe without its data and without a console showed no message box"
    sleep 0.2
done
"$window_shot" "$box" "$artifacts/no-data-box.png" 2>/dev/null
xdotool mousemove --window "$box" 20 20
deadline=$(( SECONDS + WAIT_LIMIT ))
while xdotool search --onlyvisible --name '^VORNASH$' > /dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || fail "Return did not close the message box"
    xdotool key Return
    sleep 0.5
done

# The same replay, frame for frame, on both builds.
shot_frame=200
step "the replay on both builds"
cd "$windows_build"
in_wine 180 "$work/replay-windows.log" "$work/wine.log" ./vornash-replay.exe "$replay" \
    --shot "$shot_frame:$artifacts/replay-windows.png"
[ "$status" -eq 0 ] || fail "the Windows replay runner failed with status $status"
(cd "$linux_build" && timeout -k 5 180 ./vornash-replay "$replay" --shot "$shot_frame:$artifacts/replay-linux.png" \
    > "$work/replay-linux.log" 2>/dev/null) || fail "the Linux replay runner failed"
windows_summary="$(tr -d '\r' < "$work/replay-windows.log" | grep '^frames=' | tail -n1)"
linux_summary="$(grep '^frames=' "$work/replay-linux.log" | tail -n1)"
echo "Windows: $windows_summary"
echo "Linux:   $linux_summary"
[ -n "$linux_summary" ] || fail "no summary line from the Linux replay runner"
[ "$windows_summary" = "$linux_summary" ] || fail "the replay's summary lines differ"
cmp -s "$artifacts/replay-windows.png" "$artifacts/replay-linux.png" || fail "frame $shot_frame differs between the builds"

echo "PASS: unpacked into folders in three scripts for a Cyrillic user under a Russian locale and started from another folder: title, menu, tutorial, Escape with 0, the setting saved and found again, full screen whole and back in place, a message box without the data; the replay agrees"
