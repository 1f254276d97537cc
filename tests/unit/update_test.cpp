/*
 * Places entities in known states, runs update_entities for a set number of steps and reads the
 * outcome straight from the entities pool. Expected values are worked out from the change per
 * step, with a tolerance of one step where float rounding decides the last one. Icons are followed
 * through the death of their parent, since kill_entity changes their state and later steps fade
 * them out.
 */
#include <cmath>

#include "sim/drops.h"
#include "sim/update.h"
#include "support/city_fixture.h"

namespace {

class UpdateLoop : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The wobble test needs a known starting phase: its first step expects sin(1.0) * 10.
        wobble_clock = 1.0f;
    }

    // Steps until the slot is freed; -1 if it outlives the limit.
    static int steps_until_killed(int32_t slot, int limit) {
        for (int step = 1; step <= limit; ++step) {
            update_entities();
            if (!entities[slot].active) return step;
        }
        return -1;
    }
};

TEST_F(UpdateLoop, FadingStatesAreKilledOnTheirLastStep) {
    struct Case {
        const char *name;
        int32_t kind, state;
        int steps;
    };
    const Case cases[] = {
        {"flung body", KIND_REMAINS, STATE_FLUNG, 101},
        {"rock debris", KIND_REMAINS, STATE_DEBRIS, 201},
        {"orphaned icon", KIND_EFFECT, STATE_ORPHANED, 20},
        {"recalled drop", KIND_DROP, STATE_RECALLED, 101},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t slot = place_entity(c.kind, c.state, 500.0f, 500.0f);
        entities[slot].vz = 5.5f;
        // The limit lies well above the longest case, 201 steps, so a result of -1 means the slot
        // was not freed at all.
        EXPECT_EQ(steps_until_killed(slot, 300), c.steps);
    }
}

TEST_F(UpdateLoop, FlungBodyFliesABallisticArcAndKeepsFalling) {
    const int32_t slot = place_entity(KIND_REMAINS, STATE_FLUNG, 500.0f, 500.0f);
    Entity &e = entities[slot];
    e.vx = 1.5f;
    e.vz = 5.5f;
    e.spin = 2.0f;
    float top = 0.0f;
    int top_step = 0;
    // Stops one step before a flung body is freed on step 101, so e still refers to the live body.
    for (int step = 1; step <= 100; ++step) {
        update_entities();
        if (e.z > top) {
            top = e.z;
            top_step = step;
        }
    }
    // Height grows by the speed before 0.1 is taken off it, so step k adds 5.5 - 0.1 * (k - 1).
    // That is 0.1 on step 55 and about 0 on step 56, where rounding decides whether z still rises.
    EXPECT_NEAR(top_step, 55, 1);
    EXPECT_NEAR(e.z, 5.5f * 100 - 0.1f * 100 * 99 / 2, 0.05f);
    EXPECT_FLOAT_EQ(e.x, 500.0f + 150.0f);
    EXPECT_FLOAT_EQ(e.y, 500.0f);
    EXPECT_NEAR(e.rotation, 400.0f, 0.01f) << "the common spin and the flight's spin, twice 2 per step";
}

TEST_F(UpdateLoop, WobbleRunsDownToZeroAndResetsTheRotation) {
    const int32_t slot = place_entity(KIND_PERSON, STATE_IDLE, 0, 0);
    entities[slot].wobble = 10.0f;
    update_entities();
    EXPECT_FLOAT_EQ(entities[slot].rotation, std::sin(1.0f) * 10.0f) << "the wobble before this step's decrease";
    EXPECT_FLOAT_EQ(entities[slot].wobble, 9.9f);
    // The test moves the clock itself, so the next steps take their sine at 9, 17 and so on. A
    // wobble of 10 that loses 0.1 a step lasts about 100 steps, and the first has already run.
    wobble_clock += 8.0f;
    int wobbling = 1;
    while (entities[slot].wobble > 0.0f && wobbling < 200) {
        update_entities();
        wobble_clock += 8.0f;
        ++wobbling;
        // The step that brings the wobble to zero also resets the rotation, so it is left out
        // here.
        if (entities[slot].wobble > 0.0f) EXPECT_NE(entities[slot].rotation, 0.0f);
    }
    EXPECT_NEAR(wobbling, 100, 1);
    EXPECT_EQ(entities[slot].rotation, 0.0f);
    EXPECT_EQ(entities[slot].wobble, 0.0f);
}

