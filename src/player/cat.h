// The cat: input sampling, zoom keys, movement and collision.
#pragma once

#include <cstdint>

#include "raylib.h"

void update_cat();
// Samples keyboard or gamepad 0 into the cat's hold flags.
void sample_cat_input();
bool cat_blocked(float cx, float cy, int32_t w, int32_t h);
bool patch_rect_blocked(Rectangle box, float ax, float ay, float aw, float ah);
