#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "shell/frame.h"
#include "shell/frame_time.h"
#include "shell/screen_state.h"
#include "sim/game_record.h"
#include "sim/entity.h"
#include "sim/spawners.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/grid.h"

namespace {

// Runs the step arithmetic for a sequence of frame times from a fresh start.
std::vector<int> steps_for(const std::vector<float> &frame_times) {
    step_scale = 1.0f;
    step_carry = 0.0f;
    std::vector<int> steps;
    for (float t : frame_times) steps.push_back(steps_for_frame_time(t));
    return steps;
}

int total(const std::vector<int> &steps, size_t from = 0) {
    int sum = 0;
    for (size_t i = from; i < steps.size(); ++i) sum += steps[i];
    return sum;
}

TEST(FrameSteps, SixtyFramesPerSecondRunOneStepEach) {
    const auto steps = steps_for(std::vector<float>(120, 1.0f / 60.0f));
    for (int s : steps) EXPECT_EQ(s, 1);
}

TEST(FrameSteps, HundredTwentyFramesPerSecondAlternate) {
    const auto steps = steps_for(std::vector<float>(120, 1.0f / 120.0f));
    for (size_t i = 0; i < steps.size(); ++i) ASSERT_EQ(steps[i], static_cast<int>(i % 2)) << "frame " << i;
}

TEST(FrameSteps, ThirtyFramesPerSecondRunTwoStepsEach) {
    const auto steps = steps_for(std::vector<float>(60, 1.0f / 30.0f));
    for (int s : steps) EXPECT_EQ(s, 2);
}

TEST(FrameSteps, AFrameAfterAZeroFrameCountsAsExactlyOneStep) {
    // The first frame of a run measures 0 s: no step. The next counts as one
    // step whatever it measured, and the one after is timed again.
    const auto steps = steps_for({0.0f, 0.5f, 0.05f});
    EXPECT_EQ(steps[0], 0);
    EXPECT_EQ(steps[1], 1);
    EXPECT_EQ(steps[2], 3);
}

TEST(FrameSteps, AStallIsCaughtUpInOneFrame) {
    const auto steps = steps_for({1.0f / 60.0f, 2.5f, 1.0f / 60.0f});
    // 2.5 s is 149.99998 steps in single precision: 149 now, the fraction
    // carried, so the stall and the frame after it run 150 steps together.
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[1], 149);
    EXPECT_EQ(steps[1] + steps[2], 150);
    EXPECT_GE(step_carry, 0.0f);
    EXPECT_LT(step_carry, 1.0f);
}

TEST(FrameSteps, CarryKeepsGameTimeInStepWithRealTime) {
    // 1000 frames of 7 ms are 420 steps of 1/60 s, give or take the carry.
    const auto steps = steps_for(std::vector<float>(1000, 0.007f));
    EXPECT_NEAR(total(steps), 420, 1);
}

class FrameDriver : public ::testing::Test {
protected:
    ScopedTestSeam seam_guard;
    void SetUp() override {
        drawing_enabled = false;
        debug_overlay = 0;
        fps_key_latch = 0;
        tutorial_triggers = 0;
        platform.frame_time = 0.0f;   // (almost) no simulation steps: only the driver's own work
        clear_pool();
        player_slot = spawn_cat(200, 600, 0);
    }
};

