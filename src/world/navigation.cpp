/*
 * Defines the block zone array; steering does nothing and corner lookup returns -1.
 */
#include "world/navigation.h"

TileZone block_zones[ZONES_PER_TILE];
void steer_at_zone(int32_t) {}
void build_block_zones(int32_t, int32_t, int32_t) {}
int32_t find_corner_zone(int32_t) { return -1; }
void pick_zone_direction(int32_t, int32_t, int32_t) {}
