/*
 * Checks the numbers behind the on-screen display without drawing: gauge heights, the padded
 * people count, the meter's clamping and flicker, and whether the cards fade. The tests work on
 * the global game record, entity pool, camera and random source, so each sets what it depends on
 * first. The shimmer tests predict opacities by seeding the source again with the same number and
 * repeating the draws in the same order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "draw/hud.h"
#include "draw/world_draw.h"
#include "player/actions.h"
#include "sim/game_record.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "support/pool.h"
#include "support/random_draws.h"

namespace {

// The height falls linearly with the cooldown, 112 * (1 - cooldown / 600): a cooldown of 150 gives
// 112 * 0.75 = 84.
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
    // The cooldown has reached 0 by now. Were it to run on unchecked, ten more ticks would make it
    // -40 and the gauge about 119.5 high.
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

// Padding only ever adds digits: 123456 keeps all six. INT_MIN is the longest text an int32_t can
// give, 11 characters and the terminator.
INSTANTIATE_TEST_SUITE_P(Counts, PeopleCount,
                         ::testing::Values(CountCase{7, "00007"}, CountCase{0, "00000"}, CountCase{123456, "123456"},
                                           CountCase{INT_MIN, "-2147483648"}));

class MeterShimmerTest : public ::testing::Test {
protected:
    // A fixed seed makes the draws repeatable, and lets a test seed again with 21 to replay them.
    void SetUp() override { seed_rng_with(21); }
};

// The clamp writes its result back into the game record, so 12 becomes 10 there too and a second
// call changes nothing.
TEST_F(MeterShimmerTest, MoreThanTenSegmentsAreShownAsTenAndStayTen) {
    game.meter_segments = 12;
    EXPECT_EQ(clamp_meter_segments(), 10);
    EXPECT_EQ(game.meter_segments, 10);
    EXPECT_EQ(clamp_meter_segments(), 10);
    game.meter_segments = 7;
    EXPECT_EQ(clamp_meter_segments(), 7);
}

// The source is shared, so a draw made for an unlit meter would shift every number drawn after it.
TEST_F(MeterShimmerTest, AnEmptyMeterDrawsNoRandomNumbers) {
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(0); }), 0);
}

TEST_F(MeterShimmerTest, TwoDrawsPerLitSegment) {
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(1); }), 2);
    EXPECT_EQ(random_draws_made([] { shimmer_lit_meter(10); }), 20);
}

TEST_F(MeterShimmerTest, DrawsLeftThenRightInnermostFirstWithABrighterRightFront) {
    const MeterShimmer shimmer = shimmer_lit_meter(3);
    // Rewinds the source to where shimmer_lit_meter started, so the loop below draws the very
    // numbers it used. Changing the order of draws there breaks this test even if the ranges stay
    // right.
    seed_rng_with(21);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(shimmer.left[i], random_below(50) / 100.0f + 0.5f) << "left " << i;
        // With three segments lit, index 2 is the outermost. On the right it is drawn from 0.80 to
        // 0.99, the others from 0.50 to 0.99.
        const float right = i == 2 ? random_below(20) / 100.0f + 0.8f : random_below(50) / 100.0f + 0.5f;
        EXPECT_FLOAT_EQ(shimmer.right[i], right) << "right " << i;
    }
    // Segments past the lit ones keep opacity 0.
    EXPECT_EQ(shimmer.left[3], 0.0f);
}

TEST_F(MeterShimmerTest, OpacitiesStayInTheirRanges) {
    for (int frame = 0; frame < 500; ++frame) {
        // A single lit segment is innermost and front at once, so its right side must already use
        // the brighter range.
        const MeterShimmer one = shimmer_lit_meter(1);
        ASSERT_GE(one.left[0], 0.5f);
        ASSERT_LE(one.left[0], 0.99f + 1e-6f);
        ASSERT_GE(one.right[0], 0.8f);
        ASSERT_LE(one.right[0], 0.99f + 1e-6f);
    }
}

// The gauge cards fade for what the player steers under them, and only for that.
struct UnderCardsCase {
    // Becomes the end of the test's name, where GoogleTest takes only letters, digits and
    // underscores, and no name twice.
    const char *name;
    Camera2D view;
    Vector2 cat;
    int32_t (*spawn)(float x, float y);   // something else on the map, or nullptr
    Vector2 other;
    bool faded;
};

// Matches the float signature of UnderCardsCase::spawn; spawn_bomb fits it without a wrapper.
int32_t attractor_at(float x, float y) { return spawn_attractor(static_cast<int32_t>(x), static_cast<int32_t>(y)); }
int32_t person_at(float x, float y) { return spawn_person(1, x, y, 0); }

// With this camera a world point is drawn at the same point of the screen.
constexpr Camera2D SCREEN_AS_WORLD = {{512, 512}, {512, 512}, 0.0f, 1.0f};
// Zoomed out on the far corner of a big map: (300, 1900) is drawn at (150, 950).
constexpr Camera2D ZOOMED_OUT = {{512, 512}, {1024, 1024}, 0.0f, 0.5f};

class CardsFade : public ::testing::TestWithParam<UnderCardsCase> {};

TEST_P(CardsFade, WhileTheCatOrOneOfItsDropsIsUnderThem) {
    const UnderCardsCase &c = GetParam();
    // Leftovers from an earlier case could themselves lie under the cards and fade them.
    clear_pool();
    camera = c.view;
    player_slot = spawn_cat(static_cast<int32_t>(c.cat.x), static_cast<int32_t>(c.cat.y), 0);
    if (c.spawn) c.spawn(c.other.x, c.other.y);
    EXPECT_EQ(cards_hide_cat_or_drop(), c.faded);
}

// The zoomed-out pair shows that the test is made on screen positions: (1300, 1900) is drawn at
// (650, 950), to the right of the cards. The walker stands exactly where the attractor does, yet
// leaves the cards as they are.
INSTANTIATE_TEST_SUITE_P(
    Hud, CardsFade,
    ::testing::Values(UnderCardsCase{"cat_on_the_cards", SCREEN_AS_WORLD, {150, 1000}, nullptr, {}, true},
                      UnderCardsCase{"cat_under_the_people_count", SCREEN_AS_WORLD, {700, 1000}, nullptr, {}, false},
                      UnderCardsCase{"cat_just_above_the_cards", SCREEN_AS_WORLD, {150, 800}, nullptr, {}, false},
                      UnderCardsCase{"attractor_on_the_cards", SCREEN_AS_WORLD, {600, 500}, attractor_at, {200, 990},
                                     true},
                      UnderCardsCase{"bomb_on_the_cards", SCREEN_AS_WORLD, {600, 500}, spawn_bomb, {300, 980}, true},
                      UnderCardsCase{"walker_on_the_cards", SCREEN_AS_WORLD, {600, 500}, person_at, {200, 990}, false},
                      UnderCardsCase{"zoomed_out_cat_on_the_cards", ZOOMED_OUT, {300, 1900}, nullptr, {}, true},
                      UnderCardsCase{"zoomed_out_cat_beside_them", ZOOMED_OUT, {1300, 1900}, nullptr, {}, false}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
