/*
 * Turns a map picture into the global block grid and builds the table of navigation zones and
 * doors for the tile codes. decode_map scans the pixels row by row; markers write whole footprints
 * at once, white pixels are matched against the road templates, and the buildings found are given
 * their looks after the scan. The scan fills blocks that are still TILE_NONE, so clear_world_grids
 * has to run before a new map is decoded. The tile kind table is separate from the grid and is
 * filled on its own.
 */
#include "world/grid.h"

#include <cstdio>

#include "sim/rng.h"

MapGrid grid;
TileKind tile_kinds[TILE_KIND_COUNT];

// The first fitting template wins, so the order matters. A crossroads or a T also satisfies one of
// the straight pieces, whose side cells or corners are not looked at, so the straight pieces have
// to stay last.
const RoadTemplate road_templates[ROAD_TEMPLATE_COUNT] = {
    {TILE_CROSS, {{2, 1, 2}, {1, 1, 1}, {2, 1, 2}}},
    {TILE_BEND_NE, {{0, 1, 0}, {0, 1, 1}, {0, 0, 0}}},
    {TILE_BEND_NW, {{0, 1, 0}, {1, 1, 0}, {0, 0, 0}}},
    {TILE_BEND_SE, {{0, 0, 0}, {0, 1, 1}, {0, 1, 0}}},
    {TILE_BEND_SW, {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
    {TILE_T_NO_E, {{0, 1, 2}, {1, 1, 0}, {0, 1, 2}}},
    {TILE_T_NO_W, {{2, 1, 0}, {0, 1, 1}, {2, 1, 0}}},
    {TILE_T_NO_N, {{2, 0, 2}, {1, 1, 1}, {0, 1, 0}}},
    {TILE_T_NO_S, {{0, 1, 0}, {1, 1, 1}, {2, 0, 2}}},
    {TILE_ROAD_V, {{2, 1, 2}, {2, 1, 2}, {2, 1, 2}}},
    {TILE_ROAD_H, {{2, 2, 2}, {1, 1, 1}, {2, 2, 2}}},
};

namespace {

// Exit flags of a zone.
constexpr int UP = 1, DOWN = 2, LEFT = 4, RIGHT = 8;

struct CornerExits {
    int32_t corner;
    int32_t exits;
};

// Zones on the right or bottom start at 48 and end at 48 + 16 = 64; the others cover 0 to 16. The
// exit flags are spread into the order up, down, left, right that TileZone uses.
constexpr TileZone corner_zone(int32_t corner, int32_t exits) {
    const int32_t x = (corner == CORNER_TR || corner == CORNER_BR) ? 48 : 0;
    const int32_t y = (corner == CORNER_BL || corner == CORNER_BR) ? 48 : 0;
    return {x, y, 16, 16, {(exits & UP) ? 1 : 0, (exits & DOWN) ? 1 : 0, (exits & LEFT) ? 1 : 0, (exits & RIGHT) ? 1 : 0}};
}

// A second corner of -1 leaves slot 1 as it was, so the kind must already be zeroed for that slot
// to read as no zone.
void set_zones(int32_t code, CornerExits first, CornerExits second = {-1, 0}) {
    tile_kinds[code].zones[0] = corner_zone(first.corner, first.exits);
    if (second.corner != -1) tile_kinds[code].zones[1] = corner_zone(second.corner, second.exits);
}

// One map decode: the buildings found so far and which one is black.
struct DecodeState {
    // Left unset at first; entries below anchors are the valid ones.
    int32_t anchor_x[MAX_BUILDINGS];
    int32_t anchor_y[MAX_BUILDINGS];
    int32_t anchors = 0;
    int32_t black_index = -1;
    bool patch_placed = false;
};

// The cast turns a negative index into a huge number, so one comparison checks both ends.
bool inside_grid(int32_t column, int32_t row) {
    return static_cast<uint32_t>(column) < GRID_SIZE && static_cast<uint32_t>(row) < GRID_SIZE;
}

// Outside the map counts as not white. It relies on grid.map_w and grid.map_h, which decode_map
// sets before the scan. A vertical road's block in row 0 therefore has no white neighbour to the
// north and does not match TILE_ROAD_V.
bool is_white_at(Image image, int32_t column, int32_t row) {
    if (column < 0 || column >= grid.map_w || row < 0 || row >= grid.map_h) return false;
    return color_match(GetImageColor(image, column, row), MAP_WHITE);
}

void report_dropped_marker(int32_t column, int32_t row) {
    printf("Map marker at block (%d, %d) reaches past the 32 x 32 grid, dropped\n", column, row);
}

void place_patch(int32_t bx, int32_t by) {
    // The far corner includes the gate row: a marker at column 28, row 27 reaches (31, 31) and
    // fits, while row 28 would reach row 32 and is dropped whole.
    if (!inside_grid(bx + PATCH_BLOCKS - 1, by + PATCH_BLOCKS)) {
        report_dropped_marker(bx, by);
        return;
    }
    grid.has_patch = true;
    grid.patch_x = bx;
    grid.patch_y = by;
    for (int32_t j = 0; j < PATCH_BLOCKS; ++j) {
        // Codes run row by row: i = 3, j = 3 gives 20 + 12 + 3 = 35, the last patch code.
        for (int32_t i = 0; i < PATCH_BLOCKS; ++i) grid.tile[bx + i][by + j] = TILE_PATCH + 4 * j + i;
    }
    // The gate takes the two middle columns. White pixels there are scanned later and leave these
    // codes alone, because the blocks are no longer TILE_NONE.
    grid.tile[bx + 1][by + 4] = TILE_PATCH_GATE_L;
    grid.tile[bx + 2][by + 4] = TILE_PATCH_GATE_R;
}

// Writes a building's 2 x 2 footprint and records its anchor; returns whether
// the anchor went into the list.
bool place_building(DecodeState &state, int32_t bx, int32_t by) {
    if (!inside_grid(bx + 1, by + 1)) {
        report_dropped_marker(bx, by);
        return false;
    }
    grid.tile[bx][by] = TILE_BUILDING;
    grid.tile[bx + 1][by] = TILE_BUILDING;
    grid.tile[bx][by + 1] = TILE_BUILDING;
    grid.tile[bx + 1][by + 1] = TILE_BUILDING;
    // With the list full the footprint stays as TILE_BUILDING and gets no house look. Returning
    // false also keeps the caller from marking it as the black building.
    if (state.anchors >= MAX_BUILDINGS) return false;
    state.anchor_x[state.anchors] = bx;
    // The anchor is the bottom-left block, one row below the marker pixel.
    state.anchor_y[state.anchors] = by + 1;
    ++state.anchors;
    return true;
}

void decode_pixel(DecodeState &state, Image image, int32_t bx, int32_t by) {
    const Color p = GetImageColor(image, bx, by);
    if (color_match(p, MAP_RED)) {
        if (!state.patch_placed) {
            place_patch(bx, by);
            // Set even when the patch was dropped, so the first red pixel decides and later ones
            // are ignored, including the rest of a patch painted as a full red square.
            state.patch_placed = true;
        }
    } else if (color_match(p, MAP_BLUE)) {
        // A building painted as a full 2 x 2 square still counts once: its first pixel fills the
        // footprint and the other three find their blocks taken.
        if (grid.tile[bx][by] == TILE_NONE) place_building(state, bx, by);
    } else if (color_match(p, MAP_BLACK)) {
        // The new anchor is the last in the list, hence anchors - 1. A later black building
        // replaces an earlier one as the choice.
        if (grid.tile[bx][by] == TILE_NONE && place_building(state, bx, by)) state.black_index = state.anchors - 1;
    } else if (color_match(p, MAP_GREEN)) {
        grid.tile[bx][by] = TILE_PARK;
    } else if (color_match(p, MAP_WHITE)) {
        if (grid.tile[bx][by] == TILE_NONE) grid.tile[bx][by] = classify_road(bx, by, image);
    }
}

// Every anchor becomes one of five houses; with more than one building, the
// black one (or a random one) becomes the crack shack.
void type_buildings(const DecodeState &state) {
    for (int32_t k = 0; k < state.anchors; ++k) {
        const int32_t look = random_below(5);
        // Tile and building number move together: look 3 gives tile 48 and building 5, which
        // matches the door type 48 - 43 = 5 in fill_tile_kinds.
        grid.tile[state.anchor_x[k]][state.anchor_y[k]] = TILE_HOUSE + look;
        grid.building[state.anchor_x[k]][state.anchor_y[k]] = 2 + look;
    }
    // A lone building stays a house, even a black one.
    if (state.anchors <= 1) return;
    const int32_t shack = state.black_index != -1 ? state.black_index : random_below(state.anchors);
    // Overwrites the house look the loop gave this anchor.
    grid.tile[state.anchor_x[shack]][state.anchor_y[shack]] = TILE_SHACK;
    grid.building[state.anchor_x[shack]][state.anchor_y[shack]] = 1;
}

}  // namespace

void decode_map(Image image, int32_t stage) {
    grid.stage = stage;
    grid.has_patch = false;
    grid.map_w = image.width;
    grid.map_h = image.height;
    if (grid.map_w > GRID_SIZE || grid.map_h > GRID_SIZE) {
        printf("Map larger than 32 x 32 blocks, clipped\n");
        // Clipping the size here bounds both the scan and is_white_at, so pixels past the grid are
        // not read as road neighbours either.
        if (grid.map_w > GRID_SIZE) grid.map_w = GRID_SIZE;
        if (grid.map_h > GRID_SIZE) grid.map_h = GRID_SIZE;
    }
    DecodeState state;
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) decode_pixel(state, image, bx, by);
    }
    // Has to wait for the full scan, since the shack is picked from the complete list.
    type_buildings(state);
}

