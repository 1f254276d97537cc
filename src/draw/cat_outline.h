// The cat's outline shown through whatever covers it.
#pragma once

#include "raylib.h"

// Hot pink: no ground, roof, tree or walker of the town comes near it, and
// the outline's dark rim carries it over the light sidewalks.
constexpr Color CAT_OUTLINE_TINT = {255, 84, 200, 255};

// Reads back the pixels of the entity sheets once they are loaded; called
// outside any texture mode, since a read-back may bind a framebuffer of its
// own.
void read_cover_pixels();
// True when something drawn after the cat overlaps it (its own drops, a
// walker or tree in front, a building's roof) or the HUD lies over it; reads
// the draw list of this frame and the camera.
bool cat_is_covered();
// Draws the cat's outline over everything drawn so far when it is covered.
// Called after the HUD; draws no randoms.
void draw_cat_outline();
