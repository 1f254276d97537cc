// The cat: input sampling, zoom keys, movement and collision.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int PATCH_WALL_COUNT = 10;
// Every solid part of the pumpkin patch, in world pixels from the patch's
// top-left corner: the patch picture draws its fence and beds over exactly
// these, and the cat collides with them.
extern const Rectangle patch_walls[PATCH_WALL_COUNT];

// What steers the cat: 0 the keyboard, 1 the gamepad (J and K switch).
extern int32_t joystick_mode;
// The keyboard steering, as the program starts.
void reset_joystick_mode();

// The menu's latches: a direction the menu has moved on stays latched until
// it is let go of, so holding it moves the selection once.
struct MenuLatches {
    uint8_t up, down;
};
extern MenuLatches menu_latches;
// Every direction let go of (a new game's cat).
void reset_menu_latches();

// The cat's step: input, zoom keys, movement with collision, then its actions.
void update_cat();
// Samples keyboard or gamepad 0 into the cat's hold flags.
void sample_cat_input();
// True when a w x h box centred at (cx, cy) hits a building, a park prop, a rock or the patch.
bool cat_blocked(float cx, float cy, int32_t w, int32_t h);
// True when a box overlaps rectangle box of the patch picture (drawn 4 times enlarged) placed at (ax, ay).
bool patch_rect_blocked(Rectangle box, float ax, float ay, float aw, float ah);