int32_t classify_road(int32_t column, int32_t row, Image image) {
    for (const RoadTemplate &t : road_templates) {
        bool matches = true;
        for (int32_t dy = -1; dy <= 1 && matches; ++dy) {
            for (int32_t dx = -1; dx <= 1 && matches; ++dx) {
                const int8_t cell = t.cells[dy + 1][dx + 1];
                if (cell == 2) continue;
                // A cell fits when being white agrees with what the template asks; the first
                // mismatch ends both loops.
                matches = is_white_at(image, column + dx, row + dy) == (cell == 1);
            }
        }
        if (matches) return t.result;
    }
    return TILE_NONE;
}

int32_t road_arms(int32_t code) {
    constexpr int32_t N = ROAD_NORTH, S = ROAD_SOUTH, W = ROAD_WEST, E = ROAD_EAST;
    switch (code) {
    case TILE_CROSS: return N | S | W | E;
    // The gate blocks count as horizontal road, although their navigation zones exit upwards into
    // the patch.
    case TILE_ROAD_H: case TILE_PATCH_GATE_L: case TILE_PATCH_GATE_R: return W | E;
    case TILE_ROAD_V: return N | S;
    case TILE_T_NO_N: return W | E | S;
    case TILE_T_NO_S: return N | W | E;
    case TILE_BEND_NE: return N | E;
    case TILE_BEND_NW: return N | W;
    case TILE_BEND_SE: return E | S;
    case TILE_BEND_SW: return W | S;
    case TILE_T_NO_E: return N | W | S;
    case TILE_T_NO_W: return N | E | S;
    default: return 0;
    }
}

