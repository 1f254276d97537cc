#!/usr/bin/env bash
# Checks the Windows zip as a player unpacks it: one VORNASH folder holding
# the game, what it reads (no browser shaders, no icon pictures but the
# window's) and "How to play.txt", which stands on its own: it names every
# key of a stage file, every colour of the palette and every option of the
# game, with the line ends Notepad reads.
#   zip_check.sh ZIP SOURCE_DIR GAME
set -uo pipefail
zip="$1" src="$2" game="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

[ -f "$zip" ] || { echo "FAIL: no $zip: run make windows first"; exit 1; }
(cd "$work" && cmake -E tar xf "$zip") || { echo "FAIL: cannot unpack $zip"; exit 1; }
[ "$(ls -A "$work")" = VORNASH ] || fail "the zip unpacks into $(ls -A "$work" | tr '\n' ' '), not one VORNASH folder"
folder="$work/VORNASH"

# What the game reads, file for file: the assets but the browser's shaders
# and the icons, of which only the window's.
{
    echo vornash.exe
    echo "How to play.txt"
    echo icons/vornash_64.png
    (cd "$src/assets" && find gfx sfx shaders pack -type f ! -name '.*' ! -name '*_es100.fs')
    (cd "$src" && find examples -type f)
} | sort > "$work/expected.txt"
(cd "$folder" && find . -type f | sed 's|^\./||') | sort > "$work/packed.txt"
diff "$work/expected.txt" "$work/packed.txt" > "$work/diff.txt" ||
    fail "the zip's files differ from what the game reads (< missing, > extra):
$(cat "$work/diff.txt")"

guide="$folder/How to play.txt"
if [ -f "$guide" ]; then
    tr -d '\r' < "$guide" > "$work/guide.txt"
    [ "$(grep -c $'\r$' "$guide")" -eq "$(wc -l < "$guide")" ] || fail "How to play.txt has lines without CRLF"
    keys="title start crossing rock $(sed -n 's/^ *{"\([a-z_]*\)", &StageRow::.*/\1/p' "$src/src/world/stage_file.cpp")"
    for key in $keys; do
        grep -qE "^  $key " "$work/guide.txt" || fail "How to play.txt does not explain the stage file's key $key"
    done
    for colour in "255 255 255" "255   0   0" "  0   0 255" "  0   0   0" "  0 255   0" " 96  96  96"; do
        grep -qF "$colour" "$work/guide.txt" || fail "How to play.txt lacks the colour $colour"
    done
    for option in $("$game" --help | grep -oE '^  --[a-z-]+' | grep -v -- '--help'); do
        grep -qF -- "$option" "$work/guide.txt" || fail "How to play.txt does not name $option"
    done
    grep -q 'README' "$work/guide.txt" && fail "How to play.txt sends the player to a README that is not in the zip"
else
    fail "no How to play.txt"
fi

[ "$status" -eq 0 ] && echo "PASS: one VORNASH folder with what the game reads, and a complete How to play.txt"
exit "$status"
