#include "world/grid.h"

TileKind tile_kinds[TILE_KIND_COUNT];
const RoadTemplate road_templates[ROAD_TEMPLATE_COUNT] = {};
void decode_map(Image, int32_t) {}
int32_t classify_road(int32_t, int32_t, Image) { return 0; }
bool color_match(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
float orbit_x(float, float) { return 0; }
float orbit_y(float, float) { return 0; }
void clear_world_grids() {}
void fill_tile_kinds() {}
void reset_world_tables() {}
