/*
 * Checks how a stage's map image becomes the world grid, one pixel to a block. decode_map writes
 * tiles and buildings only, while load_map also places the pumpkin and its tentacles, so tests
 * pick the one they need. Maps are drawn as rows of letters or as pixels on a blank image, and
 * each image is unloaded after use. Results are read from the global grid, tile table, entity pool
 * and random source, which SetUp puts in a known state. Several tests fix the order of scanning
 * and of random draws, so reordering the decoder can fail them though each tile looks right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "draw/tentacles.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "stage/stage_loading.h"
#include "support/pool.h"
#include "support/stage_maps.h"
#include "support/test_seam.h"
#include "world/grid.h"

namespace {

// A world as the stage reset leaves it: only grids cleared, no entities.
class MapDecoding : public ::testing::Test {
protected:
    void SetUp() override {
        clear_pool();
        clear_world_grids();
        // The decoder writes bare tile codes; the table filled here says what each code means.
        fill_tile_kinds();
        seed_rng_with(1234);
    }

    // Loads the rows as a stage's map (decoded, then the pumpkin and its
    // tentacles placed) and returns what was printed.
    static std::string decode(const std::vector<std::string> &rows, int32_t stage = 0) {
        Image image = map_from_rows(rows);
        const std::string out = capture_stdout([&] { load_map(image, stage); });
        UnloadImage(image);
        return out;
    }

    // The grid is indexed by column first, the reverse of the rows of text that tests pass to
    // decode.
    static int32_t tile_at(int32_t column, int32_t row) { return grid.tile[column][row]; }
};

struct RoadCase {
    const char *name;
    std::vector<std::string> rows;   // the centre pixel is classified
    int32_t expected;
};

TEST_F(MapDecoding, RoadPieceFollowsTheNeighbours) {
    // The four direct neighbours choose the piece, and then the diagonals may change it. A T with
    // a white corner between two of its arms becomes the straight road along its bar: "WW.",
    // "WW.", ".W." gives north-south. A bend filled in the same way gives no road at all, as does
    // a 2 x 2 square.
    const RoadCase cases[] = {
        {"isolated pixel", {"...", ".W.", "..."}, TILE_NONE},
        {"dead end", {".W.", ".W.", "..."}, TILE_NONE},
        {"2 x 2 square", {"...", ".WW", ".WW"}, TILE_NONE},
        {"straight north-south", {".W.", ".W.", ".W."}, TILE_ROAD_V},
        {"straight west-east", {"...", "WWW", "..."}, TILE_ROAD_H},
        {"bend north-east", {".W.", ".WW", "..."}, TILE_BEND_NE},
        {"bend north-west", {".W.", "WW.", "..."}, TILE_BEND_NW},
        {"bend south-east", {"...", ".WW", ".W."}, TILE_BEND_SE},
        {"bend south-west", {"...", "WW.", ".W."}, TILE_BEND_SW},
        {"T without east", {".W.", "WW.", ".W."}, TILE_T_NO_E},
        {"T without west", {".W.", ".WW", ".W."}, TILE_T_NO_W},
        {"T without north", {"...", "WWW", ".W."}, TILE_T_NO_N},
        {"T without south", {".W.", "WWW", "..."}, TILE_T_NO_S},
        {"T without east, north-west white", {"WW.", "WW.", ".W."}, TILE_ROAD_V},
        {"T without north, south-west white", {"...", "WWW", "WW."}, TILE_ROAD_H},
        {"bend with a white diagonal", {".WW", ".WW", "..."}, TILE_NONE},
    };
    for (const RoadCase &c : cases) {
        SCOPED_TRACE(c.name);
        Image image = map_from_rows(c.rows);
        // classify_road is called without decoding first, so the size that loading would set has
        // to be given here.
        grid.map_w = image.width;
        grid.map_h = image.height;
        EXPECT_EQ(classify_road(1, 1, image), c.expected);
        UnloadImage(image);
    }
}

TEST_F(MapDecoding, CrossingWhateverTheDiagonals) {
    // Each of the four bits whitens one corner, so 0 to 15 covers all the patterns. At 15 the
    // whole 3 x 3 image is white and the centre is still a crossing.
    for (int corners = 0; corners < 16; ++corners) {
        SCOPED_TRACE(corners);
        std::vector<std::string> rows = {".W.", "WWW", ".W."};
        if (corners & 1) rows[0][0] = 'W';
        if (corners & 2) rows[0][2] = 'W';
        if (corners & 4) rows[2][0] = 'W';
        if (corners & 8) rows[2][2] = 'W';
        Image image = map_from_rows(rows);
        grid.map_w = 3;
        grid.map_h = 3;
        EXPECT_EQ(classify_road(1, 1, image), TILE_CROSS);
        UnloadImage(image);
    }
}

TEST_F(MapDecoding, PixelsOutsideTheImageAreNotRoad) {
    // A road along the top edge: its north neighbours lie outside the image.
    decode({"WWW", "...", "..."});
    EXPECT_EQ(tile_at(0, 0), TILE_NONE);   // dead end at the edge
    // Road to the west and east is enough; the missing row above counts as not road.
    EXPECT_EQ(tile_at(1, 0), TILE_ROAD_H);
    EXPECT_EQ(tile_at(2, 0), TILE_NONE);
}

TEST_F(MapDecoding, ColoursCompareWithoutAlpha) {
    EXPECT_TRUE(color_match({255, 0, 0, 0}, {255, 0, 0, 255}));
    EXPECT_FALSE(color_match({255, 0, 1, 255}, {255, 0, 0, 255}));

    Image image = blank_map(8, 8);
    // A fully transparent red pixel still marks the patch. The 8 x 8 map leaves room for its four
    // columns and five rows.
    ImageDrawPixel(&image, 2, 1, {255, 0, 0, 0});
    decode_map(image, 0);
    UnloadImage(image);
    EXPECT_EQ(grid.patch_x, 2);
    EXPECT_EQ(grid.patch_y, 1);
    EXPECT_EQ(tile_at(2, 1), TILE_PATCH);
}

TEST_F(MapDecoding, PatchFillsSixteenBlocksAndTwoGates) {
    decode({"......", ".R.W..", "......", "......", "......", "......"});
    for (int j = 0; j < 4; ++j) {
        // Codes run row by row from the red pixel: block (2, 3) has i = 1 and j = 2, so it holds
        // TILE_PATCH + 9.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(tile_at(1 + i, 1 + j), TILE_PATCH + 4 * j + i) << i << "," << j;
    }
    // The patch overwrites the road pixel inside it.
    EXPECT_EQ(tile_at(2, 5), TILE_PATCH_GATE_L);
    EXPECT_EQ(tile_at(3, 5), TILE_PATCH_GATE_R);
    ASSERT_TRUE(valid_slot(game.pumpkin_slot));
    ASSERT_TRUE(valid_slot(game.smile_slot));
    const Entity &pumpkin = entities[game.pumpkin_slot];
    const Entity &smile = entities[game.smile_slot];
    EXPECT_EQ(pumpkin.state, STATE_PUMPKIN);
    // A block is 256 units wide. With the patch starting at block 1, the pumpkin stands on the
    // line between its second and third columns, 1 + 2 = 3 blocks across, and 1 + 3 = 4 blocks
    // down.
    EXPECT_FLOAT_EQ(pumpkin.x, 256.0f * 3);
    EXPECT_FLOAT_EQ(pumpkin.y, 256.0f * 4);
    EXPECT_EQ(smile.state, STATE_SMILE);
    EXPECT_FLOAT_EQ(smile.x, pumpkin.x);
    EXPECT_FLOAT_EQ(smile.y, pumpkin.y + 1.0f);
}

TEST_F(MapDecoding, OnlyTheFirstRedPixelPlacesThePatch) {
    // The image is scanned row by row, so (5, 1) comes before (2, 2). A scan by columns would meet
    // the other pixel first.
    decode({"..........", ".....R....", "..R.......", "..........", "..........", "..........", ".........."});
    EXPECT_EQ(grid.patch_x, 5);
    EXPECT_EQ(grid.patch_y, 1);
    EXPECT_EQ(count_kind(KIND_PUMPKIN), 2);   // one pumpkin, one smile
    EXPECT_EQ(tile_at(2, 2), TILE_NONE);
}

TEST_F(MapDecoding, BlueBlobIsOneBuildingAnchoredBelowTheMarker) {
    decode({"....", ".BB.", ".BB.", "...."});
    // Counts over the whole grid, so that a second anchor from another pixel of the blob would
    // show.
    int anchors = 0;
    for (int x = 0; x < GRID_SIZE; ++x) {
        for (int y = 0; y < GRID_SIZE; ++y) anchors += grid.building[x][y] != 0;
    }
    EXPECT_EQ(anchors, 1);
    const int32_t type = grid.building[1][2];
    EXPECT_GE(type, 2);   // a lone building is a house
    EXPECT_LE(type, 6);
    // House types 2 to 6 stand for five looks, and the tile carries the same look from TILE_HOUSE
    // on: type 4 goes with TILE_HOUSE + 2.
    EXPECT_EQ(tile_at(1, 2), TILE_HOUSE + type - 2);
    EXPECT_EQ(tile_at(1, 1), TILE_BUILDING);
    EXPECT_EQ(tile_at(2, 1), TILE_BUILDING);
    EXPECT_EQ(tile_at(2, 2), TILE_BUILDING);
}

TEST_F(MapDecoding, LaterBlackBuildingIsTheCrackShack) {
    decode({"K..K..B", "......."});
    // Adding 2 to the tile's look gives the type, so this also shows that the first black building
    // stayed a house.
    EXPECT_EQ(grid.building[0][1], 2 + (tile_at(0, 1) - TILE_HOUSE));
    EXPECT_EQ(grid.building[3][1], 1);
    EXPECT_EQ(tile_at(3, 1), TILE_SHACK);
    // The shack is given out once; the blue building after it must not become one too.
    EXPECT_NE(grid.building[6][1], 1);
}

TEST_F(MapDecoding, LoneBlackBuildingStaysAHouse) {
    decode({"K.", ".."});
    EXPECT_GE(grid.building[0][1], 2);
}

TEST_F(MapDecoding, ParkOverridesFootprintsAndThePatch) {
    // Green inside a footprint (right of the marker) and inside the patch.
    decode({"BG.R..", "......", "......", "....G.", "......"});
    // Without the green pixel this block would be TILE_BUILDING, and the one below TILE_PATCH +
    // 13. The first lies after its marker in the same row and the second three rows down, so
    // neither may be overwritten by the larger shape.
    EXPECT_EQ(tile_at(1, 0), TILE_PARK);
    EXPECT_EQ(tile_at(4, 3), TILE_PARK);
}

// Decoding fills the grid and nothing else: no entity, no tentacle, and of
// the random source only the building looks.
TEST_F(MapDecoding, DecodingSpawnsNothing) {
    seed_rng_with(77);
    // The look is the first number drawn here because decode_map runs alone; load_map draws the
    // tentacles' first angle before it.
    const int32_t look = random_below(5);
    seed_rng_with(77);
    Image image = map_from_rows({"B.R..", ".....", ".....", ".....", "....."});
    decode_map(image, 1);
    UnloadImage(image);
    EXPECT_TRUE(grid.has_patch);
    EXPECT_EQ(tile_at(0, 1), TILE_HOUSE + look);
    for (const Entity &e : entities) EXPECT_FALSE(e.active);
    for (Tentacle *t : tentacle_list) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(game.pumpkin_slot, -1);
}

// The draws of loading a map, in order: first angle, building looks, the shack
// choice, then per tentacle its length and the gap to the next one.
TEST_F(MapDecoding, RandomDrawsInTheirOrder) {
    seed_rng_with(77);
    // Each draw has its own statement, since C++ does not fix the order in which the arguments of
    // one call are evaluated.
    const int32_t first_angle = random_below(360);
    const int32_t look_a = random_below(5);
    const int32_t look_b = random_below(5);
    const int32_t shack = random_below(2);
    int32_t lengths[10], gaps[10];
    for (int i = 0; i < 10; ++i) {
        lengths[i] = random_below(20);
        gaps[i] = random_below(10);
    }

    seed_rng_with(77);
    decode({"B.R...B", ".......", ".......", ".......", "......."});
    // Both looks are drawn even though the shack then replaces one of them. A choice of 0 turns
    // the first building into the shack, 1 the second.
    EXPECT_EQ(tile_at(0, 1), shack == 0 ? TILE_SHACK : TILE_HOUSE + look_a);
    EXPECT_EQ(tile_at(6, 1), shack == 1 ? TILE_SHACK : TILE_HOUSE + look_b);
    float angle = static_cast<float>(first_angle);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(tentacle_list[i], nullptr);
        EXPECT_FLOAT_EQ(tentacle_list[i]->heading, angle);
        EXPECT_FLOAT_EQ(tentacle_list[i]->length, 140.0f + lengths[i]);
        // Neighbours are 36 to 45 degrees apart: a gap of 4 puts the next tentacle 40 further on.
        // The angle is not wrapped at 360, so the headings are compared as they add up.
        angle += 36.0f + gaps[i];
    }
    EXPECT_EQ(tentacle_list[10], nullptr);
}

TEST_F(MapDecoding, TentaclesRingThePointAbovePumpkin) {
    decode({"R....", ".....", ".....", ".....", "....."});
    const Entity &pumpkin = entities[game.pumpkin_slot];
    for (int i = 0; i < 10; ++i) {
        const Tentacle &t = *tentacle_list[i];
        EXPECT_NEAR(t.root_x, pumpkin.x + orbit_x(t.heading, 120.0f), 1e-3);
        // The ring's centre is 150 above the pumpkin. World y grows downwards, so orbit_y is
        // subtracted.
        EXPECT_NEAR(t.root_y, pumpkin.y - 150.0f - orbit_y(t.heading, 120.0f), 1e-3);
        EXPECT_EQ(t.circle_count, 96);
        EXPECT_FLOAT_EQ(t.root_radius, 10.5f);
        EXPECT_FLOAT_EQ(t.tip_radius, 2.5f);
        EXPECT_FLOAT_EQ(t.phase_b_step, 1.25f);
        EXPECT_FLOAT_EQ(t.wave_amp, 0.25f);
        EXPECT_FLOAT_EQ(t.outline_width, 3.0f);
        // The drawers are function pointers, compared by address.
        EXPECT_EQ(t.body_drawer, &draw_segment_disc);
        EXPECT_EQ(t.outline_drawer, &draw_border_disc);
        EXPECT_EQ(t.sucker_drawer, &draw_nothing_disc);
    }
}

TEST_F(MapDecoding, MapWithoutPatchSpawnsNoPumpkinAndNoTentacles) {
    decode({"WWW", "...", "..."});
    // -1 means no such entity; code that uses these slots has to check before indexing.
    EXPECT_EQ(game.pumpkin_slot, -1);
    EXPECT_EQ(game.smile_slot, -1);
    for (Tentacle *t : tentacle_list) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(count_kind(KIND_PUMPKIN), 0);
}

// Past the grid across, down or both, each side is clipped on its own and
// what lies beyond is never seen.
TEST_F(MapDecoding, MapLargerThanTheGridIsClipped) {
    struct Size {
        int32_t width, height;
    };
    // At 40 x 20 only the width is cut, giving 32 x 20; at 20 x 36 only the height, giving 20 x
    // 32. The message is printed once even when both are too large.
    for (const Size s : {Size{40, 20}, Size{20, 36}, Size{40, 36}}) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        // SetUp runs once for the whole test, so each size has to clear what the last one left.
        clear_pool();
        clear_world_grids();
        Image image = blank_map(s.width, s.height);
        ImageDrawPixel(&image, 35, 2, map_colour('B'));   // outside when wider
        ImageDrawPixel(&image, 5, 33, map_colour('R'));   // outside when taller
        ImageDrawPixel(&image, 10, 10, map_colour('G'));
        const std::string out = capture_stdout([&] { load_map(image, 1); });
        UnloadImage(image);
        EXPECT_EQ(out, "Map larger than 32 x 32 blocks, clipped\n");
        EXPECT_EQ(grid.map_w, std::min(s.width, GRID_SIZE));
        EXPECT_EQ(grid.map_h, std::min(s.height, GRID_SIZE));
        EXPECT_EQ(tile_at(10, 10), TILE_PARK);
        EXPECT_EQ(game.pumpkin_slot, -1);
    }
}

TEST_F(MapDecoding, MarkersReachingPastTheGridAreDropped) {
    Image image = blank_map(32, 32);
    ImageDrawPixel(&image, 31, 4, map_colour('B'));    // footprint past column 31
    ImageDrawPixel(&image, 6, 31, map_colour('K'));    // footprint past row 31
    ImageDrawPixel(&image, 10, 28, map_colour('R'));   // gate row past row 31
    ImageDrawPixel(&image, 2, 2, map_colour('B'));
    const std::string out = capture_stdout([&] { load_map(image, 1); });
    UnloadImage(image);
    // The messages come in scanning order, by row and not in the order the pixels were drawn: rows
    // 4, 28 and 31. The patch at row 28 would need its gates on row 28 + 4 = 32, one past the
    // last.
    EXPECT_EQ(out,
              "Map marker at block (31, 4) reaches past the 32 x 32 grid, dropped\n"
              "Map marker at block (10, 28) reaches past the 32 x 32 grid, dropped\n"
              "Map marker at block (6, 31) reaches past the 32 x 32 grid, dropped\n");
    EXPECT_EQ(tile_at(31, 4), TILE_NONE);
    EXPECT_EQ(tile_at(6, 31), TILE_NONE);
    EXPECT_EQ(tile_at(10, 28), TILE_NONE);
    EXPECT_EQ(game.pumpkin_slot, -1);
    // The marker at (2, 2) fits and is still built: a dropped marker does not stop the decoding.
    EXPECT_GE(grid.building[2][3], 2);
    // The patch fits exactly with its gates on the last row.
    clear_world_grids();
    image = blank_map(32, 32);
    // Columns 28 to 31 and rows 27 to 30 hold the patch, and row 31 the gates, at columns 29 and
    // 30.
    ImageDrawPixel(&image, 28, 27, map_colour('R'));
    EXPECT_EQ(capture_stdout([&] { decode_map(image, 1); }), "");
    UnloadImage(image);
    EXPECT_EQ(tile_at(31, 30), TILE_PATCH + 15);
    EXPECT_EQ(tile_at(30, 31), TILE_PATCH_GATE_R);
}

TEST_F(MapDecoding, SixtyFifthBuildingGetsAFootprintOnly) {
    Image image = blank_map(32, 32);
    int markers = 0;
    for (int y = 0; y < 32 && markers < 65; y += 2) {
        // Markers two apart let the 2 x 2 footprints touch without overlapping. Sixteen fit in a
        // row, so 64 fill four rows and the last one starts a fifth.
        for (int x = 0; x < 32 && markers < 65; x += 2, ++markers) ImageDrawPixel(&image, x, y, map_colour('B'));
    }
    decode_map(image, 1);
    UnloadImage(image);
    int anchors = 0;
    for (int x = 0; x < GRID_SIZE; ++x) {
        for (int y = 0; y < GRID_SIZE; ++y) anchors += grid.building[x][y] != 0;
    }
    // Sixty-four is the most buildings that get an anchor.
    EXPECT_EQ(anchors, 64);
    // Marker 65 sits at (0, 8): footprint written, no anchor.
    EXPECT_EQ(tile_at(0, 9), TILE_BUILDING);
    EXPECT_EQ(grid.building[0][9], 0);
}

TEST_F(MapDecoding, TileKindsGiveImagesZonesAndDoors) {
    // A gate has its own code but is drawn with the picture of a straight west-east road.
    EXPECT_EQ(tile_kinds[TILE_CROSS].image, TILE_CROSS);
    EXPECT_EQ(tile_kinds[TILE_PATCH_GATE_L].image, TILE_ROAD_H);
    EXPECT_EQ(tile_kinds[TILE_PATCH_GATE_R].image, TILE_ROAD_H);

    // One 16 x 16 zone of a tile: its index, its corner within the tile, then a 1 for each
    // direction it lets out to, in the order up, down, left, right.
    struct ZoneCase {
        int32_t code, zone, x, y, up, down, left, right;
    };
    const ZoneCase zones[] = {
        {TILE_CROSS, 2, 0, 48, 1, 1, 1, 1},     {TILE_T_NO_N, 0, 0, 48, 0, 1, 1, 0},
        {TILE_T_NO_S, 1, 48, 0, 1, 0, 0, 1},    {TILE_BEND_NE, 0, 0, 48, 1, 0, 0, 1},
        {TILE_BEND_NW, 0, 48, 48, 1, 0, 1, 0},  {TILE_BEND_SE, 1, 0, 0, 0, 1, 0, 1},
        {TILE_BEND_SW, 0, 48, 0, 0, 1, 1, 0},   {TILE_T_NO_E, 1, 0, 48, 0, 1, 1, 0},
        {TILE_T_NO_W, 0, 48, 0, 1, 0, 0, 1},    {TILE_PATCH_GATE_L, 0, 48, 0, 1, 0, 0, 0},
        {TILE_PATCH_GATE_R, 0, 0, 0, 1, 0, 0, 0},
    };
    for (const ZoneCase &c : zones) {
        SCOPED_TRACE(c.code);
        const TileZone &z = tile_kinds[c.code].zones[c.zone];
        EXPECT_EQ(z.x, c.x);
        EXPECT_EQ(z.y, c.y);
        EXPECT_EQ(z.w, 16);
        EXPECT_EQ(z.h, 16);
        EXPECT_EQ(z.exit[0], c.up);
        EXPECT_EQ(z.exit[1], c.down);
        EXPECT_EQ(z.exit[2], c.left);
        EXPECT_EQ(z.exit[3], c.right);
    }
    // A width of 0 marks an unused zone: this T has two, a gate one and a straight road none.
    EXPECT_EQ(tile_kinds[TILE_T_NO_N].zones[2].w, 0);
    EXPECT_EQ(tile_kinds[TILE_PATCH_GATE_L].zones[1].w, 0);
    EXPECT_EQ(tile_kinds[TILE_ROAD_H].zones[0].w, 0);

    // Covers the shack and the five house looks. Their codes are consecutive, so subtracting 43
    // gives the building type behind the door.
    for (int32_t code = TILE_SHACK; code <= TILE_HOUSE + 4; ++code) {
        EXPECT_EQ(tile_kinds[code].door.dx, 32);
        EXPECT_EQ(tile_kinds[code].door.dy, 64);
        EXPECT_EQ(tile_kinds[code].door.building_type, code - 43);
    }
    EXPECT_EQ(tile_kinds[TILE_PARK].door.building_type, 0);
}

TEST_F(MapDecoding, ClearingEmptiesEveryGrid) {
    decode({"B.W", "WWW", "G.W"});
    // Decoding this map is not enough to test these two arrays, so an entry of each is filled by
    // hand.
    grid.crossing[3][4][2] = {1, 0};
    grid.rock_list[5] = {1, 2, 3};
    clear_world_grids();
    for (int x = 0; x < GRID_SIZE; ++x) {
        for (int y = 0; y < GRID_SIZE; ++y) {
            ASSERT_EQ(grid.tile[x][y], 0);
            ASSERT_EQ(grid.building[x][y], 0);
            for (const Crossing &c : grid.crossing[x][y]) {
                ASSERT_EQ(c.corner, -1);
                ASSERT_EQ(c.vertical, -1);
            }
        }
    }
    // Empty rocks and crossings hold -1 and not 0, because 0 is a real column.
    for (const RockPlacement &r : grid.rock_list) EXPECT_EQ(r.column, -1);
}

}  // namespace
