/*
 * Steers single walkers over a hand-set map block and checks where steer_at_zone() sends them. A
 * test writes a tile code into the grid, spawns a walker inside or outside a corner zone, steps it
 * and reads back its heading, timer and zone memory (nav_tile and nav_zone). Comparing the random
 * state before and after shows whether a decision was drawn at all. The later tests call
 * build_block_zones() themselves and read the shared block_zones table straight afterwards,
 * because the next build overwrites it.
 */
#include <climits>
#include <set>
#include <vector>

#include "sim/navigation.h"
#include "stage/stage_loading.h"
#include "support/city_fixture.h"
#include "support/random_draws.h"
#include "world/grid.h"

namespace {

// Block (1, 1) of the test grid; corner points well inside each corner zone.
constexpr int32_t BX = 1;
constexpr int32_t BY = 1;
// Zones are measured in quarter pixels inside a 256 px block: 32 px in is 8, within a zone
// spanning 0 to 16, and 200 px in is 50, within one spanning 48 to 64.
constexpr float LEFT_X = 256.0f + 32.0f;
constexpr float RIGHT_X = 256.0f + 200.0f;
constexpr float TOP_Y = 256.0f + 32.0f;
constexpr float BOTTOM_Y = 256.0f + 200.0f;

class Navigation : public CityTest {
protected:
    // Changes the tile code alone; crossing entries stored for the block stay as they are.
    static void set_block(int32_t code) { grid.tile[BX][BY] = code; }
};

TEST_F(Navigation, WalkerOutsideEveryZoneNeverTurnsAndForgetsItsLastTurn) {
    struct Case {
        const char *name;
        int32_t code;
        float x, y;
    };
    // In the last row -300 px is -75 quarter pixels, and -75 / 64 truncates to -1, which is off
    // the map.
    const Case cases[] = {
        {"straight west-east road", TILE_ROAD_H, LEFT_X, TOP_Y},
        {"straight north-south road", TILE_ROAD_V, RIGHT_X, BOTTOM_Y},
        {"empty ground", TILE_NONE, LEFT_X, TOP_Y},
        {"a park", TILE_PARK, LEFT_X, TOP_Y},
        {"crossing, between its corners", TILE_CROSS, 256.0f + 128.0f, TOP_Y},
        {"right of the map", TILE_CROSS, 4 * 256.0f + 32.0f, TOP_Y},
        {"below the map", TILE_CROSS, LEFT_X, 4 * 256.0f + 32.0f},
        {"more than a block left of the map", TILE_CROSS, -300.0f, TOP_Y},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_block(c.code);
        const int32_t w = walker(KIND_PERSON, STATE_WALK, c.x, c.y, HEADING_RIGHT);
        // A stale memory of a turn in zone 2, so the -1 checked below has to come from
        // steer_at_zone() clearing it.
        entities[w].nav_tile = TILE_CROSS;
        entities[w].nav_zone = 2;
        const RngState before = rng_state;
        for (int step = 0; step < 5; ++step) steer_at_zone(w);
        EXPECT_EQ(entities[w].dir, HEADING_RIGHT);
        EXPECT_EQ(entities[w].vx, 2.0f);
        EXPECT_EQ(entities[w].nav_tile, -1);
        EXPECT_EQ(entities[w].nav_zone, -1);
        EXPECT_TRUE(same_rng(before, rng_state)) << "no decision, no random draw";
        kill_entity(w);
    }
}

TEST_F(Navigation, NegativePositionsWithinABlockCountAsColumnAndRowZero) {
    // -100 px is -25 quarter pixels, which divides to block 0; the walker is
    // then looked up in block (0, 0) rather than thrown off the map.
    grid.tile[0][0] = TILE_CROSS;
    const int32_t w = walker(KIND_PERSON, STATE_WALK, -100.0f, 32.0f, HEADING_RIGHT);
    // Starts as something other than -1, so that a cleared memory can be told from an untouched
    // one.
    entities[w].nav_tile = 5;
    steer_at_zone(w);
    EXPECT_EQ(entities[w].nav_tile, -1) << "outside the zone rectangles, so the memory is cleared";
}

TEST_F(Navigation, WalkerTurnsOncePerZoneVisit) {
    set_block(TILE_CROSS);
    const int32_t w = walker(KIND_PERSON, STATE_WALK, LEFT_X, TOP_Y, HEADING_RIGHT);
    steer_at_zone(w);
    ASSERT_EQ(entities[w].nav_tile, TILE_CROSS);
    ASSERT_EQ(entities[w].nav_zone, 0);
    const Entity after_turn = entities[w];

    // Still in the zone: the decision is not taken again.
    entities[w].walk_steps = 0;
    // With the stretch zeroed, a walker free to turn would do so at once, so an unchanged random
    // state shows that the zone memory holds it back. The same snapshot is the baseline for the
    // second turn.
    const RngState before = rng_state;
    for (int step = 0; step < 10; ++step) steer_at_zone(w);
    EXPECT_TRUE(same_rng(before, rng_state));
    EXPECT_EQ(entities[w].dir, after_turn.dir);
    EXPECT_EQ(entities[w].state_timer, 0);

    // Leaving every zone forgets the turn; coming back allows another one.
    move_entity(entities[w], 256.0f + 128.0f, entities[w].y);
    // The walker now stands 128 px into the block, or 32 quarter pixels, in the gap between the
    // zones that end at 16 and start at 48.
    steer_at_zone(w);
    EXPECT_EQ(entities[w].nav_zone, -1);
    move_entity(entities[w], LEFT_X, entities[w].y);
    steer_at_zone(w);
    EXPECT_EQ(entities[w].nav_zone, 0);
    // The second turn may pick the old heading by chance, so the random state is what proves a new
    // decision.
    EXPECT_FALSE(same_rng(before, rng_state));
}

TEST_F(Navigation, WalkerFinishesItsStretchBeforeTurning) {
    set_block(TILE_CROSS);
    const int32_t w = walker(KIND_PERSON, STATE_WALK, LEFT_X, TOP_Y, HEADING_RIGHT);
    entities[w].walk_steps = 6;
    // Each step in the zone draws a choice and adds 2 to the timer: 2, 4 wait, 6 turns.
    for (int step = 1; step <= 2; ++step) {
        steer_at_zone(w);
        EXPECT_EQ(entities[w].state_timer, 2 * step);
        // The memory has to stay empty while the walker waits: a recorded zone would count as
        // already turned in, and the third step would not turn.
        EXPECT_EQ(entities[w].nav_tile, -1);
        EXPECT_EQ(entities[w].dir, HEADING_RIGHT);
    }
    steer_at_zone(w);
    EXPECT_EQ(entities[w].state_timer, 0);
    EXPECT_EQ(entities[w].nav_tile, TILE_CROSS);
}

TEST_F(Navigation, FourWayCornerOffersEveryExitButTheWayBack) {
    set_block(TILE_CROSS);
    const struct {
        float x, y;
    } corners[] = {{LEFT_X, TOP_Y}, {RIGHT_X, TOP_Y}, {LEFT_X, BOTTOM_Y}, {RIGHT_X, BOTTOM_Y}};
    for (int32_t dir = HEADING_UP; dir <= HEADING_RIGHT; ++dir) {
        // Exits in heading order without the way back. The draw below is an index into this list,
        // so its order must match the one steer_at_zone() uses.
        std::vector<int32_t> choices;
        for (int32_t h = HEADING_UP; h <= HEADING_RIGHT; ++h) {
            if (h != reverse_heading(dir)) choices.push_back(h);
        }
        ASSERT_EQ(choices.size(), 3u);
        for (const auto &corner : corners) {
            std::set<int32_t> taken;
            for (uint64_t seed = 1; seed <= 40; ++seed) {
                seed_rng_with(seed);
                // The expected values are drawn after this spawn, while the steer starts from a
                // fresh seeding, so the two agree only as long as walker() draws nothing itself.
                const int32_t w = walker(KIND_PERSON, STATE_WALK, corner.x, corner.y, dir);
                // The draws: the choice among three, then the new stretch.
                const int32_t k = random_below(3);
                // Gives a stretch of 8 to 55. Swapping the two draws here or in steer_at_zone()
                // would break both expectations.
                const int32_t stretch = random_below(48) + 8;
                seed_rng_with(seed);
                steer_at_zone(w);
                EXPECT_EQ(entities[w].dir, choices[k]);
                EXPECT_EQ(entities[w].walk_steps, stretch);
                float vx = 0, vy = 0;
                heading_velocity(choices[k], 2.0f, &vx, &vy);
                EXPECT_EQ(entities[w].vx, vx);
                EXPECT_EQ(entities[w].vy, vy);
                taken.insert(entities[w].dir);
                kill_entity(w);
            }
            EXPECT_EQ(taken.size(), 3u) << "heading " << dir;
            EXPECT_EQ(taken.count(reverse_heading(dir)), 0u);
        }
    }
}

TEST_F(Navigation, GateZoneWithOnlyTheWayBackPrintsAndKeepsTheHeading) {
    const struct {
        int32_t code;
        float x;
    } gates[] = {{TILE_PATCH_GATE_L, RIGHT_X}, {TILE_PATCH_GATE_R, LEFT_X}};
    for (const auto &gate : gates) {
        SCOPED_TRACE(gate.code);
        set_block(gate.code);
        // Heading down makes up the way back, and up is the one exit here, so nothing is left to
        // choose from.
        const int32_t w = walker(KIND_PERSON, STATE_WALK, gate.x, TOP_Y, HEADING_DOWN);
        // A failed choice is not remembered as a turn, so each step tries again and prints again.
        for (int step = 0; step < 3; ++step) {
            EXPECT_EQ(capture_stdout([&] { steer_at_zone(w); }), "Something went wrong looking for a node direction");
        }
        EXPECT_EQ(entities[w].dir, HEADING_DOWN);
        EXPECT_EQ(entities[w].vy, 2.0f);
        kill_entity(w);
    }
}

// An open exit in lure_dir wins over the random choice, even when it is the way back, and is then
// used up. A closed one leaves lure_dir set and the walker turns as usual.
TEST_F(Navigation, PreferredHeading) {
    struct Case {
        const char *name;
        int32_t code;
        int32_t dir;
        int32_t lure_dir;
        bool followed;
    };
    // Bend NW's zone 1 is the top-left corner with exits up and left.
    const Case cases[] = {
        {"open exit is taken", TILE_CROSS, HEADING_RIGHT, HEADING_DOWN, true},
        {"even the way back", TILE_CROSS, HEADING_RIGHT, HEADING_LEFT, true},
        {"closed exit is ignored and kept", TILE_BEND_NW, HEADING_UP, HEADING_DOWN, false},
        {"closed exit is ignored and kept", TILE_BEND_NW, HEADING_LEFT, HEADING_RIGHT, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        set_block(c.code);
        const int32_t w = walker(KIND_PERSON, STATE_WALK, LEFT_X, TOP_Y, c.dir);
        entities[w].lure_dir = c.lure_dir;
        const int32_t icon = spawn_emote();
        attach_entity(icon, w);
        // A nonzero timer, so that a followed lure, which zeroes it, can be told from an ignored
        // one.
        entities[icon].state_timer = 180;
        steer_at_zone(w);
        ASSERT_NE(entities[w].nav_tile, -1) << "the walker turned";
        if (c.followed) {
            EXPECT_EQ(entities[w].dir, c.lure_dir);
            EXPECT_EQ(entities[w].lure_dir, -1);
            EXPECT_EQ(entities[icon].state_timer, 0) << "the icon stops holding";
        } else {
            // Cannot fail by luck: in both closed cases the lure is also the way back, which the
            // ordinary choice leaves out.
            EXPECT_NE(entities[w].dir, c.lure_dir);
            EXPECT_EQ(entities[w].lure_dir, c.lure_dir);
            EXPECT_EQ(entities[icon].state_timer, 180);
        }
        kill_entity(icon);
        kill_entity(w);
    }
}

// Exits of the crossing block's zones (0 TL, 1 TR, 2 BL, 3 BR) that a
// crossing entry adds on top of the tile kind's own.
TEST_F(Navigation, CrossingsJoinTheCornersAcrossTheRoad) {
    // The near zone lies at the entry's own corner and the far zone across the road; each gains
    // the exit facing the other. With CORNER_TL and vertical 0, zone 0 gains right and zone 1
    // gains left.
    struct Case {
        int32_t corner, vertical;
        int32_t near_zone, near_exit;
        int32_t far_zone, far_exit;
    };
    // The row with vertical 7 checks that a nonzero value other than 1 counts as vertical too.
    const Case cases[] = {
        {CORNER_TL, 0, 0, HEADING_RIGHT, 1, HEADING_LEFT}, {CORNER_TL, 1, 0, HEADING_DOWN, 2, HEADING_UP},
        {CORNER_TR, 0, 1, HEADING_LEFT, 0, HEADING_RIGHT}, {CORNER_TR, 1, 1, HEADING_DOWN, 3, HEADING_UP},
        {CORNER_BR, 0, 3, HEADING_LEFT, 2, HEADING_RIGHT}, {CORNER_BR, 7, 3, HEADING_UP, 1, HEADING_DOWN},
        {CORNER_BL, 0, 2, HEADING_RIGHT, 3, HEADING_LEFT}, {CORNER_BL, 1, 2, HEADING_UP, 0, HEADING_DOWN},
    };
    // An empty tile kind with the four corner zones and no exits.
    constexpr int32_t BARE = 100;
    tile_kinds[BARE] = TileKind{};
    // The zones need real corner positions because the far one is looked up by where it sits.
    const int32_t xs[4] = {0, 48, 0, 48}, ys[4] = {0, 0, 48, 48};
    for (int z = 0; z < 4; ++z) tile_kinds[BARE].zones[z] = TileZone{xs[z], ys[z], 16, 16, {0, 0, 0, 0}};

    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "corner " << c.corner << " vertical " << c.vertical);
        clear_world_grids();
        // The entry sits at the index of the zone of its corner.
        grid.crossing[BX][BY][c.near_zone] = {c.corner, c.vertical};
        build_block_zones(BX, BY, BARE);
        int32_t open = 0;
        for (int z = 0; z < ZONES_PER_TILE; ++z) {
            for (int h = 0; h < 4; ++h) open += block_zones[z].exit[h];
        }
        // The bare kind brings no exits of its own, so the sum counts just what the crossing
        // added, one at each end.
        EXPECT_EQ(open, 2);
        EXPECT_EQ(block_zones[c.near_zone].exit[c.near_exit], 1);
        EXPECT_EQ(block_zones[c.far_zone].exit[c.far_exit], 1);
    }
    // Puts the shared tile table back for later tests. The loop uses EXPECT checks, which do not
    // return early, so this is reached even after a failure.
    fill_tile_kinds();
}

