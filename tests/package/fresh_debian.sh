#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian with nothing but apt: a root
# made with debootstrap --variant=minbase from this machine's own apt
# sources installs the package with `apt-get install ./FILE.deb`, pulling
# its dependencies; the desktop entry's command starts the game on an Xvfb
# display of this machine (the game and every library it loads come from
# the fresh root) and shows the title; both example stages play from the
# installed data; `apt-get purge` and `autoremove --purge` leave the root's
# files exactly as they were before the install.
# Needs root, debootstrap and a few minutes; `make test` does not run it.
#   fresh_debian.sh DEB BUILD_DIR     (BUILD_DIR: a desktop build with the window tests' tools)
set -uo pipefail
deb="$(realpath "$1")" build="$(realpath "$2")"
src="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ "$(id -u)" -eq 0 ] || { echo "fresh_debian.sh: needs root (debootstrap, chroot, mount)"; exit 2; }
[ -f "$deb" ] || { echo "fresh_debian.sh: no $deb: run make deb first"; exit 2; }
command -v debootstrap > /dev/null || apt-get install -y -qq debootstrap > /dev/null ||
    { echo "fresh_debian.sh: cannot install debootstrap"; exit 2; }

work="$(mktemp -d /tmp/vornash-fresh-debian.XXXXXX)"
root="$work/root"
mounted=()
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    local i
    for (( i=${#mounted[@]} - 1; i >= 0; i-- )); do umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}"; done
    # Never follow a mount that is still there into the machine's own files.
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT
step() { echo "[${SECONDS}s] $*"; }
fail() {
    echo "FAIL after ${SECONDS}s: $*"
    for log in "$work"/*.log; do
        [ -f "$log" ] && { echo "--- $(basename "$log") ---"; tail -n 20 "$log"; }
    done
    exit 1
}
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin:/usr/games "$@"; }
bind() {   # bind HOST_FOLDER ROOT_FOLDER
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2" || fail "cannot bind $1 into the root"
    mounted+=("$root$2")
}

codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
mirror="$("$src/tools/setup.sh" mirror)" || fail "no Debian archive in the apt configuration"
step "debootstrap --variant=minbase $codename"
debootstrap --variant=minbase "$codename" "$root" "$mirror" > "$work/debootstrap.log" 2>&1 || fail "debootstrap"
# This machine's apt configuration, its sources and its settings, instead of
# the one debootstrap writes.
rm -f "$root/etc/apt/sources.list"
cp -a /etc/apt/sources.list.d/. "$root/etc/apt/sources.list.d/" || fail "copying the apt sources"
if [ -f /etc/apt/sources.list ]; then cp /etc/apt/sources.list "$root/etc/apt/" || fail "copying sources.list"; fi
cp -a /etc/apt/apt.conf.d/. "$root/etc/apt/apt.conf.d/" || fail "copying the apt settings"
bind /proc /proc
bind /dev /dev
bind /dev/pts /dev/pts
in_root apt-get update -qq > "$work/update.log" 2>&1 || fail "apt-get update in the fresh root"

# Every file of the fresh root but apt's and dpkg's own records and logs, and
# the backups of the user lists that the system users of some dependencies
# (dbus's) leave, as they do on any Debian.
list_files() {   # list_files OUT
    in_root find / -xdev \( -path /proc -o -path /dev -o -path /sys -o -path /run -o -path /tmp \
        -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/cache -o -path /var/log \) -prune \
        -o ! -regex '/etc/g?shadow-' -print | sort > "$1"
}
list_files "$work/before.txt"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "/tmp/$(basename "$deb")" > "$work/install.log" 2>&1 ||
    fail "apt-get install of the package"
pulled="$(sed -n '/^The following NEW packages will be installed:/,/^[0-9]* upgraded/p' "$work/install.log" |
          sed '1d;$d' | wc -w)"
step "installed, with $(( pulled - 1 )) packages it needs"
entry="$root/usr/share/applications/vornash.desktop"
[ -f "$entry" ] || fail "no desktop entry installed"
command="$(sed -n 's/^Exec=//p' "$entry")"
version="$(in_root "$command" --version)" || fail "$command --version"
step "$command --version: $version"

# The game's window on a display of this machine, its socket shared with the root.
display=""
for n in $(seq 230 260); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { display=":$n"; break; }
done
[ -n "$display" ] || fail "no free display"
# -noreset: see tools/own_display.sh.
Xvfb "$display" -screen 0 1024x1024x24 -nolisten tcp -noreset > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY="$display"
bind /tmp/.X11-unix /tmp/.X11-unix
source "$src/tests/window/game_window.sh"
shot="$build/test-artifacts/fresh-debian"
mkdir -p "$shot"

# Captures the window until the view checker accepts it, for at most 30 s.
wait_for_picture() {   # wait_for_picture NAME MODE ARGS...
    local name="$1" mode="$2"
    shift 2
    for _ in $(seq 1 120); do
        "$build/tests/window_shot" "$wid" "$shot/$name.png" 2>/dev/null &&
            "$build/tests/view_shot_check" "$mode" "$shot/$name.png" "$@" > "$work/check.txt" 2>&1 && return 0
        sleep 0.25
    done
    cat "$work/check.txt"
    return 1
}
play() {   # play NAME MODE CHECK_ARGS -- GAME_ARGS...
    local name="$1" mode="$2" check=()
    shift 2
    while [ "$1" != -- ]; do check+=("$1"); shift; done
    shift
    # A player's home of its own, below /tmp: what the game and its libraries
    # keep there (settings, shader caches) is the player's, not the package's.
    # Mesa finds its cache through XDG_CACHE_HOME or the passwd entry, not HOME.
    in_root env HOME=/tmp/player XDG_CACHE_HOME=/tmp/player/.cache DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 \
        "$command" "$@" \
        > "$work/$name.log" 2>&1 &
    game_pid=$!
    find_game_window "$game_pid"
    wait_for_picture "$name" "$mode" "${check[@]}" || fail "$name: not shown"
    press_until_exit "$game_pid" Escape "$name: the game did not end on Escape"
    game_pid=""
    [ "$status" -eq 0 ] || fail "$name: the game ended with status $status"
    grep -i 'failed\|cannot' "$work/$name.log" && fail "$name: something did not load"
    step "$name: shown, and Escape ended the game with 0"
}
mkdir -p "$root/tmp/player"
play title title 0 -- --mute
for stage in "$root"/usr/share/games/vornash/examples/*.png; do
    play "$(basename "$stage" .png)" hud "$root/usr/share/games/vornash/gfx/tex_ui.png" -- \
        --mute --stage "${stage#"$root"}"
done

step "apt-get purge vornash, then autoremove --purge"
in_root dpkg -L vornash > "$work/package-files.txt"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y vornash > "$work/purge.log" 2>&1 || fail "apt-get purge"
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y > "$work/autoremove.log" 2>&1 ||
    fail "apt-get autoremove"
while read -r file; do
    [ "$file" = /. ] || [ ! -e "$root$file" ] || [ -d "$root$file" ] || fail "the purge left $file"
done < "$work/package-files.txt"
list_files "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" > "$work/left.txt" || { cat "$work/left.txt"; fail "the root differs after the purge"; }
echo "PASS: a fresh $codename installed $(basename "$deb") with $(( pulled - 1 )) dependencies, started it from the desktop entry ($command), played both examples, and purged it without a trace"
