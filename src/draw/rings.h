// The ring pulses of meows, attractors and blasts.
#pragma once

// Draws the active rings (inside the camera).
void draw_rings();