bool color_match(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

void reset_map_grid() { grid = MapGrid{}; }

void clear_world_grids() {
    grid.has_patch = false;
    // Empty is -1 because 0 is a valid column and corner. After reset_map_grid the entries are
    // zero and do not read as empty until this has run.
    for (RockPlacement &r : grid.rock_list) r = {-1, -1, -1};
    for (int32_t column = 0; column < GRID_SIZE; ++column) {
        for (int32_t row = 0; row < GRID_SIZE; ++row) {
            grid.tile[column][row] = TILE_NONE;
            grid.building[column][row] = 0;
            for (Crossing &c : grid.crossing[column][row]) c = {-1, -1};
        }
    }
}

void fill_tile_kinds() {
    for (int32_t code = 0; code < TILE_KIND_COUNT; ++code) {
        // Zeroing first gives each zone a width of 0, so slots not set below mean no zone.
        // Straight road pieces keep it that way.
        tile_kinds[code] = TileKind{};
        tile_kinds[code].image = code;
    }
    // The gates have codes of their own for navigation but share the picture of a horizontal road.
    tile_kinds[TILE_PATCH_GATE_L].image = TILE_ROAD_H;
    tile_kinds[TILE_PATCH_GATE_R].image = TILE_ROAD_H;

    const int32_t all = UP | DOWN | LEFT | RIGHT;
    TileKind &cross = tile_kinds[TILE_CROSS];
    cross.zones[0] = corner_zone(CORNER_TL, all);
    cross.zones[1] = corner_zone(CORNER_TR, all);
    cross.zones[2] = corner_zone(CORNER_BL, all);
    cross.zones[3] = corner_zone(CORNER_BR, all);
    set_zones(TILE_T_NO_N, {CORNER_BL, DOWN | LEFT}, {CORNER_BR, DOWN | RIGHT});
    set_zones(TILE_T_NO_S, {CORNER_TL, UP | LEFT}, {CORNER_TR, UP | RIGHT});
    set_zones(TILE_BEND_NE, {CORNER_BL, UP | RIGHT}, {CORNER_TR, UP | RIGHT});
    set_zones(TILE_BEND_NW, {CORNER_BR, UP | LEFT}, {CORNER_TL, UP | LEFT});
    set_zones(TILE_BEND_SE, {CORNER_BR, DOWN | RIGHT}, {CORNER_TL, DOWN | RIGHT});
    set_zones(TILE_BEND_SW, {CORNER_TR, DOWN | LEFT}, {CORNER_BL, DOWN | LEFT});
    set_zones(TILE_T_NO_E, {CORNER_TL, UP | LEFT}, {CORNER_BL, DOWN | LEFT});
    set_zones(TILE_T_NO_W, {CORNER_TR, UP | RIGHT}, {CORNER_BR, DOWN | RIGHT});
    set_zones(TILE_PATCH_GATE_L, {CORNER_TR, UP});
    set_zones(TILE_PATCH_GATE_R, {CORNER_TL, UP});

    // Subtracting 43 maps 44 to building type 1 and 45..49 to types 2..6, the numbers
    // type_buildings stores in the grid.
    for (int32_t code = TILE_SHACK; code <= TILE_HOUSE + 4; ++code) tile_kinds[code].door = {32, 64, code - 43, {}};
}

void reset_tile_kinds() {
    for (TileKind &kind : tile_kinds) kind = TileKind{};
}