TEST_F(Navigation, TutorialCrossingAtThreeSixOpensRightAndLeft) {
    populate_stage(0);
    // The stage is loaded for its crossing entries; its entities are dropped before the test
    // spawns its own walker.
    clear_pool();
    ASSERT_EQ(grid.crossing[3][6][0].corner, CORNER_TL);
    ASSERT_EQ(grid.crossing[3][6][0].vertical, 0);
    for (int32_t code : {TILE_T_NO_S, TILE_CROSS}) {
        SCOPED_TRACE(code);
        build_block_zones(3, 6, code);
        const TileZone *own = tile_kinds[code].zones;
        const int32_t top_right = find_corner_zone(CORNER_TR);
        ASSERT_EQ(top_right, 1);
        EXPECT_EQ(block_zones[0].exit[HEADING_RIGHT], 1);
        EXPECT_EQ(block_zones[top_right].exit[HEADING_LEFT], 1);
        for (int h = 0; h < 4; ++h) {
            if (h != HEADING_RIGHT) EXPECT_EQ(block_zones[0].exit[h], own[0].exit[h]);
            if (h != HEADING_LEFT) EXPECT_EQ(block_zones[1].exit[h], own[1].exit[h]);
        }
    }
    // A walker called left in the top-right corner of that T-junction can now
    // cross over to the top-left corner.
    grid.tile[3][6] = TILE_T_NO_S;
    // Block (3, 6) has to lie within the map bounds, or the walker would count as off the map.
    grid.map_w = 8;
    grid.map_h = 8;
    const int32_t w = walker(KIND_PERSON, STATE_WALK, 3 * 256.0f + 200.0f, 6 * 256.0f + 32.0f, HEADING_UP);
    entities[w].lure_dir = HEADING_LEFT;
    steer_at_zone(w);
    EXPECT_EQ(entities[w].dir, HEADING_LEFT);
}

