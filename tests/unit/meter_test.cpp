/*
 * Checks the pumpkin's meter one update_meter call at a time. Food sets a target of 0 to 10
 * segments, and the shown count moves towards it one segment at a time, at least 180 steps apart.
 * A separate timer digests the food itself, so a test about segments gives that timer a value that
 * keeps the food still. The stage's two settings come from row 0 of the global stage table, which
 * SetUp rewrites for each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/frame.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/meter.h"
#include "support/pool.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

// A stage row with only the meter's two fields, as in the tutorial unless a
// test says otherwise.
class Meter : public ::testing::Test {
protected:
    void SetUp() override {
        clear_pool();
        stage_table[0] = StageRow{};
        stage_table[0].meter_food = 20;
        stage_table[0].drain_interval = 99999;
        grid.stage = 0;
        game.food = 0.0f;
        game.meter_segments = 0;
        // As on a new game: the first segment can move only after 180 steps.
        game.meter_step_timer = 180;
        // At 0 the first step with food digests a unit at once.
        game.drain_timer = 0;
        game.people_count = 0;
        stage_complete = 0;
    }
    // Runs the meter for n steps and returns the steps (1-based) at which the
    // segment count changed.
    std::vector<int> steps_of_meter_moves(int n) {
        std::vector<int> moves;
        for (int step = 1; step <= n; ++step) {
            const int before = game.meter_segments;
            update_meter();
            if (game.meter_segments != before) moves.push_back(step);
        }
        return moves;
    }
};

// The steps at which an unhindered meter moves: first 179 and count 10 give 179, 359 and so on up
// to 1799.
std::vector<int> every_180_steps(int first, int count) {
    std::vector<int> steps;
    for (int i = 0; i < count; ++i) steps.push_back(first + 180 * i);
    return steps;
}

TEST_F(Meter, TutorialDrainsTheFirstUnitThenClimbsOneSegmentPer180StepsToTheStageEnd) {
    game.food = 1.0f;
    update_meter();
    EXPECT_FLOAT_EQ(game.food, 0.0f) << "the first unit fed to an empty pumpkin is digested at once";
    EXPECT_EQ(game.drain_timer, 99999);
    EXPECT_EQ(game.meter_step_timer, 179);

    game.food = 20.0f;
    // The timer started at 180 on the new game and has run one step already.
    EXPECT_EQ(steps_of_meter_moves(1799), every_180_steps(179, 10));
    EXPECT_EQ(game.meter_segments, 10);
    EXPECT_FLOAT_EQ(game.food, 20.0f) << "the tutorial pumpkin does not digest within the stage";

    // Ten lit segments are what completes the stage here.
    end_of_stage_check();
    EXPECT_EQ(stage_complete, 1);
}

struct TargetCase {
    float food;
    int meter_food;
    int segments_before;
    int segments_after;
};

TEST_F(Meter, MovesTowardsTheTruncatedTarget) {
    const TargetCase cases[] = {
        {19.9f, 20, 9, 9},    // 9.95 is shown as 9
        {19.9f, 20, 8, 9},
        {19.9f, 20, 10, 9},
        {20.0f, 20, 9, 10},
        {0.5f, 20, 0, 0},     // a quarter segment shows nothing
        {99.9f, 100, 9, 9},
        {50.0f, 100, 3, 4},   // one segment at a time, however far the target
        {0.0f, 100, 7, 6},
    };
    for (const TargetCase &c : cases) {
        stage_table[0].meter_food = c.meter_food;
        game.food = c.food;
        game.meter_segments = c.segments_before;
        // One step from running out, so a single update is allowed to move the meter.
        game.meter_step_timer = 1;
        // Any value above 0 holds digestion back; otherwise this update would take a unit of the
        // food being tested.
        game.drain_timer = 5;
        update_meter();
        EXPECT_EQ(game.meter_segments, c.segments_after) << "food " << c.food << " of " << c.meter_food;
        // A move restarts the timer at 180. With the target already reached it rests at 0, ready
        // to move as soon as the food changes.
        EXPECT_EQ(game.meter_step_timer, c.segments_after == c.segments_before ? 0 : 180);
    }
}

TEST_F(Meter, TurnsAndFallsWhenFoodDropsWhileClimbing) {
    game.food = 20.0f;
    // Longer than the 1600 steps this test runs, so only the assignments below change the food.
    game.drain_timer = 5000;
    game.meter_step_timer = 1;
    EXPECT_EQ(steps_of_meter_moves(400), every_180_steps(1, 3));
    EXPECT_EQ(game.meter_segments, 3);

    game.food = 4.0f;   // target 2
    // The last move was at step 361 of 400, which leaves 180 - 39 = 141. The change of target does
    // not restart the wait, so the meter falls at step 141.
    const int timer_left = game.meter_step_timer;
    EXPECT_EQ(steps_of_meter_moves(1000), every_180_steps(timer_left, 1));
    EXPECT_EQ(game.meter_segments, 2);
    EXPECT_EQ(game.meter_step_timer, 0) << "the timer is only restarted by a move";

    game.food = 0.0f;   // a resting meter moves at once
    EXPECT_EQ(steps_of_meter_moves(200), every_180_steps(1, 2));
    EXPECT_EQ(game.meter_segments, 0);
}

TEST_F(Meter, DigestsOneUnitPerDrainIntervalAndRestsWhenEmpty) {
    stage_table[0].meter_food = 100;
    stage_table[0].drain_interval = 600;
    game.food = 2.0f;
    update_meter();
    // The timer starts at 0, so one unit goes at once and the next only on the step after 600 more
    // have run the timer down.
    EXPECT_FLOAT_EQ(game.food, 1.0f);
    EXPECT_EQ(game.drain_timer, 600);
    for (int i = 0; i < 600; ++i) update_meter();
    EXPECT_FLOAT_EQ(game.food, 1.0f);
    EXPECT_EQ(game.drain_timer, 0);
    update_meter();
    EXPECT_FLOAT_EQ(game.food, 0.0f);
    // Digesting the last unit starts the timer again. 700 steps are enough for it to run out and
    // show that it stays at 0.
    for (int i = 0; i < 700; ++i) update_meter();
    EXPECT_EQ(game.drain_timer, 0) << "an empty pumpkin leaves the timer resting at 0";
    EXPECT_FLOAT_EQ(game.food, 0.0f);
}

TEST_F(Meter, StageWithoutFoodGoalShowsNothing) {
    // The target is food divided by this number, so 0 needs a case of its own and counts as a
    // target of 0.
    stage_table[0].meter_food = 0;
    game.food = 3.0f;
    // The meter is free to move on this very step, so a wrong target would show.
    game.meter_step_timer = 0;
    update_meter();
    EXPECT_EQ(game.meter_segments, 0);
}

TEST_F(Meter, PeopleCountIgnoresSlotZeroAndCountsFedPeople) {
    // Slot 0 is filled by hand with an active person, who must still be left out.
    entities[0].active = 1;
    entities[0].kind = KIND_PERSON;
    place_entity(KIND_PERSON, STATE_WALK, 0, 0);
    place_entity(KIND_PERSON, STATE_FED, 0, 0);
    place_entity(KIND_PERSON, STATE_TURNED, 0, 0);
    place_entity(KIND_COP, STATE_GUARD, 0, 0);
    place_entity(KIND_REMAINS, STATE_FLUNG, 0, 0);
    const int32_t killed = place_entity(KIND_PERSON, STATE_WALK, 0, 0);
    kill_entity(static_cast<uint32_t>(killed));
    update_meter();
    // The walking, fed and turned people count. The cop and the remains are other kinds, and the
    // killed person is no longer counted.
    EXPECT_EQ(game.people_count, 3);
}

}  // namespace
