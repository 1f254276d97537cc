// Corner-zone navigation of walkers.
#pragma once

#include <cstdint>

#include "world/grid.h"

extern TileZone block_zones[ZONES_PER_TILE];
// No block's zones built, as the program starts.
void reset_block_zones();

// At a corner zone, turns a walker onto one of the zone's exits.
void steer_at_zone(int32_t slot);
// block_zones for a block: its tile kind's zones plus the exits its crossings add.
void build_block_zones(int32_t bx, int32_t by, int32_t code);
// The zone of block_zones at a corner, or -1.
int32_t find_corner_zone(int32_t corner);
// The turn decision of a walker standing in zone z.
void pick_zone_direction(int32_t slot, int32_t code, int32_t z);
