// The cat's outline shown through whatever covers it.
#pragma once

// True when something drawn after the cat overlaps it (its own drops, a
// walker or tree in front, a building's roof) or the HUD lies over it; reads
// the draw list of this frame and the camera.
bool cat_is_covered();
// Draws the cat's outline over everything drawn so far when it is covered.
// Called after the HUD; draws no randoms.
void draw_cat_outline();
