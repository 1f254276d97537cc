// The block grid: the decoded map, tile codes, the tile kind table and map
// decoding.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int GRID_SIZE = 32;
constexpr int BLOCK_PIXELS = 256;
constexpr int ROCK_LIST_SIZE = 16;

struct Crossing {
    int32_t corner;     // -1: no crossing in this entry
    int32_t vertical;   // 0: walked left-right, otherwise up-down
};

struct RockPlacement {
    int32_t column, row, corner;   // column -1: empty entry
};

// The decoded map of the loaded stage, with what the stage places on its
// blocks by hand (crossings and rocks).
struct MapGrid {
    int32_t stage;
    int32_t map_w, map_h;
    int32_t tile[GRID_SIZE][GRID_SIZE];       // [column][row]
    int32_t building[GRID_SIZE][GRID_SIZE];   // [column][row]
    Crossing crossing[GRID_SIZE][GRID_SIZE][4];
    RockPlacement rock_list[ROCK_LIST_SIZE];
    // The patch's top-left block, when the map has a patch.
    bool has_patch;
    int32_t patch_x, patch_y;
};

extern MapGrid grid;
// The grid all zero, as the program starts it.
void reset_map_grid();

enum TileCode : int32_t {
    TILE_NONE = 0,
    TILE_CROSS = 1,
    TILE_ROAD_H = 2,
    TILE_ROAD_V = 3,
    TILE_BUILDING = 4,
    TILE_T_NO_N = 8,
    TILE_T_NO_S = 9,
    TILE_BEND_NE = 10,
    TILE_BEND_NW = 11,
    TILE_BEND_SE = 12,
    TILE_BEND_SW = 13,
    TILE_T_NO_E = 14,
    TILE_T_NO_W = 15,
    TILE_PATCH = 20,        // 20..35
    TILE_PATCH_GATE_L = 38,
    TILE_PATCH_GATE_R = 39,
    TILE_PARK = 42,
    TILE_SHACK = 44,
    TILE_HOUSE = 45,        // 45..49
};

constexpr int TILE_KIND_COUNT = 128;

// The map picture's palette, one pixel per block; only red, green and blue
// are compared. Any other colour is open ground; the game's own maps paint
// it in MAP_GROUND.
constexpr Color MAP_RED = {255, 0, 0, 255};       // top-left block of the pumpkin patch
constexpr Color MAP_BLUE = {0, 0, 255, 255};      // top-left block of a house
constexpr Color MAP_BLACK = {0, 0, 0, 255};       // top-left block of the crack shack
constexpr Color MAP_GREEN = {0, 255, 0, 255};     // park
constexpr Color MAP_WHITE = {255, 255, 255, 255}; // road
constexpr Color MAP_GROUND = {96, 96, 96, 255};   // open ground
constexpr int ZONES_PER_TILE = 5;
constexpr int MAX_BUILDINGS = 64;
// The patch covers 4 x 4 blocks with its gate row below; a building 2 x 2.
constexpr int PATCH_BLOCKS = 4;
constexpr int BUILDING_BLOCKS = 2;

// Corner numbers of a block.
enum Corner : int32_t {
    CORNER_TL = 0,
    CORNER_TR = 1,
    CORNER_BR = 2,
    CORNER_BL = 3,
};

// A navigation zone in quarter pixels from the block's top-left; exits in the
// order up, down, left, right. w == 0: no zone.
struct TileZone {
    int32_t x, y, w, h;
    int32_t exit[4];
};

struct TileDoor {
    int32_t dx, dy;          // quarter pixels from the block's top-left
    int32_t building_type;   // 1 crack shack, 2..6 houses, 0 no door
    int32_t unused[5];
};

struct TileKind {
    int32_t image;
    TileZone zones[ZONES_PER_TILE];
    TileDoor door;
};

extern TileKind tile_kinds[TILE_KIND_COUNT];

// Road templates: 3 x 3 cells, rows north to south, cells west to east;
// 1 white, 0 not white, 2 not looked at.
struct RoadTemplate {
    int32_t result;
    int8_t cells[3][3];
};
constexpr int ROAD_TEMPLATE_COUNT = 11;
extern const RoadTemplate road_templates[ROAD_TEMPLATE_COUNT];

// Fills the block grid from a map image: road pieces, the patch, buildings
// and their looks, parks. Nothing is spawned.
void decode_map(Image image, int32_t stage);
// The road piece at a white pixel from its neighbours; TILE_NONE if no template fits.
int32_t classify_road(int32_t column, int32_t row, Image image);
// Same red, green and blue (alpha is ignored).
bool color_match(Color first, Color second);

// Sides of a block that a piece of road runs out of.
enum RoadArm : int32_t {
    ROAD_NORTH = 1,
    ROAD_SOUTH = 2,
    ROAD_WEST = 4,
    ROAD_EAST = 8,
};
// The RoadArm flags of a tile code; 0 for anything but road.
int32_t road_arms(int32_t code);
// Tiles and buildings 0, crossings and rock list empty.
void clear_world_grids();
// The tile kind table: images, navigation zones and doors.
void fill_tile_kinds();
// The tile kind table empty, as before start-up fills it.
void reset_tile_kinds();
