#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "sim/entity.h"
#include "sim/nearby.h"
#include "support/pool.h"

namespace {

class Nearby : public ::testing::Test {
protected:
    EmptyPool pool;
};

bool in_set(const SlotSet &set, int32_t slot) { return next_slot(set, slot) == slot; }

// What the distance checks after a look-up need it to hold: the slot's
// whole-pixel point lies less than reach from the centre's on both axes.
bool within_box(const Entity &centre, const Entity &e, int32_t reach) {
    const int64_t dx = static_cast<int64_t>(static_cast<int32_t>(e.x)) - static_cast<int32_t>(centre.x);
    const int64_t dy = static_cast<int64_t>(static_cast<int32_t>(e.y)) - static_cast<int32_t>(centre.y);
    return std::llabs(dx) < reach && std::llabs(dy) < reach;
}

struct NearCase {
    const char *what;
    float centre_x, centre_y, x, y;
    int32_t reach;
    bool found;
};

// Whole pixels are truncated, as the distance checks truncate; the outermost
// bands hold whatever lies beyond the grid; a slot far off is left out.
const NearCase near_cases[] = {
    {"the same point", 500.0f, 500.0f, 500.0f, 500.0f, 1, true},
    {"reach - 1 pixels off, in the next band", 127.9f, 40.0f, 226.0f, 40.0f, 100, true},
    {"reach - 1 pixels off downwards", 40.0f, 255.5f, 40.0f, 354.9f, 100, true},
    {"a fraction below zero counts as 0", -0.5f, 10.0f, 99.5f, 10.0f, 100, true},
    {"both left of the grid", -900.0f, 64.0f, -880.0f, 64.0f, 100, true},
    {"both past the grid's far corner", 9000.0f, 9100.0f, 9050.0f, 9150.0f, 100, true},
    {"five bands away across", 100.0f, 100.0f, 740.0f, 100.0f, 100, false},
    {"five bands away down", 100.0f, 100.0f, 100.0f, 740.0f, 100, false},
    {"no reach", 500.0f, 500.0f, 500.0f, 500.0f, 0, false},
};

TEST_F(Nearby, FindsWhatLiesWithinReachAndLeavesOutWhatIsBandsAway) {
    for (const NearCase &c : near_cases) {
        clear_pool();
        const int32_t centre = spawn_entity(c.centre_x, c.centre_y, 0, 0, 0, 0, 0);
        const int32_t target = spawn_entity(c.x, c.y, 0, 0, 0, 0, 0);
        EXPECT_EQ(in_set(slots_near(entities[centre], c.reach), target), c.found) << c.what;
    }
}

TEST_F(Nearby, FollowsMovesKillsAndSpawnsIntoTheOverflowSlot) {
    const int32_t centre = spawn_entity(1000, 1000, 0, 0, 0, 0, 0);
    const int32_t mover = spawn_entity(3000, 3000, 0, 0, 0, 0, 0);
    EXPECT_FALSE(in_set(slots_near(entities[centre], 100), mover));
    move_entity(entities[mover], 1050, 990);
    EXPECT_TRUE(in_set(slots_near(entities[centre], 100), mover));
    // A freed slot stands at (0, 0) with the free values.
    kill_entity(static_cast<uint32_t>(mover));
    EXPECT_FALSE(in_set(slots_near(entities[centre], 100), mover));
    EXPECT_TRUE(in_set(slots_near(entities[centre], 2000), mover));
    fill_pool();
    const int32_t overflow = spawn_entity(1010, 1010, 0, 0, 0, 0, 0);
    ASSERT_EQ(overflow, 0);
    EXPECT_TRUE(in_set(slots_near(entities[centre], 100), overflow));
}

// Random spawns, kills and moves across and beyond the grid: every look-up
// holds every slot a scan of the pool finds within the box, whatever the
// reach.
TEST_F(Nearby, HoldsEverySlotAScanFindsWithinTheBox) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-600.0f, 9000.0f);
    auto any_slot = [&] { return static_cast<int32_t>(random() % ENTITY_COUNT); };
    for (int32_t op = 0; op < 20000; ++op) {
        switch (random() % 4) {
            case 0: spawn_entity(coordinate(random), coordinate(random), 0, 0, 0, 0, 0); break;
            case 1: kill_entity(static_cast<uint32_t>(any_slot())); break;
            default: {
                Entity &e = entities[any_slot()];
                move_entity(e, e.x + coordinate(random) / 50.0f, e.y - coordinate(random) / 50.0f);
                break;
            }
        }
        if (op % 53 != 0) continue;
        const Entity &centre = entities[any_slot()];
        for (int32_t reach : {1, 40, 100, 150, 400, 3000}) {
            const SlotSet near = slots_near(centre, reach);
            for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
                if (!within_box(centre, entities[slot], reach)) continue;
                ASSERT_TRUE(in_set(near, slot)) << "slot " << slot << ", reach " << reach << ", op " << op;
            }
        }
    }
}

}  // namespace