// Game time follows real time at any frame rate, and a frame time the clock
// should never give neither freezes the game nor runs it away: each row is
// played through the seam from a fresh start, then a second of 60 fps frames
// must still run 60 steps.
TEST_F(FrameDriver, GameTimeFollowsRealTimeWhateverTheClockSays) {
    struct Run {
        int frames;
        float seconds;
    };
    struct Case {
        const char *name;
        std::vector<Run> runs;
        int steps, tolerance;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"0.6 s at 60 fps", {{36, 1.0f / 60.0f}}, 36, 0},
        {"0.6 s at 120 fps", {{72, 1.0f / 120.0f}}, 36, 1},
        {"0.6 s at 1000 fps", {{600, 0.001f}}, 36, 1},
        {"0.6 s at 10,000 fps", {{6000, 0.0001f}}, 36, 1},
        {"0.6 s at 50,000 fps", {{30000, 0.00002f}}, 36, 1},
        {"a first frame of nothing, then 10,000 fps", {{1, 0.0f}, {6000, 0.0001f}}, 37, 1},
        {"10 s, the longest frame a replay holds", {{1, 10.0f}}, 599, 0},
        {"an hour's stall is caught up by 10 s", {{1, 3600.0f}}, 600, 0},
        {"a frame past the range of int", {{1, 3.6e7f}}, 600, 0},
        {"the largest float", {{1, std::numeric_limits<float>::max()}}, 600, 0},
        {"not a number", {{30, 1.0f / 60.0f}, {1, nan}, {30, 1.0f / 60.0f}}, 60, 0},
        {"infinity", {{30, 1.0f / 60.0f}, {1, inf}, {30, 1.0f / 60.0f}}, 60, 0},
        {"minus infinity", {{1, -inf}}, 0, 0},
        {"a negative frame", {{30, 1.0f / 60.0f}, {1, -0.5f}, {30, 1.0f / 60.0f}}, 60, 0},
    };
    for (const Case &c : cases) {
        step_scale = 1.0f;
        step_carry = 0.0f;
        int steps = 0;
        for (const Run &run : c.runs) {
            platform.frame_time = run.seconds;
            for (int i = 0; i < run.frames; ++i) {
                update_steps();
                steps += step_count;
            }
        }
        EXPECT_NEAR(steps, c.steps, c.tolerance) << c.name;
        EXPECT_TRUE(std::isfinite(step_carry) && step_carry >= 0.0f && step_carry < 1.0f) << c.name;
        platform.frame_time = 1.0f / 60.0f;
        int after = 0;
        for (int i = 0; i < 60; ++i) {
            update_steps();
            after += step_count;
        }
        EXPECT_NEAR(after, 60, 1) << c.name << ": the frames after it";
    }
}

TEST_F(FrameDriver, F1TogglesTheDebugOverlayOncePerPress) {
    platform.keys_pressed = {KEY_F1};
    next_frame();
    EXPECT_EQ(debug_overlay, 1);
    next_frame();   // a press reported on two frames in a row toggles once
    EXPECT_EQ(debug_overlay, 1);
    platform.keys_pressed.clear();
    next_frame();
    platform.keys_pressed = {KEY_F1};
    next_frame();
    EXPECT_EQ(debug_overlay, 0);
}

TEST_F(FrameDriver, CloseRequestEndsTheProcessWithStatusZero) {
    platform.close_requested = true;
    try {
        next_frame();
        FAIL() << "next_frame returned after a close request";
    } catch (const ProcessExit &e) {
        EXPECT_EQ(e.status, 0);
    }
}

TEST_F(FrameDriver, FullMeterEndsTheStageOnce) {
    game.meter_segments = 10;
    stage_complete = 0;
    banner_kind = -1;
    end_of_stage_check();
    EXPECT_EQ(stage_complete, 1);
    EXPECT_EQ(banner_kind, 0);
    EXPECT_FLOAT_EQ(banner_timer, 4.0f);
    EXPECT_FLOAT_EQ(fade_step, 0.01f);
    EXPECT_EQ(fade_colour.a, 255);
    fade_alpha = 0.5f;
    banner_timer = 2.0f;
    end_of_stage_check();
    EXPECT_FLOAT_EQ(fade_alpha, 0.5f) << "a second check does not restart the fade";
    EXPECT_FLOAT_EQ(banner_timer, 2.0f);
}

TEST_F(FrameDriver, SpawningAndTheMeterRunOnlyWhileAStageIsPlayedAndNotWon) {
    // cop_count is recounted by the spawning, meter_step_timer ticks in the
    // meter update: both show whether those ran in the step.
    struct Case {
        const char *name;
        int32_t screen;
        uint8_t complete;
        int32_t segments;
        bool runs;
        uint8_t complete_after;
    };
    const Case cases[] = {
        {"playing", SCREEN_PLAYING, 0, 9, true, 0},
        {"the step that fills the meter", SCREEN_PLAYING, 0, 10, false, 1},
        {"a won stage", SCREEN_PLAYING, 1, 10, false, 1},
        {"title", SCREEN_TITLE, 0, 10, false, 0},
        {"summary", SCREEN_SUMMARY, 0, 10, false, 0},
    };
    for (const Case &c : cases) {
        game = GameRecord{};
        grid = MapGrid{};
        game.cop_count = -1;
        game.meter_step_timer = 50;
        game.meter_segments = c.segments;
        screen_state = c.screen;
        stage_complete = c.complete;
        fixed_step();
        EXPECT_EQ(game.cop_count, c.runs ? 0 : -1) << c.name;
        EXPECT_EQ(game.meter_step_timer, c.runs ? 49 : 50) << c.name;
        EXPECT_EQ(stage_complete, c.complete_after) << c.name;
    }
}

}  // namespace
