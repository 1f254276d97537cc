#!/usr/bin/env python3
"""The layers of src/ and the check that every #include keeps to them.

Each folder of src/ is a layer; a file may include the headers of its own
layer and of the layers below it, and the shared headers, which every file
may include. An include that goes the other way fails the check unless it is
listed in EXCEPTIONS with its reason. The README's picture of the layers is
printed from the same table:

    check_layers.py SOURCE_DIR            checks src/ and that README.md shows the picture
    check_layers.py SOURCE_DIR --picture  prints the picture
"""
import os
import re
import sys

# Bottom to top: each folder of src/ with what it holds.
LAYERS = [
    ("world", "block grid and map decoding, the stage table, custom stages and stage files"),
    ("sim", "entity pool, behaviours, navigation, spawners, spawning, the meter; animations, rings, tentacles, text boxes"),
    ("player", "the cat's movement, actions and input"),
    ("draw", "draw pass, sprites, screens, HUD; reads what the layers below hold"),
    ("stage", "stage loading: the decoded map populated with its entities; the stage checker"),
    ("shell", "start-up, screen flow, frame driver, settings, window, platform seam backends"),
    ("replay", "bot, recording files, summary line (tools and tests only)"),
]

# Headers every layer may include: the platform seam and the asset handles
# the whole game draws and plays through, the pool and random source every
# layer reads, and what the screen shows (the shell writes it, the draw pass
# reads it).
SHARED = [
    "sim/entity.h",
    "sim/rng.h",
    "shell/assets.h",
    "shell/seam.h",
    "shell/sound.h",
    "shell/screen_state.h",
]

# (including file, included header, why) for includes that go up a layer.
EXCEPTIONS = []

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path):
    top = path.split("/")[0]
    names = [name for name, _ in LAYERS]
    return names.index(top) if top in names else None


def crossings(src):
    """Every include in src/ that goes up a layer and is not an exception."""
    allowed = {(a, b) for a, b, _ in EXCEPTIONS}
    found = []
    for folder, _, files in sorted(os.walk(src)):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match or "/" not in match.group(1):
                        continue
                    header = match.group(1)
                    here, there = layer_of(path), layer_of(header)
                    if here is None or there is None or header in SHARED:
                        continue
                    if there > here and (path, header) not in allowed:
                        found.append(f"src/{path}:{number}: {LAYERS[here][0]} includes {header} from {LAYERS[there][0]}, a layer above it")
    return found


def picture():
    lines = []
    for i, (name, what) in enumerate(reversed(LAYERS)):
        if i:
            lines.append("      |")
        lines.append(f"    {name:<8} {what}")
    lines.append("      |")
    shared = "  ".join(SHARED)
    lines.append(f"    {'shared':<8} {shared}")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    root = argv[1]
    if argv[2:] == ["--picture"]:
        sys.stdout.write(picture())
        return 0
    problems = crossings(os.path.join(root, "src"))
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        if picture() not in f.read():
            problems.append("README.md: the layer picture is not the one this check holds "
                            "(tests/layers/check_layers.py SOURCE_DIR --picture prints it)")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"layers: every include of src/ keeps to the {len(LAYERS)} layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
