// The pointer to the pumpkin patch: while the patch is off the screen, a
// small arrow at the screen's edge points the way to it.
#pragma once

#include "raylib.h"

struct PatchPointer {
    bool shown;     // false while any of the patch is on the screen
    Vector2 at;     // the arrow's tip, on the screen
    float angle;    // degrees, clockwise from pointing right (the screen's y grows downward)
};

// Where the arrow goes for a patch covering `patch` (world pixels) seen
// through `view`: on the line from the screen's middle towards the patch,
// where it meets the edge, kept clear of the HUD's top and bottom shades.
PatchPointer patch_pointer(const Camera2D &view, Rectangle patch);

// The arrow for the loaded stage's patch through the game's camera.
void draw_patch_pointer();
