/*
 * Loads the tutorial map and checks how its placed cop, thug and pinned drops behave. SetUp resets
 * the world and the stage; the tests then find the entities through the game record or by scanning
 * the slots, move them directly and step the simulation with update_entities. Without the map the
 * tests are skipped.
 */
#include <gtest/gtest.h>

#include "shell/assets.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/update.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/test_seam.h"
#include "stage/stage_loading.h"

namespace {

// The tutorial's hand-placed cop, thug and drops, loaded from the shipped map.
class TutorialWalkers : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    void SetUp() override {
        map_images[0] = LoadImage(shipped_map_path(0).c_str());
        // A failed LoadImage gives width 0, and skipping in SetUp keeps the test body from
        // running.
        if (map_images[0].width == 0) GTEST_SKIP() << "no tutorial map at " << shipped_map_path(0);
        // Seeded before the resets so that random choices made during them repeat from run to run.
        seed_rng_with(3);
        new_game_reset();
        reset_stage(0);
        screen_state = SCREEN_PLAYING;
    }

    static void cat_meows_at(float x, float y) {
        move_entity(entities[player_slot], x, y);
        meow(player_slot);
    }

    // Returns the lowest matching slot, or -1, which callers must rule out before indexing.
    static int32_t find_pinned(int32_t state) {
        for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
            const Entity &e = entities[i];
            if (e.active && e.state == state && e.pinned) return i;
        }
        return -1;
    }
};

TEST_F(TutorialWalkers, PlacedThugStandsUntilTheCopCalledOverHitsIt) {
    const int32_t cop = game.tutorial_cop;
    const int32_t thug = game.tutorial_thug;
    ASSERT_TRUE(valid_slot(cop));
    ASSERT_TRUE(valid_slot(thug));
    const float thug_x = entities[thug].x;
    for (int step = 0; step < 120; ++step) update_entities();
    EXPECT_EQ(entities[cop].state, STATE_GUARD);
    EXPECT_EQ(entities[thug].state, STATE_THUG_STAND);
    EXPECT_EQ(entities[thug].x, thug_x);
    EXPECT_EQ(entities[thug].frame_col, 31);

    cat_meows_at(entities[cop].x - 100.0f, entities[cop].y);
    EXPECT_EQ(entities[cop].state, STATE_FOLLOW);
    EXPECT_EQ(entities[cop].lure_dir, HEADING_LEFT);

    // Brought within reach of the thug, the cop knocks it flying.
    move_entity(entities[cop], thug_x - 20.0f, entities[thug].y);
    update_entities();
    EXPECT_EQ(entities[thug].state, STATE_FLUNG);
    // The game record drops the thug once it is flung, which is why its slot was saved at the
    // start.
    EXPECT_EQ(game.tutorial_thug, -1);
}

TEST_F(TutorialWalkers, PinnedDropsStayWhenTheCatMeowsOverThem) {
    const int32_t attractor = find_pinned(STATE_ATTRACTOR);
    const int32_t repulser = find_pinned(STATE_REPULSER);
    ASSERT_NE(attractor, -1);
    ASSERT_NE(repulser, -1);
    cat_meows_at(entities[attractor].x, entities[attractor].y);
    cat_meows_at(entities[repulser].x, entities[repulser].y);
    EXPECT_EQ(entities[attractor].state, STATE_ATTRACTOR);
    EXPECT_EQ(entities[repulser].state, STATE_REPULSER);
}

TEST_F(TutorialWalkers, PinnedRepulserTurnsBackAPersonWalkingAtIt) {
    const int32_t repulser = find_pinned(STATE_REPULSER);
    ASSERT_NE(repulser, -1);
    // Placed 80 pixels to the right and heading left, so the person walks straight at the
    // repulser.
    const int32_t person = spawn_person(0, entities[repulser].x + 80.0f, entities[repulser].y, HEADING_LEFT);
    entities[person].alpha = 1.0f;
    // Stops at the first change of state, so the check below sees the turn itself and not
    // something later; five steps are the limit.
    for (int step = 0; step < 5 && entities[person].state == STATE_WALK; ++step) update_entities();
    EXPECT_EQ(entities[person].state, STATE_TURNED);
    EXPECT_GT(entities[person].vx, 0.0f);
}

}  // namespace
