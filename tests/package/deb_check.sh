#!/usr/bin/env bash
# Checks the Debian package as a distribution would: lintian finds no error
# and no warning that the README's packaging section does not explain; the
# desktop entry and the AppStream metadata pass their validators; the files
# sit where Debian's games layout puts them and nowhere else; the package,
# the game and its metadata name the same version; and the packaged game
# finds its data from /usr/games.
#   deb_check.sh DEB VERSION README
set -uo pipefail
deb="$1" version="$2" readme="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

[ -f "$deb" ] || { echo "FAIL: no $deb: run make deb first"; exit 1; }

# lintian: errors fail; a warning must be named in the README's packaging section.
lintian --no-tag-display-limit "$deb" > "$work/lintian.txt" 2> /dev/null
sed -n '/^### The Debian package/,/^##[^#]/p' "$readme" > "$work/packaging-section.md"
while read -r severity _ tag _; do
    case "$severity" in
        E:) fail "lintian: $tag" ;;
        W:) grep -q -- "\`$tag\`" "$work/packaging-section.md" || fail "lintian warns $tag, which the README does not explain" ;;
    esac
done < "$work/lintian.txt"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb cannot unpack $deb"; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Version)" = "$version" ] || fail "the package's version is $(field Version), not $version"
for dependency in libc6 libsdl2-2.0-0 libgl1; do
    grep -q "\b$dependency\b" <<< "$(field Depends)" || fail "Depends has no $dependency: $(field Depends)"
done

# Every file in its place, and no other.
allowed='^\./usr/(games/vornash|share/(games/vornash/(gfx|sfx|shaders|icons|examples|pack)/[^/]+|applications/vornash\.desktop|icons/hicolor/[0-9]+x[0-9]+/apps/vornash\.png|metainfo/[a-z.]+\.metainfo\.xml|man/man6/vornash\.6\.gz|doc/vornash/(copyright|changelog\.gz)))$'
(cd "$root" && find . -type f) | sort > "$work/files.txt"
grep -vE "$allowed" "$work/files.txt" | while read -r stray; do echo "FAIL: $stray is not where the package's files go"; done | tee "$work/stray.txt"
[ -s "$work/stray.txt" ] && status=1
for wanted in usr/games/vornash usr/share/games/vornash/gfx/map_1.png usr/share/games/vornash/sfx \
              usr/share/games/vornash/shaders/wave.fs usr/share/games/vornash/examples/pumpkin_square.stage usr/share/games/vornash/pack \
              usr/share/icons/hicolor/256x256/apps/vornash.png usr/share/applications/vornash.desktop \
              usr/share/man/man6/vornash.6.gz usr/share/doc/vornash/copyright usr/share/doc/vornash/changelog.gz; do
    [ -e "$root/$wanted" ] || fail "no /$wanted"
done
grep -q '_es100\.fs$' "$work/files.txt" && fail "the browser's shaders are packed"

# The desktop entry starts the packaged game.
entry="$root/usr/share/applications/vornash.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
exec_line="$(sed -n 's/^Exec=//p' "$entry")"
[ -x "$root$exec_line" ] || fail "the desktop entry runs $exec_line, which the package does not hold"

# The metadata: valid, named after its id, for this version.
metainfo="$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)"
if [ -z "$metainfo" ]; then
    fail "no AppStream metadata"
else
    appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
    id="$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo")"
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the metadata of $id is in $(basename "$metainfo")"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
    launchable="$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"
    [ -f "$root/usr/share/applications/$launchable" ] || fail "the metadata launches $launchable, which is not packed"
fi

game="$root/usr/games/vornash"
[ "$("$game" --version)" = "VORNASH $version" ] || fail "the game says $("$game" --version), not VORNASH $version"
zcat "$root/usr/share/doc/vornash/changelog.gz" | head -n1 | grep -q "^vornash ($version)" ||
    fail "the changelog's latest entry is not $version"
# The manual page documents every option the game knows, and groff reads it cleanly.
zcat "$root/usr/share/man/man6/vornash.6.gz" > "$work/vornash.6"
sed 's/\\-/-/g' "$work/vornash.6" > "$work/vornash.6.text"
for option in $("$game" --help | grep -oE '^  --[a-z-]+'); do
    grep -qF -- "$option" "$work/vornash.6.text" || fail "the manual page does not describe $option"
done
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$work/vornash.6" 2>&1 > /dev/null | grep . && fail "the manual page has groff warnings"

# The packed game finds its data from /usr/games: a stage that does not exist
# is refused only after the data folder is found.
VORNASH_DATA='' "$game" --stage "$work/missing.png" > "$work/data.txt" 2>&1
grep -q 'no game data' "$work/data.txt" && fail "the packed game does not find its data: $(cat "$work/data.txt")"
for stage in "$root"/usr/share/games/vornash/examples/*.png; do
    "$game" --check-stage "$stage" > "$work/check.txt" 2>&1 || fail "the packed $(basename "$stage") fails its check"
done

[ "$status" -eq 0 ] && echo "PASS: lintian, validators, files in Debian's games layout, version $version throughout"
exit "$status"
