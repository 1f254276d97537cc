// The cat: input sampling, zoom keys, movement and collision.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int PATCH_WALL_COUNT = 10;
// Every solid part of the pumpkin patch, in world pixels from the patch's
// top-left corner: the patch picture draws its fence and beds over exactly
// these, and the cat collides with them.
extern const Rectangle patch_walls[PATCH_WALL_COUNT];

void update_cat();
// Samples keyboard or gamepad 0 into the cat's hold flags.
void sample_cat_input();
bool cat_blocked(float cx, float cy, int32_t w, int32_t h);
bool patch_rect_blocked(Rectangle box, float ax, float ay, float aw, float ah);
