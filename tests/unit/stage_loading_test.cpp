/*
 * Loads stages with reset_stage and inspects what it leaves in the shared globals: the entity
 * slots, the grid, the game record, and the banner and fade values. A test puts a picture into
 * map_images first, drawn from rows of letters or read from the shipped files, since the load
 * builds the stage from it. Several tests load two stages in a row, so that anything left over
 * from the first shows up in the second. Slot numbers matter throughout, because entities are
 * expected in a fixed spawn order without gaps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/assets.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/tentacles.h"
#include "stage/stage_loading.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/stage_maps.h"
#include "support/test_seam.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

// A new game with the cat in slot 1 and the stage maps swapped for the test's.
class StageLoading : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    void SetUp() override {
        seed_rng_with(5);
        new_game_reset();
        // Both names are cleared, so a slot number found in them after a load was put there by
        // that load.
        game.pumpkin_slot = -1;
        game.smile_slot = -1;
    }

    // The slots come in rising order, and callers rely on it: the first is the cat's and the last
    // is the entity placed highest.
    static std::vector<int32_t> active_slots() {
        std::vector<int32_t> slots;
        for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
            if (entities[i].active) slots.push_back(i);
        }
        return slots;
    }
};

// Patch, one house, the crack shack and a park; roads do not matter here.
const std::vector<std::string> SMALL_STAGE = {
    "B.K.....",
    "........",
    "..R....G",
    "........",
    "........",
    "........",
    "........",
    "........",
};

TEST_F(StageLoading, StageTableRows) {
    const StageRow &tutorial = stage_table[0];
    EXPECT_EQ(tutorial.drain_interval, 99999);
    EXPECT_EQ(tutorial.thug_cap, 0);
    EXPECT_EQ(tutorial.cop_roll_range, 50);
    EXPECT_EQ(tutorial.people_cap, 200);
    EXPECT_EQ(tutorial.cop_cap, 1);
    EXPECT_EQ(tutorial.meter_food, 20);
    const StageRow &main = stage_table[1];
    EXPECT_EQ(main.drain_interval, 600);
    EXPECT_EQ(main.house_spawn_range, 500);
    EXPECT_EQ(main.shack_spawn_range, 4000);
    EXPECT_EQ(main.cop_roll_range, 100);
    EXPECT_EQ(main.people_cap, 400);
    EXPECT_EQ(main.thug_cap, 10);
    EXPECT_EQ(main.cop_cap, 3);
    EXPECT_EQ(main.bomb_crowd, 5);
    EXPECT_EQ(main.start_x, 200);
    EXPECT_EQ(main.start_y, 600);
    EXPECT_EQ(main.meter_food, 100);
    EXPECT_EQ(stage_table[3].meter_food, 0);

    // The row is looked up through grid.stage. Numbers outside the table, such as 9 and -1, must
    // still give a row that can be read, with zeros in the fields checked here.
    grid.stage = 1;
    EXPECT_EQ(&current_stage_row(), &stage_table[1]);
    grid.stage = 9;
    EXPECT_EQ(current_stage_row().meter_food, 0);
    grid.stage = -1;
    EXPECT_EQ(current_stage_row().drain_interval, 0);
}

TEST_F(StageLoading, TutorialTakesSlotsInSpawnOrder) {
    map_images[0] = map_from_rows(SMALL_STAGE);
    reset_stage(0);
    ASSERT_EQ(player_slot, 1);
    EXPECT_EQ(game.pumpkin_slot, 2);
    EXPECT_EQ(game.smile_slot, 3);
    // These eleven kinds fill slots 4 to 14: markers in 4 and 5, drops in 6 to 10, the cop in 11,
    // the thug in 12, then the two buildings. The next test reads entities by these numbers, so a
    // change in spawn order has to be made in both.
    const std::vector<int32_t> kinds = {
        KIND_MARKER, KIND_MARKER, KIND_DROP, KIND_DROP, KIND_DROP, KIND_DROP, KIND_DROP, KIND_COP, KIND_THUG,
        KIND_BUILDING,   // the house at (0, 1)
        KIND_BUILDING,   // the crack shack at (2, 1)
    };
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(entities[4 + i].kind, kinds[i]) << "slot " << 4 + i;
    // Then the park's props, then the rock.
    const std::vector<int32_t> slots = active_slots();
    // The number of props depends on random draws, so the rock's slot cannot be written down; it
    // is taken as the highest slot in use.
    const int32_t last = slots.back();
    EXPECT_EQ(entities[last].kind, KIND_ROCK);
    for (int32_t s = 15; s < last; ++s) EXPECT_EQ(entities[s].kind, KIND_PROP) << s;
    EXPECT_EQ(static_cast<int32_t>(slots.size()), last);   // no gaps: slots 1..last
}

TEST_F(StageLoading, TutorialEntitiesAndHandMadeContent) {
    map_images[0] = map_from_rows(SMALL_STAGE);
    reset_stage(0);
    // Text triggers 1 to 8 are shared out among the hand-made entities: the rock has 1, the
    // markers 2 and 3, three of the drops 4, 5 and 7, the cop 6 and the thug 8. A drop without a
    // text has -1.
    const Entity &marker = entities[4];
    EXPECT_FLOAT_EQ(marker.x, 1540.0f);
    EXPECT_FLOAT_EQ(marker.y, 1570.0f);
    EXPECT_EQ(marker.text_trigger, 2);
    EXPECT_EQ(entities[5].text_trigger, 3);
    const Entity &attractor = entities[6];
    EXPECT_FLOAT_EQ(attractor.x, 220.0f);
    EXPECT_EQ(attractor.pinned, 1);
    EXPECT_EQ(attractor.text_trigger, 4);
    EXPECT_EQ(entities[7].pinned, 1);
    EXPECT_EQ(entities[7].text_trigger, 5);
    EXPECT_EQ(entities[8].pinned, 0);
    EXPECT_EQ(entities[8].text_trigger, -1);
    EXPECT_EQ(entities[10].text_trigger, 7);
    EXPECT_FLOAT_EQ(entities[10].y, 475.0f);

    ASSERT_EQ(game.tutorial_cop, 11);
    const Entity &cop = entities[game.tutorial_cop];
    EXPECT_EQ(cop.state, STATE_GUARD);
    EXPECT_EQ(cop.dir, HEADING_RIGHT);
    EXPECT_EQ(cop.frame_col, 31);
    EXPECT_EQ(cop.text_trigger, 6);
    ASSERT_EQ(game.tutorial_thug, 12);
    const Entity &thug = entities[game.tutorial_thug];
    EXPECT_EQ(thug.state, STATE_THUG_STAND);
    EXPECT_EQ(thug.anim, 0);
    EXPECT_EQ(thug.text_trigger, 8);
    EXPECT_FLOAT_EQ(thug.x, 540.0f);

    const Entity &house = entities[13];
    // The house's anchor is block (0, 1), and its position is one block of 256 pixels further
    // right and down: 0 + 256 and 256 + 256.
    EXPECT_FLOAT_EQ(house.x, 256.0f);
    EXPECT_FLOAT_EQ(house.y, 512.0f);
    EXPECT_EQ(house.frame_col, grid.building[0][1]);
    EXPECT_EQ(house.frame_w, 128);
    EXPECT_EQ(house.frame_h, 192);
    EXPECT_FLOAT_EQ(house.scale, 4.0f);
    EXPECT_EQ(entities[14].frame_col, 1);   // the black building is the shack

    // Indexed by column, row and then entry within the block. A corner of -1 marks an entry as
    // unused, as the second one of block (3, 0) is below.
    EXPECT_EQ(grid.crossing[0][3][0].corner, CORNER_TR);
    EXPECT_EQ(grid.crossing[0][3][0].vertical, 1);
    EXPECT_EQ(grid.crossing[3][6][0].corner, CORNER_TL);
    EXPECT_EQ(grid.crossing[3][0][0].corner, CORNER_BL);
    EXPECT_EQ(grid.crossing[3][0][0].vertical, 0);
    EXPECT_EQ(grid.crossing[3][0][1].corner, -1);

    ASSERT_TRUE(valid_slot(game.tutorial_rock));
    const Entity &rock = entities[game.tutorial_rock];
    EXPECT_EQ(rock.kind, KIND_ROCK);
    // Column 3, row 6, in the top right quarter of the block: 192 is three quarters of 256 and 64
    // is one quarter, which gives (960, 1600).
    EXPECT_FLOAT_EQ(rock.x, 3 * 256.0f + 192.0f);
    EXPECT_FLOAT_EQ(rock.y, 6 * 256.0f + 64.0f);
    EXPECT_EQ(rock.text_trigger, 1);
    // A column of -1 marks an unused entry, so the tutorial's list holds a single rock.
    EXPECT_EQ(grid.rock_list[1].column, -1);

    const Entity &cat = entities[player_slot];
    EXPECT_FLOAT_EQ(cat.x, 200.0f);
    EXPECT_FLOAT_EQ(cat.y, 600.0f);
    EXPECT_EQ(tutorial_triggers, 1);
    EXPECT_EQ(grid.stage, 0);
    EXPECT_EQ(banner_kind, 1);
    EXPECT_FLOAT_EQ(banner_timer, 4.0f);
    // The load leaves the screen fully covered in opaque black with a negative step; twenty steps
    // of 0.05 bring the alpha from 1 to 0.
    EXPECT_FLOAT_EQ(fade_alpha, 1.0f);
    EXPECT_FLOAT_EQ(fade_step, -0.05f);
    EXPECT_EQ(fade_colour.a, 255);
    EXPECT_EQ(fade_colour.r, 0);
}

TEST_F(StageLoading, MainStageHasItsCrossingsAndRocksButNoTutorialEntities) {
    map_images[0] = map_from_rows(SMALL_STAGE);
    // The tutorial is loaded first so that its markers, drops, cop, thug and rock are there to be
    // cleared; the main stage must not inherit them or their slot numbers.
    reset_stage(0);
    map_images[1] = map_from_rows(SMALL_STAGE);
    // Set to values other than zero, so the checks after the load prove that it resets them.
    game.food = 7.0f;
    game.meter_segments = 3;
    reset_stage(1);
    EXPECT_EQ(game.food, 0.0f);
    EXPECT_EQ(game.meter_segments, 0);
    EXPECT_EQ(count_kind(KIND_MARKER), 0);
    EXPECT_EQ(count_kind(KIND_DROP), 0);
    EXPECT_EQ(count_kind(KIND_ROCK), 2);
    EXPECT_EQ(game.tutorial_cop, -1);
    EXPECT_EQ(game.tutorial_thug, -1);
    EXPECT_EQ(game.tutorial_rock, -1);
    EXPECT_EQ(tutorial_triggers, 0);

    int crossings = 0;
    for (int x = 0; x < GRID_SIZE; ++x) {
        // Looks at the first entry of each block only, so this counts blocks that have a crossing.
        // It covers the whole grid, as the main stage's crossings reach column 15 while this test
        // map is 8 blocks wide.
        for (int y = 0; y < GRID_SIZE; ++y) crossings += grid.crossing[x][y][0].corner != -1;
    }
    EXPECT_EQ(crossings, 15);
    EXPECT_EQ(grid.crossing[15][3][0].corner, CORNER_TL);
    EXPECT_EQ(grid.crossing[15][3][0].vertical, 1);
    EXPECT_EQ(grid.crossing[11][0][0].corner, CORNER_BL);

    const RockPlacement &second = grid.rock_list[1];
    EXPECT_EQ(second.column, 10);
    EXPECT_EQ(second.row, 15);
    EXPECT_EQ(second.corner, 1);
    for (int32_t s = 0; s < ENTITY_COUNT; ++s) {
        if (entities[s].active && entities[s].kind == KIND_ROCK) EXPECT_EQ(entities[s].text_trigger, -1);
    }
    // Rocks are placed last and in list order, so the highest slot holds the second one: column
    // 10, row 15, corner 1.
    const Entity &rock = entities[active_slots().back()];
    EXPECT_FLOAT_EQ(rock.x, 10 * 256.0f + 192.0f);
    EXPECT_FLOAT_EQ(rock.y, 15 * 256.0f + 64.0f);
}

TEST_F(StageLoading, UnusedStagesLoadEmptyAndOutOfRangeStagesNothing) {
    // Stage 2 has no map or content here, so the load leaves just the cat, moved to the origin.
    reset_stage(2);
    EXPECT_EQ(active_slots(), std::vector<int32_t>{player_slot});
    EXPECT_FLOAT_EQ(entities[player_slot].x, 0.0f);
    EXPECT_FLOAT_EQ(entities[player_slot].y, 0.0f);

    // Moved away from the origin so that a load which touches the cat's position can be told from
    // one which leaves it alone.
    move_entity(entities[player_slot], 77.0f, entities[player_slot].y);
    // The first numbers past either end of the four stages. Such a load prints its message and
    // leaves the cat and the banner as they were, yet the fade step is still set.
    for (int32_t stage : {4, -1}) {
        SCOPED_TRACE(stage);
        banner_kind = -1;
        fade_step = 0.0f;
        const std::string out = capture_stdout([&] { reset_stage(stage); });
        EXPECT_EQ(out, "OOB stage loaded. Stage = " + std::to_string(stage));
        EXPECT_EQ(active_slots(), std::vector<int32_t>{player_slot});
        EXPECT_FLOAT_EQ(entities[player_slot].x, 77.0f);
        EXPECT_EQ(banner_kind, -1);
        EXPECT_FLOAT_EQ(fade_step, -0.05f);
    }
}

TEST_F(StageLoading, MapWithoutPatchLeavesNoPumpkinNamed) {
    map_images[0] = map_from_rows(SMALL_STAGE);
    reset_stage(0);
    ASSERT_EQ(game.pumpkin_slot, 2);
    // The blue block is present, but a map of 4 by 3 blocks gets no patch. The slots named by the
    // tutorial load must then go back to -1, and its ten tentacles must be released and taken off
    // the list.
    map_images[1] = map_from_rows({"B...", "....", "...."});
    reset_stage(1);
    EXPECT_EQ(game.pumpkin_slot, -1);
    EXPECT_EQ(game.smile_slot, -1);
    EXPECT_EQ(count_kind(KIND_PUMPKIN), 0);
    for (Tentacle *t : tentacle_list) EXPECT_EQ(t, nullptr);
    EXPECT_EQ(live_tentacle_records(), 0);
}

TEST_F(StageLoading, RepeatedLoadsHoldTenTentaclesAtMost) {
    map_images[0] = map_from_rows(SMALL_STAGE);
    map_images[1] = map_from_rows(SMALL_STAGE);
    const int32_t before = live_tentacle_records();
    for (int round = 0; round < 20; ++round) {
        reset_stage(round % 2);
        // Each load has to release the ten tentacles of the one before. If it kept them, the
        // second round would already find 20 above the starting count.
        ASSERT_EQ(live_tentacle_records(), before + 10) << "round " << round;
    }
}

// Props come from the shared source after the decode's one angle draw (a map
// without patch or buildings): pattern, then one frame draw per prop.
TEST_F(StageLoading, ParkPropsFollowTheirPattern) {
    map_images[2] = map_from_rows({"GGGG", "GGGG"});
    struct Prop {
        float x, y;
        int32_t frame_col;
    };
    seed_rng_with(31);
    // Takes the place of the decode's angle draw; without it each later draw would be one behind
    // those of the load.
    random_below(360);
    std::vector<Prop> replay;
    // Rows on the outside and columns within, as the load visits the park blocks. Swapping the
    // loops would hand the draws to other blocks.
    for (int by = 0; by < 2; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
            const float x = 256.0f * bx, y = 256.0f * by;
            const int32_t pattern = random_below(3);
            // The frame, 1 or 2, is drawn at the moment a prop is added, so a block with two props
            // uses three draws in all, its pattern included.
            auto prop = [&](float px, float py) { replay.push_back({px, py, random_below(2) + 1}); };
            if (pattern == 0) {
                prop(x + 128, y + 128);
            } else if (pattern == 1) {
                prop(x + 64, y + 64);
                prop(x + 192, y + 192);
            } else {
                prop(x + 80, y + 150);
                prop(x + 140, y + 90);
            }
        }
    }
    // Back to the seed the replay began with, so the load sees the same run of numbers.
    seed_rng_with(31);
    reset_stage(2);
    std::vector<int32_t> slots = active_slots();
    slots.erase(slots.begin());   // the cat
    ASSERT_EQ(slots.size(), replay.size());
    for (size_t i = 0; i < replay.size(); ++i) {
        const Entity &e = entities[slots[i]];
        EXPECT_EQ(e.kind, KIND_PROP);
        EXPECT_FLOAT_EQ(e.x, replay[i].x) << i;
        EXPECT_FLOAT_EQ(e.y, replay[i].y) << i;
        EXPECT_EQ(e.frame_col, replay[i].frame_col) << i;
    }
}

}  // namespace

namespace {

// Blocks a walker or the cat cannot stand on.
bool solid_block(int32_t code) {
    // Houses have five codes from TILE_HOUSE on and the pumpkin patch has sixteen from TILE_PATCH
    // on, so both are tested as ranges.
    return code == TILE_BUILDING || code == TILE_SHACK || (code >= TILE_HOUSE && code <= TILE_HOUSE + 4) ||
           (code >= TILE_PATCH && code < TILE_PATCH + 16);
}

int32_t block_at(float x, float y) {
    // Whole-number division turns pixels into a block: (960, 1600) falls in column 3, row 6. The
    // column is the first index.
    return grid.tile[static_cast<int32_t>(x) / BLOCK_PIXELS][static_cast<int32_t>(y) / BLOCK_PIXELS];
}

// The maps the game ships, loaded as the catalogue does.
class ShippedStages : public StageLoading {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop there too.
    void load_shipped_maps() {
        for (int stage = 0; stage < 2; ++stage) {
            map_images[stage] = LoadImage(shipped_map_path(stage).c_str());
            ASSERT_GT(map_images[stage].width, 0) << "cannot read " << shipped_map_path(stage);
        }
    }

    // A building has one non-zero entry in grid.building, at its anchor, so this is the number of
    // building entities to expect.
    static int32_t anchors_in_map() {
        int32_t anchors = 0;
        for (int x = 0; x < grid.map_w; ++x) {
            for (int y = 0; y < grid.map_h; ++y) anchors += grid.building[x][y] != 0;
        }
        return anchors;
    }

    static int32_t park_blocks() {
        int32_t parks = 0;
        for (int x = 0; x < grid.map_w; ++x) {
            for (int y = 0; y < grid.map_h; ++y) parks += grid.tile[x][y] == TILE_PARK;
        }
        return parks;
    }

    // Pumpkin and smile first, then `first_kinds`, then buildings and props,
    // then `rocks` rocks in the last slots, with no gaps.
    static void expect_slot_order(const std::vector<int32_t> &first_kinds, int32_t rocks) {
        EXPECT_EQ(player_slot, 1);
        EXPECT_EQ(game.pumpkin_slot, 2);
        EXPECT_EQ(game.smile_slot, 3);
        const std::vector<int32_t> slots = active_slots();
        const int32_t last = slots.back();
        EXPECT_EQ(static_cast<int32_t>(slots.size()), last);
        int32_t s = 4;
        for (int32_t kind : first_kinds) EXPECT_EQ(entities[s++].kind, kind) << "slot " << s - 1;
        const int32_t buildings = anchors_in_map();
        int32_t seen_buildings = 0, props = 0;
        // Goes on from the slot after the first kinds, 13 for the tutorial and 4 for the main
        // stage, and stops short of the rocks. Buildings and props are only counted, so their
        // order among themselves is not checked.
        for (; s <= last - rocks; ++s) {
            const int32_t kind = entities[s].kind;
            ASSERT_TRUE(kind == KIND_BUILDING || kind == KIND_PROP) << "slot " << s;
            (kind == KIND_BUILDING ? seen_buildings : props) += 1;
        }
        EXPECT_EQ(seen_buildings, buildings);
        // A park block gets one prop or two depending on its pattern, so the number of props lies
        // between one and two times the number of park blocks.
        EXPECT_GE(props, park_blocks());
        EXPECT_LE(props, 2 * park_blocks());
        for (; s <= last; ++s) EXPECT_EQ(entities[s].kind, KIND_ROCK) << "slot " << s;
        for (int i = 0; i < 10; ++i) EXPECT_NE(tentacle_list[i], nullptr);
    }

    // No rock, tutorial walker or drop, nor the cat's start, is inside a solid
    // block. Markers are only trigger points and may sit by the pumpkin. (The
    // crossings' fit to the map is checked with the map art itself.)
    static void expect_content_fits_the_map() {
        // The cat is in slot 1 and so is checked with the rest. This has to be called straight
        // after a load, while everybody still stands where they were placed.
        for (int32_t s = 1; s < ENTITY_COUNT; ++s) {
            const Entity &e = entities[s];
            if (!e.active || e.kind == KIND_BUILDING || e.kind == KIND_PUMPKIN || e.kind == KIND_PROP ||
                e.kind == KIND_MARKER) {
                continue;
            }
            EXPECT_FALSE(solid_block(block_at(e.x, e.y))) << "slot " << s << " kind " << e.kind << " at " << e.x
                                                          << ", " << e.y;
        }
    }
};

TEST_F(ShippedStages, TutorialLoadsItsEntitiesInOrder) {
    ASSERT_NO_FATAL_FAILURE(load_shipped_maps());
    reset_stage(0);
    EXPECT_LE(grid.map_w, GRID_SIZE);
    EXPECT_LE(grid.map_h, GRID_SIZE);
    expect_slot_order({KIND_MARKER, KIND_MARKER, KIND_DROP, KIND_DROP, KIND_DROP, KIND_DROP, KIND_DROP, KIND_COP,
                       KIND_THUG},
                      1);
    EXPECT_EQ(count_kind(KIND_ROCK), 1);
    EXPECT_EQ(entities[game.tutorial_rock].text_trigger, 1);
    expect_content_fits_the_map();
}

TEST_F(ShippedStages, MainStageLoadsItsEntitiesInOrder) {
    ASSERT_NO_FATAL_FAILURE(load_shipped_maps());
    reset_stage(0);
    reset_stage(1);
    // The main stage's crossings reach column and row 15.
    EXPECT_GE(grid.map_w, 16);
    EXPECT_GE(grid.map_h, 16);
    expect_slot_order({}, 2);
    EXPECT_EQ(count_kind(KIND_ROCK), 2);
    EXPECT_GT(anchors_in_map(), 1);
    int32_t shacks = 0;
    for (int x = 0; x < GRID_SIZE; ++x) {
        // An entry of 1 is the crack shack; houses have other numbers. The main stage must have
        // exactly one.
        for (int y = 0; y < GRID_SIZE; ++y) shacks += grid.building[x][y] == 1;
    }
    EXPECT_EQ(shacks, 1);
    expect_content_fits_the_map();
}

}  // namespace
