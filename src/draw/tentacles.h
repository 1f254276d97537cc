// Drawing the pumpkin's tentacles: each one's chain of discs through its
// three drawers.
#pragma once

#include "raylib.h"
#include "sim/tentacles.h"

// Outline, body and suckers through the tentacle's three drawers.
void draw_tentacle(const Tentacle *t);
// The three drawers a tentacle can hold: body disc, outline disc, nothing.
void draw_segment_disc(float x, float y, float radius, float alpha, Color colour);
void draw_border_disc(float x, float y, float radius, float alpha, Color colour);
void draw_nothing_disc(float x, float y, float radius, float alpha, Color colour);