TEST_F(UpdateLoop, ShakeTimerCountsDownAndNeverBelowZero) {
    // The third row runs ten steps past zero and the last one starts below it; both must end at
    // exactly 0.
    const struct {
        int32_t start;
        int steps;
        int32_t after;
    } cases[] = {{60, 59, 1}, {60, 60, 0}, {60, 70, 0}, {-5, 1, 0}};
    for (const auto &c : cases) {
        const int32_t slot = place_entity(KIND_PUMPKIN, STATE_IDLE, 0, 0);
        entities[slot].shake_timer = c.start;
        for (int i = 0; i < c.steps; ++i) update_entities();
        EXPECT_EQ(entities[slot].shake_timer, c.after) << c.start << " after " << c.steps;
        kill_entity(slot);
    }
}

TEST_F(UpdateLoop, StateAboveNinetyNineOnlyGetsTheCommonPart) {
    const int32_t slot = place_entity(KIND_PERSON, 120, 100.0f, 100.0f);
    entities[slot].vx = 3.0f;
    entities[slot].spin = 1.5f;
    entities[slot].alpha = 0.5f;
    for (int i = 0; i < 4; ++i) update_entities();
    // x must hold although vx is 3; only the spin is applied, 4 * 1.5 = 6.
    EXPECT_EQ(entities[slot].x, 100.0f);
    EXPECT_EQ(entities[slot].alpha, 0.5f);
    EXPECT_FLOAT_EQ(entities[slot].rotation, 6.0f);
}

TEST_F(UpdateLoop, SmileRocksTwoDegreesEitherWay) {
    const int32_t smile = place_entity(KIND_PUMPKIN, STATE_SMILE, 0, 0);
    float low = 0.0f, high = 0.0f;
    for (int step = 1; step <= 360; ++step) {
        update_entities();
        low = std::fmin(low, entities[smile].rotation);
        high = std::fmax(high, entities[smile].rotation);
        if (step == 90) EXPECT_FLOAT_EQ(entities[smile].rotation, 2.0f);
    }
    EXPECT_FLOAT_EQ(high, 2.0f);
    EXPECT_FLOAT_EQ(low, -2.0f);
    EXPECT_TRUE(entities[smile].active);
}

TEST_F(UpdateLoop, AttachedIconRidesOnItsParentAndFadesOutWhenOrphaned) {
    const int32_t person = place_entity(KIND_PERSON, STATE_IDLE, 300.0f, 400.0f);
    attach_emote(person, EMOTE_MEOW);
    const int32_t icon = first_attached(person);
    ASSERT_NE(icon, -1);
    update_entities();
    EXPECT_EQ(entities[icon].x, 300.0f);
    // One pixel further down gives the icon a higher draw key than its parent, so it sorts after
    // it.
    EXPECT_EQ(entities[icon].y, 401.0f);

    kill_entity(static_cast<uint32_t>(person));
    EXPECT_EQ(entities[icon].state, STATE_ORPHANED);
    // The icon still follows the dead parent's slot here, and this is already the first of its 20
    // fading steps.
    update_entities();
    EXPECT_EQ(entities[icon].x, 0.0f) << "a killed parent sits at (0, 0)";
    EXPECT_EQ(entities[icon].y, 1.0f);
    EXPECT_EQ(steps_until_killed(icon, 100), 19) << "20 steps in all from full opacity";
}

TEST_F(UpdateLoop, ParentOutsideThePoolIsNotRead) {
    const int32_t icon = place_entity(KIND_EFFECT, STATE_IDLE, 40.0f, 50.0f);
    // ENTITY_COUNT is the first index past the pool. With such a parent the icon must keep its own
    // position.
    for (int32_t parent : {ENTITY_COUNT, 100000, -7}) {
        attach_entity(icon, parent);
        update_entities();
        EXPECT_EQ(entities[icon].x, 40.0f);
        EXPECT_EQ(entities[icon].y, 50.0f);
    }
}

}  // namespace
