// When the cat counts as covered, so that its outline is drawn over the
// frame, and which sheet row a walker's look is cut from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/cat_outline.h"
#include "draw/sprites.h"
#include "draw/world_draw.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/spawners.h"
#include "support/pool.h"
#include "world/grid.h"

namespace {

class CatCover : public ::testing::Test {
protected:
    void SetUp() override {
        clear_pool();
        game = GameRecord{};
        grid = MapGrid{};
        grid.map_w = grid.map_h = 16;
        camera = Camera2D{{512, 512}, {512, 512}, 0.0f, 1.0f};
        screen_shake = 0;
        player_slot = spawn_cat(0, 0, 0);
    }
    void put_cat(float x, float y) {
        move_entity(entities[player_slot], x, y);
    }
    // Sorts this frame's draw list and follows the cat, as the draw pass does.
    bool covered() {
        build_draw_list();
        sort_draw_list(0, ENTITY_COUNT - 1);
        place_camera();
        return cat_is_covered();
    }
};

TEST_F(CatCover, OnlyWhatIsDrawnAfterTheCatAndOverItCovers) {
    struct Case {
        std::string name;
        int32_t (*spawn)(float x, float y);
        float dx, dy;
        bool covered;
    };
    const std::vector<Case> cases = {
        {"its attractor, dropped a pixel below it", [](float x, float y) { return spawn_attractor((int)x, (int)y); }, 0, 1,
         true},
        {"a walker just in front", [](float x, float y) { return spawn_cop_or_thug(26, x, y, 0, HEADING_RIGHT); }, 10, 14,
         true},
        {"a walker just behind", [](float x, float y) { return spawn_cop_or_thug(26, x, y, 1, HEADING_RIGHT); }, 10, -14,
         false},
        {"a walker in front but beside it", [](float x, float y) { return spawn_person(1, x, y, HEADING_RIGHT); }, 90, 14,
         false},
        {"a tree in front", [](float x, float y) { return spawn_prop(x, y); }, 40, 100, true},
        {"a tutorial marker on it (never drawn)", [](float x, float y) { return spawn_marker(x, y, 1); }, 0, 1, false},
    };
    for (const Case &c : cases) {
        SetUp();
        put_cat(2000, 2000);
        const int32_t slot = c.spawn(2000 + c.dx, 2000 + c.dy);
        entities[slot].alpha = 1.0f;   // walkers spawn faded out
        EXPECT_EQ(covered(), c.covered) << c.name;
    }
}

TEST_F(CatCover, AWalkerStillFadingInDoesNotCoverIt) {
    put_cat(2000, 2000);
    spawn_person(1, 2000, 2014, HEADING_RIGHT);   // alpha 0 until it walks
    EXPECT_FALSE(covered());
}

TEST_F(CatCover, TheHudCoversTheMapsEdges) {
    // The camera stops at the map's edge, so the cat reaches the shades.
    struct Case {
        float x, y;
        bool covered;
    };
    const Case cases[] = {
        {2000, 2000, false},          // the middle of the view
        {2000, 16 * 256 - 10, true},  // the bottom edge, under the bottom shade
        {2000, 40, true},             // the top edge, under the meter
        {100, 16 * 256 - 100, true},  // the left of the bottom, by the gauges
        {2000, 16 * 256 - 100, false},
    };
    for (const Case &c : cases) {
        put_cat(c.x, c.y);
        EXPECT_EQ(covered(), c.covered) << c.x << ", " << c.y;
    }
}

TEST(LookRow, PeopleWearOneOfFourLooksByTheirSlotAndThugsTheirOwnRow) {
    struct Case {
        int32_t kind, frame_col, slot, row;
    };
    const Case cases[] = {
        {KIND_PERSON, 1, 4, 0},  {KIND_PERSON, 1, 5, 1},   {KIND_PERSON, 6, 7, 3},  {KIND_PERSON, 3, 10, 2},
        // Cells shared with other kinds keep row 0: the eaten ghost, hits.
        {KIND_PERSON, 15, 5, 0}, {KIND_PERSON, 23, 5, 0},
        {KIND_THUG, 26, 3, 1},   {KIND_THUG, 23, 3, 1},    {KIND_THUG, 31, 8, 1},
        // A thug turned back shows the startled person cell.
        {KIND_THUG, 6, 3, 0},
        {KIND_COP, 26, 5, 0},    {KIND_CAT, 7, 5, 0},      {KIND_DROP, 15, 5, 0},
    };
    for (const Case &c : cases) {
        Entity e{};
        e.kind = c.kind;
        e.frame_col = c.frame_col;
        EXPECT_EQ(look_row(e, c.slot), c.row) << "kind " << c.kind << " column " << c.frame_col << " slot " << c.slot;
    }
}

}  // namespace
