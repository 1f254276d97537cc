// The notice of a built-in stage whose map could not be read, so that the
// player knows why that stage is empty: on the title for every such stage,
// and across the stage while it is played.
#pragma once

#include "raylib.h"

// Where the notices start on the screen, one line each, and their colour.
constexpr float MAP_NOTICE_Y = 548.0f;
constexpr float MAP_NOTICE_LINE = 24.0f;
constexpr Color MAP_NOTICE_COLOUR = {255, 112, 64, 255};

void draw_map_notices();