TEST_F(Navigation, CrossingWithAWildCornerIsIgnored) {
    // Values that name none of the four corners, up to both ends of the type. Each is tried with
    // both crossing directions.
    for (int32_t corner : {4, 7, -2, 1000, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(corner);
        clear_world_grids();
        grid.crossing[BX][BY][0] = {corner, 0};
        grid.crossing[BX][BY][3] = {corner, 1};
        build_block_zones(BX, BY, TILE_T_NO_S);
        for (int z = 0; z < ZONES_PER_TILE; ++z) {
            for (int h = 0; h < 4; ++h) EXPECT_EQ(block_zones[z].exit[h], tile_kinds[TILE_T_NO_S].zones[z].exit[h]);
        }
    }
}

TEST_F(Navigation, FindCornerZone) {
    build_block_zones(BX, BY, TILE_BEND_SW);   // zone 0 TR, zone 1 BL, the rest empty at (0, 0)
    EXPECT_EQ(find_corner_zone(CORNER_TR), 0);
    EXPECT_EQ(find_corner_zone(CORNER_BL), 1);
    // The look-up goes by position and returns the first match, so an index for the top-left
    // corner is no proof that the zone is in use.
    EXPECT_EQ(find_corner_zone(CORNER_TL), 2) << "an empty entry sits at (0, 0)";
    EXPECT_EQ(find_corner_zone(CORNER_BR), -1);
    EXPECT_EQ(find_corner_zone(4), -1);
    EXPECT_EQ(find_corner_zone(-1), -1);
}

}  // namespace
