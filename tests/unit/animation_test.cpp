/*
 * Tests the per-step animation code through shared global state: the entity pool, the fade and
 * clock variables, and the ring array. The fixture rebuilds that state before each test and spawns
 * one entity. The sprite tests start an animation, step it a counted number of times and compare
 * the columns shown, compressed into runs, with the expected lengths. The fade, clock and ring
 * tests write the globals directly, step them, and check the exact step on which something stops,
 * wraps or resets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "support/pool.h"

namespace {

class Animation : public ::testing::Test {
protected:
    int32_t slot = -1;

    void SetUp() override {
        // The pool and rings are globals that outlive a test, so both are cleared here; the ring
        // tests rely on this when they expect index 0 first.
        clear_pool();
        build_animation_table();
        slot = spawn_entity(0, 0, 0, 7, 0, 0, 0);
        for (int32_t i = 0; i < RING_COUNT; ++i) reset_ring(i);
    }

    // The column shown after each of n steps.
    std::vector<int32_t> columns_over(int n) {
        std::vector<int32_t> shown;
        for (int i = 0; i < n; ++i) {
            // Stepping comes before reading, so the column present before the first step is not
            // recorded. Repeated calls carry on from where the last one stopped.
            step_animations();
            shown.push_back(entities[slot].frame_col);
        }
        return shown;
    }
};

// Runs of equal values: {value, length}.
std::vector<std::pair<int32_t, int>> runs(const std::vector<int32_t> &values) {
    std::vector<std::pair<int32_t, int>> out;
    for (int32_t v : values) {
        // Only neighbouring values merge, so a column that returns later starts a new run: 7, 7,
        // 8, 7 gives {7, 2}, {8, 1}, {7, 1}.
        if (!out.empty() && out.back().first == v) {
            ++out.back().second;
        } else {
            out.push_back({v, 1});
        }
    }
    return out;
}

TEST_F(Animation, CatWalkShowsTheFirstFrameOneStepShortThenFullLengths) {
    set_anim(slot, ANIM_CAT_WALK, 9999);
    const auto shown = runs(columns_over(9 + 12 + 11 + 10 + 10 + 12 + 1));
    // Column 7 lasts 9 steps on the first pass and 10 on the second; the other frames keep their
    // lengths.
    const std::vector<std::pair<int32_t, int>> expected = {{7, 9}, {8, 12}, {9, 11}, {10, 10}, {7, 10}, {8, 12}, {9, 1}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(entities[slot].anim, ANIM_CAT_WALK);
}

TEST_F(Animation, MeowPlaysOnceAndStopsOnTheIdleCell) {
    set_anim(slot, ANIM_CAT_MEOW, 0);
    const auto shown = runs(columns_over(9 + 30 + 10 + 1));
    const std::vector<std::pair<int32_t, int>> expected = {{12, 9}, {13, 30}, {12, 10}, {7, 1}};
    EXPECT_EQ(shown, expected);
    // The step that shows idle column 7 still leaves the animation set; it takes one more step to
    // become ANIM_NONE.
    EXPECT_EQ(entities[slot].anim, ANIM_CAT_MEOW);
    step_animations();
    EXPECT_EQ(entities[slot].anim, ANIM_NONE);
    EXPECT_EQ(entities[slot].frame_col, 7);
}

TEST_F(Animation, ExtraLoopsRepeatTheRow) {
    set_anim(slot, ANIM_WALKER_HIT, 1);
    const auto shown = runs(columns_over(4 + 15 + 5 + 15 + 1));
    // One extra loop means two passes. The final run is 16, not 15, because the step that ends the
    // animation leaves column 24 showing.
    const std::vector<std::pair<int32_t, int>> expected = {{23, 4}, {24, 15}, {23, 5}, {24, 16}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(entities[slot].anim, ANIM_NONE);
}

TEST_F(Animation, SetAndClearLeaveTheShownFrameAndIgnoreBadSlots) {
    entities[slot].frame_col = 3;
    set_anim(slot, ANIM_PERSON_WALK, 2);
    EXPECT_EQ(entities[slot].frame_col, 3);
    EXPECT_EQ(entities[slot].anim_loops, 2);
    columns_over(14 + 5);   // on the second frame
    clear_anim(slot);
    const Entity &e = entities[slot];
    EXPECT_EQ(e.anim, 0);
    EXPECT_EQ(e.anim_frame, 0);
    EXPECT_EQ(e.anim_tick, 0);
    EXPECT_EQ(e.anim_loops, 0);
    EXPECT_EQ(e.frame_col, 2);
    // Indexes just below and just past the pool must be ignored; nothing is asserted beyond the
    // calls returning.
    set_anim(-1, ANIM_CAT_WALK, 0);
    set_anim(ENTITY_COUNT, ANIM_CAT_WALK, 0);
    clear_anim(ENTITY_COUNT);
}

TEST_F(Animation, InactiveEntitiesDoNotAnimate) {
    set_anim(slot, ANIM_CAT_WALK, 0);
    entities[slot].active = 0;
    columns_over(20);
    EXPECT_EQ(entities[slot].anim_tick, 0);
    // Had the entity been active, step 20 would show column 8, since column 7 lasts 9 steps.
    EXPECT_EQ(entities[slot].frame_col, 7);
}

TEST_F(Animation, FadeStopsOnTheStepItReachesAnEnd) {
    struct Case {
        float from, step;
        int steps;
        float end;
    };
    // The single-precision sum of a hundred 0.01 steps stays just below 1.
    const Case cases[] = {{0.0f, 0.01f, 101, 1.0f}, {1.0f, -0.04f, 25, 0.0f}, {1.0f, -0.05f, 20, 0.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.step);
        fade_alpha = c.from;
        fade_step = c.step;
        // Runs all but the last step, so a fade that ends early fails on that very step. A zero
        // fade_step marks a finished fade.
        for (int i = 1; i < c.steps; ++i) {
            step_fade();
            ASSERT_NE(fade_step, 0.0f) << "stopped early on step " << i;
        }
        step_fade();
        EXPECT_EQ(fade_step, 0.0f);
        EXPECT_EQ(fade_alpha, c.end);
    }
}

TEST_F(Animation, StepClocksAdvanceAndWrap) {
    pulse_angle = 358.0f;
    wobble_clock = 352.0f;   // reaches exactly 360: no wrap
    bob_angle = 358.5f;      // reaches exactly 360: wraps
    orbit_angle = 359.0f;
    banner_timer = 0.005f;
    step_clocks();
    EXPECT_FLOAT_EQ(pulse_angle, 2.0f);
    EXPECT_FLOAT_EQ(wobble_clock, 360.0f);
    EXPECT_FLOAT_EQ(bob_angle, 0.0f);
    EXPECT_FLOAT_EQ(orbit_angle, 0.0f);
    EXPECT_EQ(banner_timer, 0.0f);
    step_clocks();
    // The wrap keeps the excess: 360 + 8 = 368, which becomes 8.
    EXPECT_FLOAT_EQ(wobble_clock, 8.0f);
    EXPECT_EQ(banner_timer, 0.0f);

    banner_timer = 4.0f;
    step_clocks();
    // The exact comparison expects the subtraction in double precision, rounded to float
    // afterwards.
    EXPECT_EQ(banner_timer, static_cast<float>(4.0 - 0.01));
}

TEST_F(Animation, RingWaitsForItsDelayThenGrowsAndFades) {
    const int32_t i = spawn_ring(100, 200, 30, 5, 20, RED);
    ASSERT_EQ(i, 0);
    rings[i].grow = 4.0f;
    rings[i].alpha_step = -0.03f;
    for (int step = 1; step <= 19; ++step) update_rings();
    EXPECT_EQ(rings[i].delay, 1);
    update_rings();
    EXPECT_EQ(rings[i].delay, 0);   // drawn from now on, at its start radius
    EXPECT_FLOAT_EQ(rings[i].radius, 30.0f);
    EXPECT_FLOAT_EQ(rings[i].alpha, 1.0f);
    // After 33 steps alpha is about 1 - 0.99 = 0.01, so the ring survives; the 34th takes it below
    // zero and resets it.
    for (int fading = 1; fading <= 33; ++fading) {
        update_rings();
        ASSERT_TRUE(rings[i].active) << "reset on fading step " << fading;
    }
    EXPECT_FLOAT_EQ(rings[i].radius, 30.0f + 33 * 4.0f);
    update_rings();
    EXPECT_FALSE(rings[i].active);
    EXPECT_FLOAT_EQ(rings[i].radius, 0.0f);
    EXPECT_FLOAT_EQ(rings[i].alpha, 1.0f);
}

TEST_F(Animation, ShrinkingRingResetsAtZeroRadius) {
    const int32_t i = spawn_ring(0, 0, 8, 1, 0, RED);
    rings[i].grow = -4.0f;
    // Radius goes 8 to 4, still active, then 4 to 0, which resets the ring.
    update_rings();
    EXPECT_TRUE(rings[i].active);
    update_rings();
    EXPECT_FALSE(rings[i].active);
}

TEST_F(Animation, RingWithoutGrowthOrFadeStays) {
    const int32_t i = spawn_ring(0, 0, 8, 1, 0, RED);
    rings[i].alpha = 0.5f;
    for (int step = 0; step < 1000; ++step) update_rings();
    EXPECT_TRUE(rings[i].active);
    EXPECT_FLOAT_EQ(rings[i].radius, 8.0f);
}

TEST_F(Animation, RingsAreTakenInIndexOrderUntilAllAreBusy) {
    for (int32_t i = 0; i < RING_COUNT; ++i) ASSERT_EQ(spawn_ring(0, 0, 1, 1, 0, RED), i);
    EXPECT_EQ(spawn_ring(0, 0, 1, 1, 0, RED), -1);
    // Freeing one ring in a full array leaves 5 as the sole index the next spawn can return.
    reset_ring(5);
    EXPECT_EQ(spawn_ring(0, 0, 1, 1, 0, RED), 5);
    reset_ring(-1);
    reset_ring(RING_COUNT);
}

TEST_F(Animation, ResetRingKeepsItsColour) {
    const int32_t i = spawn_ring(3, 4, 5, 6, 7, BLUE);
    // Moved off the default so that the 32 expected below proves the reset restored it.
    rings[i].segments = 64;
    reset_ring(i);
    const Ring &r = rings[i];
    EXPECT_FALSE(r.active);
    EXPECT_FLOAT_EQ(r.thickness, 1.0f);
    EXPECT_EQ(r.segments, 32);
    EXPECT_EQ(r.delay, 0);
    const Color blue = BLUE;
    EXPECT_EQ(r.colour.r, blue.r);
    EXPECT_EQ(r.colour.b, blue.b);
}

}  // namespace
