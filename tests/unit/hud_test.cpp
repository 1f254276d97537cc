#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "draw/hud.h"
#include "player/actions.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "support/random_draws.h"

namespace {

struct GaugeCase {
    float cooldown;
    float height;
};

class GaugeFill : public ::testing::TestWithParam<GaugeCase> {};

// Cooldowns fall by 4 per tick from 600: 75 ticks leave 300.
TEST_P(GaugeFill, RisesFromEmptyWhenUsedToFullWhenReady) {
    EXPECT_FLOAT_EQ(gauge_fill_height(GetParam().cooldown), GetParam().height);
}

INSTANTIATE_TEST_SUITE_P(Cooldowns, GaugeFill,
                         ::testing::Values(GaugeCase{600, 0}, GaugeCase{300, 56}, GaugeCase{150, 84},
                                           GaugeCase{0, 112}));

// A just-used action at the game's rate of 4 per tick.
TEST(GaugeFillOverTime, EmptyWhenUsedHalfAfter75TicksFullAfter150) {
    game.action_cooldown[1] = 600.0f;
    game.action_cooldown_rate[1] = 4.0f;
    EXPECT_FLOAT_EQ(gauge_fill_height(game.action_cooldown[1]), 0.0f);
    for (int tick = 0; tick < 75; ++tick) tick_cooldowns();
    EXPECT_FLOAT_EQ(gauge_fill_height(game.action_cooldown[1]), 56.0f);
    for (int tick = 0; tick < 75; ++tick) tick_cooldowns();
    EXPECT_FLOAT_EQ(gauge_fill_height(game.action_cooldown[1]), 112.0f);
    for (int tick = 0; tick < 10; ++tick) tick_cooldowns();
    EXPECT_FLOAT_EQ(gauge_fill_height(game.action_cooldown[1]), 112.0f) << "a ready gauge stays full";
}

struct CountCase {
    int32_t count;
    const char *text;
};

class PeopleCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(PeopleCount, ShowsAtLeastFiveDigits) {
    EXPECT_STREQ(people_count_text(GetParam().count).text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, PeopleCount,
                         ::testing::Values(CountCase{7, "00007"}, CountCase{0, "00000"}, CountCase{123456, "123456"},
                                           CountCase{INT_MIN, "-2147483648"}));

class MeterShimmerTest : public ::testing::Test {
protected:
    void SetUp() override { seed_rng_with(21); }
};

TEST_F(MeterShimmerTest, MoreThanTenSegmentsAreShownAsTenAndStayTen) {
    game.meter_segments = 12;
    EXPECT_EQ(clamp_meter_segments(), 10);
    EXPECT_EQ(game.meter_segments, 10);
    EXPECT_EQ(clamp_meter_segments(), 10);
    game.meter_segments = 7;
    EXPECT_EQ(clamp_meter_segments(), 7);
}

TEST_F(MeterShimmerTest, AnEmptyMeterDrawsNoRandomNumbers) {
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(0); }), 0);
}

TEST_F(MeterShimmerTest, TwoDrawsPerLitSegment) {
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(1); }), 2);
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(10); }), 20);
}

TEST_F(MeterShimmerTest, DrawsLeftThenRightInnermostFirstWithABrighterRightFront) {
    const MeterShimmer shimmer = shimmer_lit_meter(3);
    seed_rng_with(21);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shimmer.left[i], random_below(50) / 100.0f + 0.5f) << "left " << i;
        const float right = i == 2 ? random_below(20) / 100.0f + 0.8f : random_below(50) / 100.0f + 0.5f;
        EXPECT_FLOAT_EQ(shimmer.right[i], right) << "right " << i;
    }
    EXPECT_EQ(shimmer.left[3], 0.0f);
}

TEST_F(MeterShimmerTest, OpacitiesStayInTheirRanges) {
    for (int frame = 0; frame < 500; ++frame) {
        const MeterShimmer one = shimmer_lit_meter(1);
        ASSERT_GE(one.left[0], 0.5f);
        ASSERT_LE(one.left[0], 0.99f + 1e-6f);
        ASSERT_GE(one.right[0], 0.8f);
        ASSERT_LE(one.right[0], 0.99f + 1e-6f);
    }
}

}  // namespace
