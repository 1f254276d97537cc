/*
 * Drives the first shipped map from a fresh reset to a won stage by calling the fixed step
 * directly, with no player input. Walkers are dropped by the pumpkin at a steady rate, and the
 * step numbers of the first meter segment and of the win are noted. The totals and the pace are
 * checked from these, and more steps are then run to see that the meter stands still.
 */
#include <gtest/gtest.h>

#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/stage_results.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/test_seam.h"
#include "stage/stage_loading.h"

namespace {

// The tutorial played step by step through the frame driver, with walkers
// placed in the pumpkin's mouth now and then.
class StageGoal : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    void SetUp() override {
        map_images[0] = LoadImage(shipped_map_path(0).c_str());
        // Seeded before the reset, so that the random draws made from here on are the same in each
        // run.
        seed_rng_with(99);
        new_game_reset();
        game.drain_timer = 0;
        stage_index = 0;
        reset_stage(0);
        screen_state = SCREEN_PLAYING;
    }

    static void walker_into_the_mouth() {
        const Entity &pumpkin = entities[game.pumpkin_slot];
        spawn_person(0, pumpkin.x + 10.0f, pumpkin.y, HEADING_LEFT);
    }
};

TEST_F(StageGoal, FeedingTheTutorialPumpkinCompletesTheStage) {
    ASSERT_GT(map_images[0].width, 0) << "cannot read " << shipped_map_path(0);
    ASSERT_TRUE(valid_slot(game.pumpkin_slot));
    ASSERT_EQ(entities[game.pumpkin_slot].kind, KIND_PUMPKIN);

    int fed = 0;
    int first_segment_step = -1;
    int complete_step = -1;
    for (int step = 1; step <= 6000 && complete_step < 0; ++step) {
        // One walker goes in at steps 20, 40 and so on up to 420, which makes 21: one more than
        // the tutorial's meter food of 20, as one unit gets digested.
        if (step % 20 == 0 && fed < 21) {
            walker_into_the_mouth();
            ++fed;
        }
        fixed_step();
        if (game.meter_segments > 0 && first_segment_step < 0) first_segment_step = step;
        if (stage_complete) complete_step = step;
    }
    ASSERT_GT(complete_step, 0) << "food " << game.food << ", segments " << game.meter_segments;
    EXPECT_EQ(game.meter_segments, 10);
    EXPECT_GE(game.food, 20.0f) << "the first unit was digested, the other twenty stayed";
    EXPECT_EQ(stage_results.fed, fed) << "the summary's PEOPLE FED";
    // Nine segments follow the first, at 180 steps or more each, so at least 1620 steps lie
    // between the two marks.
    EXPECT_GE(complete_step - first_segment_step, 9 * 180);

    // The meter and the sparks no longer run once the stage is won, even if
    // the pumpkin is fed on or digests.
    const MeterSpark spark = game.meter_sparks[0];
    const int32_t drain_timer = game.drain_timer;
    for (int step = 0; step < 300; ++step) fixed_step();
    EXPECT_EQ(game.meter_segments, 10);
    EXPECT_EQ(game.drain_timer, drain_timer);
    EXPECT_EQ(game.meter_sparks[0].alpha, spark.alpha);
}

}  // namespace
