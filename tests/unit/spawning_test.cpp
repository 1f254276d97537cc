/*
 * Runs the per-step spawning routine on a small map and checks what it adds to the entity pool and
 * the meter sparks. Each call counts the cops and thugs, rolls for the house and shack doors while
 * the people count is below its cap, then rolls for a spark and moves the sparks. The tests steer
 * it through shared state: tiles, the stage row, the counts in game and the random source. Several
 * depend on the exact number and order of random draws, so an added roll changes their results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawning.h"
#include "support/random_draws.h"
#include "support/pool.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

constexpr int32_t TEST_HOUSE = TILE_HOUSE;
constexpr int32_t TEST_SHACK = TILE_SHACK;

// A small map of road blocks with the houses and shacks a test places, and a
// stage row whose odds a test can force: a range of 1 always rolls 0.
class Spawning : public ::testing::Test {
protected:
    // Ranges of 100000 make a door release very rare, so a test lowers only the range it needs.
    // The stage row is reset as a whole because tests overwrite it, and its values would otherwise
    // carry over into the next test.
    void SetUp() override {
        clear_pool();
        tile_kinds[TEST_HOUSE].door = TileDoor{8, 40, 2, {}};
        tile_kinds[TEST_SHACK].door = TileDoor{16, 60, 1, {}};
        std::memset(grid.tile, 0, sizeof grid.tile);
        std::memset(game.meter_sparks, 0, sizeof game.meter_sparks);
        grid.stage = 0;
        grid.map_w = 8;
        grid.map_h = 8;
        game.people_count = 0;
        game.meter_segments = 0;
        StageRow &row = stage_table[0];
        row = StageRow{};
        row.house_spawn_range = 100000;
        row.shack_spawn_range = 100000;
        row.cop_roll_range = 50;
        row.people_cap = 200;
        row.thug_cap = 0;
        row.cop_cap = 1;
        seed_rng_with(41);
    }

    // Returns the lowest active slot of the kind, or -1 if there is none. It does not check that
    // the slot is the only one.
    static int32_t only_slot_of_kind(int32_t kind) {
        for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
            if (entities[i].active && entities[i].kind == kind) return i;
        }
        return -1;
    }
};

TEST_F(Spawning, HouseDoorReleasesWalkersAtItsDoor) {
    // The first index is the column and the second the row. Blocks are 256 px and door offsets
    // count four times: x = 3 * 256 + 8 * 4 = 800, y = 5 * 256 + 10 + 40 * 4 = 1450.
    grid.tile[3][5] = TEST_HOUSE;
    stage_table[0].house_spawn_range = 1;
    stage_table[0].cop_cap = 0;
    spawn_walkers();
    const int32_t slot = only_slot_of_kind(KIND_PERSON);
    ASSERT_NE(slot, -1);
    EXPECT_FLOAT_EQ(entities[slot].x, 800.0f);
    EXPECT_FLOAT_EQ(entities[slot].y, 1450.0f);
    EXPECT_EQ(entities[slot].dir, HEADING_LEFT) << "a roll of 0 walks out to the left";
}

TEST_F(Spawning, DoorsWalkOutLeftAndRightAlike) {
    grid.tile[0][0] = TEST_HOUSE;
    // With a range of 2 both possible rolls release a walker, 0 to the left and 1 to the right, so
    // 200 calls give exactly 200 people. A cop cap of zero keeps cops out of the count.
    stage_table[0].house_spawn_range = 2;
    stage_table[0].cop_cap = 0;
    for (int i = 0; i < 200; ++i) spawn_walkers();
    int left = 0, right = 0;
    for (const Entity &e : entities) {
        if (!e.active || e.kind != KIND_PERSON) continue;
        left += e.dir == HEADING_LEFT;
        right += e.dir == HEADING_RIGHT;
    }
    EXPECT_EQ(left + right, 200);
    // An even split would be 100 each. The bound of 60 leaves wide room for chance but still
    // catches a door that favours one side.
    EXPECT_GT(left, 60);
    EXPECT_GT(right, 60);
}

// Describes one mix of odds, cap and cops already present. The expected number counts only the
// cops added by a single call with two houses.
struct CopCase {
    const char *what;
    int cop_roll_range;
    int cop_cap;
    int cops_alive;
    int expected_cops_spawned;
};

TEST_F(Spawning, HouseWalkerIsACopOnALowRollWhileCopsAreBelowTheirCap) {
    const CopCase cases[] = {
        {"low roll, no cop yet", 1, 1, 0, 2},   // both doors see the count taken before either fired
        {"low roll, cap reached", 1, 1, 1, 0},
        {"cap of zero", 1, 0, 0, 0},
        {"roll of 5 or more is never a cop", 1000000, 3, 0, 0},
    };
    for (const CopCase &c : cases) {
        clear_pool();
        grid.tile[1][1] = TEST_HOUSE;
        grid.tile[4][2] = TEST_HOUSE;
        stage_table[0].house_spawn_range = 1;
        stage_table[0].cop_roll_range = c.cop_roll_range;
        stage_table[0].cop_cap = c.cop_cap;
        // Only the kind is set, since that is enough for the entity to be counted as a cop.
        for (int i = 0; i < c.cops_alive; ++i) entities[spawn_entity(0, 0, 0, 0, 0, 0, 0)].kind = KIND_COP;
        spawn_walkers();
        // The stored count is the one taken on entry. In the first case it stays 0 although two
        // cops appear, which is how one call can go past a cap of 1.
        EXPECT_EQ(game.cop_count, c.cops_alive) << c.what;
        EXPECT_EQ(count_kind(KIND_COP) - c.cops_alive, c.expected_cops_spawned) << c.what;
        EXPECT_EQ(count_kind(KIND_PERSON), 2 - c.expected_cops_spawned) << c.what;
    }
}

TEST_F(Spawning, CopRollOfFourIsACopAndFiveAPerson) {
    grid.tile[2][2] = TEST_HOUSE;
    stage_table[0].house_spawn_range = 1;
    stage_table[0].cop_roll_range = 6;
    stage_table[0].cop_cap = 1000;
    bool saw_four = false, saw_five = false;
    // Ends as soon as both sides of the limit have been seen. With a range of 6 each roll comes up
    // about once in six steps, so 500 steps are plenty.
    for (int step = 0; step < 500 && !(saw_four && saw_five); ++step) {
        clear_pool();
        // Looks ahead at the coming rolls, then puts the generator back so that the spawning call
        // gets the same numbers. The door roll must be drawn too, even though a range of 1 always
        // yields 0, because it uses up one number before the cop roll.
        const RngState start = rng_state;
        random_below(1);   // the door roll
        const int32_t cop_roll = random_below(6);
        rng_state = start;
        spawn_walkers();
        const bool cop = count_kind(KIND_COP) == 1;
        EXPECT_EQ(cop, cop_roll <= 4) << "cop roll " << cop_roll;
        saw_four = saw_four || cop_roll == 4;
        saw_five = saw_five || cop_roll == 5;
    }
    EXPECT_TRUE(saw_four && saw_five);
}

// Thugs are counted on entry to each call. The second call finds 1, which is below the cap of 2,
// and adds another. The third finds 2 and adds none.
TEST_F(Spawning, ShackReleasesThugsBelowTheirCap) {
    grid.tile[2][1] = TEST_SHACK;
    stage_table[0].shack_spawn_range = 1;
    stage_table[0].thug_cap = 2;
    spawn_walkers();
    const int32_t slot = only_slot_of_kind(KIND_THUG);
    ASSERT_NE(slot, -1);
    EXPECT_FLOAT_EQ(entities[slot].x, 2 * 256 + 64.0f);
    EXPECT_FLOAT_EQ(entities[slot].y, 256 + 10 + 240.0f);
    spawn_walkers();
    EXPECT_EQ(game.thug_count, 1);
    EXPECT_EQ(count_kind(KIND_THUG), 2);
    spawn_walkers();
    EXPECT_EQ(count_kind(KIND_THUG), 2) << "no thug beyond the cap";
}

struct DrawCase {
    const char *what;
    int thug_cap;
    int people_count;
    int expected_draws;
};

// A house rolls for its door and for a cop even when nobody comes out, a shack rolls once, and the
// spark roll comes on every call. Two houses and a shack thus make 2 + 2 + 1 + 1 = 6 draws.
TEST_F(Spawning, DrawsTwoRollsPerHouseOneUnlessCappedPerShackAndOneForSparks) {
    grid.tile[1][0] = TEST_HOUSE;
    grid.tile[5][0] = TEST_HOUSE;
    grid.tile[3][3] = TEST_SHACK;
    const DrawCase cases[] = {
        {"tutorial: no thugs, so no shack roll", 0, 0, 2 + 2 + 1},
        {"main stage: the shack rolls too", 10, 0, 2 + 2 + 1 + 1},
        {"people cap reached: only the spark roll", 10, 200, 1},
        {"people above the cap", 10, 250, 1},
    };
    for (const DrawCase &c : cases) {
        stage_table[0].thug_cap = c.thug_cap;
        game.people_count = c.people_count;
        EXPECT_EQ(random_draws_made([] { spawn_walkers(); }), c.expected_draws) << c.what;
    }
    // The counts above hold only while no door releases anyone, since a new walker takes draws of
    // its own. This confirms that none did.
    EXPECT_EQ(count_kind(KIND_PERSON) + count_kind(KIND_COP) + count_kind(KIND_THUG), 0);
}

TEST_F(Spawning, NoWalkerOfAnyKindAtThePeopleCap) {
    grid.tile[1][0] = TEST_HOUSE;
    grid.tile[3][3] = TEST_SHACK;
    stage_table[0].house_spawn_range = 1;
    stage_table[0].shack_spawn_range = 1;
    stage_table[0].thug_cap = 10;
    // The cap is compared with this stored number, not with the entities in the pool, which is
    // empty here. Both door ranges are 1, so only the cap can hold the walkers back.
    game.people_count = 200;
    for (int i = 0; i < 50; ++i) spawn_walkers();
    EXPECT_EQ(count_kind(KIND_PERSON) + count_kind(KIND_COP) + count_kind(KIND_THUG), 0);
}

TEST_F(Spawning, EmptyMeterMakesNoSparks) {
    for (int i = 0; i < 2000; ++i) spawn_walkers();
    for (const MeterSpark &s : game.meter_sparks) EXPECT_FLOAT_EQ(s.alpha, 0.0f);
}

TEST_F(Spawning, FullMeterSparksRiseBesideTheMeter) {
    game.meter_segments = 10;
    int created = 0;
    for (int step = 0; step < 1500; ++step) {
        // Asks for the free slot before the call, because a new spark goes into exactly that one
        // and afterwards the answer may differ.
        const int32_t next = first_free_spark();
        spawn_walkers();
        const MeterSpark &s = game.meter_sparks[next];
        // A spark starts at alpha 1.5 and loses 0.02 per step, so one made in this call stands at
        // 1.48. Other values mean that no spark was made this time.
        if (s.alpha < 1.47f || s.alpha > 1.49f) continue;   // created by this call, then moved once
        ++created;
        const int x = static_cast<int>(s.x);
        // Sparks move only upwards, so x is still the whole number it was given. Odd values lie
        // left of the meter, from 89 to 447, and even ones right of it, from 576 to 935.
        EXPECT_EQ(static_cast<float>(x), s.x);
        if (x % 2 != 0) {
            EXPECT_TRUE(x > 448 - 360 && x < 448) << x;
        } else {
            EXPECT_TRUE(x >= 576 && x < 576 + 360) << x;
        }
        // The spark starts at a height between 56 and 70 and has already risen 0.7, so both limits
        // are lowered by that much, with a little slack for rounding.
        EXPECT_GT(s.y, 56.0f - 0.71f);
        EXPECT_LE(s.y, 70.0f - 0.69f);
    }
    // About 20 in 150 steps: 200 expected in 1500.
    EXPECT_GT(created, 150);
    EXPECT_LT(created, 250);
}

// Each step takes 0.02 off alpha and 0.7 off y. After 74 steps alpha is about 0.02, still above
// the 0.01 limit, and the 75th step ends the spark at 70 - 52.5 = 17.5.
TEST_F(Spawning, SparkLives75StepsAndRises52AndAHalfPixels) {
    game.meter_sparks[5] = MeterSpark{500.0f, 70.0f, 1.5f};
    int steps = 0;
    while (game.meter_sparks[5].alpha > 0.01 && steps < 1000) {
        spawn_walkers();
        ++steps;
    }
    EXPECT_EQ(steps, 75);
    EXPECT_NEAR(game.meter_sparks[5].y, 70.0f - 52.5f, 0.01f);
    EXPECT_EQ(first_free_spark(), 0);
}

// An alpha of 0.01 already counts as faded. The result 0 is ambiguous: spark 0 may be free, or all
// may be in use and spark 0 is the one to be overwritten.
TEST_F(Spawning, FirstFreeSparkIsTheLowestFadedOneOrSparkZero) {
    for (MeterSpark &s : game.meter_sparks) s.alpha = 1.0f;
    EXPECT_EQ(first_free_spark(), 0) << "all in use";
    game.meter_sparks[37].alpha = 0.01f;
    game.meter_sparks[50].alpha = 0.0f;
    EXPECT_EQ(first_free_spark(), 37);
}

TEST_F(Spawning, NewSparkReplacesSparkZeroWhenAllAreAlive) {
    game.meter_segments = 10;
    int replaced = 0;
    for (int step = 0; step < 300; ++step) {
        // Refreshes every spark before each call so that none fades. The x of -1 lies outside the
        // range of real sparks and is not altered by movement, so any other x marks a spark made
        // in this call.
        for (MeterSpark &s : game.meter_sparks) s = MeterSpark{-1.0f, 0.0f, 1.0f};
        const int draws = random_draws_made([] { spawn_walkers(); });
        int changed = 0;
        for (int i = 0; i < SPARK_COUNT; ++i) changed += game.meter_sparks[i].x != -1.0f;
        if (changed == 0) {
            EXPECT_EQ(draws, 1);
            continue;
        }
        EXPECT_EQ(changed, 1);
        EXPECT_NE(game.meter_sparks[0].x, -1.0f);
        EXPECT_EQ(draws, 3) << "the spark roll, its height and its offset";
        ++replaced;
    }
    EXPECT_GT(replaced, 0);
}

}  // namespace
