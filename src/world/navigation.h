// Corner-zone navigation of walkers.
#pragma once

#include <cstdint>

#include "world/grid.h"

// As many slots as a TileKind has, so one kind's zones fit without a bounds check.
extern TileZone block_zones[ZONES_PER_TILE];

void steer_at_zone(int32_t slot);
void build_block_zones(int32_t bx, int32_t by, int32_t code);
int32_t find_corner_zone(int32_t corner);
void pick_zone_direction(int32_t slot, int32_t code, int32_t z);
