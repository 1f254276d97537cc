/*
 * Holds the random source to fixed reference numbers and checks the small arithmetic, heading and
 * counting helpers at their edges. The random tests set the shared rng_state, by seeding or by
 * hand, before they draw, since each draw depends on those before it. The last test works on the
 * shared entity pool and clears it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sim/entity.h"
#include "sim/rng.h"
#include "support/pool.h"

namespace {

// Reference values computed with an independent implementation of SplitMix64
// seeding and xoshiro256+ (arbitrary-precision integers, float32 rounding).
TEST(RandomSource, SeedingExpandsWithSplitMix64) {
    // Even seed 0 must give words that are not all zero, because xoshiro stays at zero for good
    // from an all-zero state.
    seed_rng_with(0);
    EXPECT_EQ(rng_state.s[0], 0xe220a8397b1dcdafull);
    EXPECT_EQ(rng_state.s[1], 0xa706dd2f4d197e6full);
    EXPECT_EQ(rng_state.s[2], 0x238275bc38fcbe91ull);
    EXPECT_EQ(rng_state.s[3], 0x2130748aaac80268ull);
}

TEST(RandomSource, DrawsMatchTheReferenceSequence) {
    seed_rng_with(12345);
    EXPECT_EQ(rng_state.s[0], 0x22118258a9d111a0ull);
    // The draws must come in this order; one draw more or fewer inside random_below would shift
    // the values after it.
    for (int expected : {302, 939, 519, 573, 876, 907, 285, 533}) EXPECT_EQ(random_below(1000), expected);
    seed_rng_with(0);
    for (int expected : {13585, 604527, 800389, 577051, 104499, 45911}) EXPECT_EQ(random_below(1 << 20), expected);
}

TEST(RandomSource, StaysInRange) {
    seed_rng_with(7);
    bool saw[2] = {false, false};
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(random_below(1), 0);
        const int v = random_below(2);
        // An assert, not an expect, because v is used as an index into saw on the next line.
        ASSERT_TRUE(v == 0 || v == 1);
        saw[v] = true;
        const int big = random_below(160000);
        ASSERT_GE(big, 0);
        ASSERT_LT(big, 160000);
    }
    EXPECT_TRUE(saw[0] && saw[1]);
    // A bound of 0 has no valid result, so the answer is defined as 0.
    EXPECT_EQ(random_below(0), 0);
}

TEST(RandomSource, RoundingUpToNIsClampedToNMinusOne) {
    // s0 + s3 = 2^64 - 1 scales to just below n in double but rounds to n in float.
    rng_state.s[0] = ~0ull;
    // The generator's output is s0 + s3, so a zero s3 leaves the sum at the largest 64-bit value.
    rng_state.s[1] = rng_state.s[2] = rng_state.s[3] = 0;
    EXPECT_EQ(random_below(1000), 999);
}

TEST(Helpers, RemapIsLinearAndUnclamped) {
    // Halfway through 0 to 1000 gives halfway from 0.5 to 0.1. An input of 2000 lies at twice the
    // span, so the result runs on to 0.5 - 2 * 0.4 = -0.3.
    EXPECT_FLOAT_EQ(remap(500, 0, 1000, 0.5f, 0.1f), 0.3f);
    EXPECT_FLOAT_EQ(remap(2000, 0, 1000, 0.5f, 0.1f), -0.3f);
    EXPECT_FLOAT_EQ(remap(300, 0, 600, 112, 0), 56);
}

struct EaseCase {
    float t, t0, t1, from, to, k, expected;
};

// Before t0 the result stays at from, and after t1 at to. Where t0 equals t1 the result is 0,
// neither 7 nor 9, so that check has to come before the one for t below t0.
TEST(Helpers, EaseOutBack) {
    const EaseCase cases[] = {
        {0, 0, 20, 1, 4, 2, 1},   {20, 0, 20, 1, 4, 2, 4}, {35, 0, 20, 1, 4, 2, 4},
        {-5, 0, 20, 1, 4, 2, 1},  {3, 5, 5, 7, 9, 2, 0},
    };
    for (const EaseCase &c : cases) {
        EXPECT_FLOAT_EQ(ease_out_back(c.t, c.t0, c.t1, c.from, c.to, c.k), c.expected) << "t = " << c.t;
    }
    // Peak of the overshoot at u = 5/9.
    const float peak = ease_out_back(100.0f / 9.0f, 0, 20, 1, 4, 2);
    // With k = 2 and v = u - 1 = -4/9 the curve is 1 + 3v^3 + 2v^2 = 1.1317, which is scaled by
    // the span of 3 and added to 1, about 4.395.
    EXPECT_NEAR(peak, 1 + 1.1317f * 3, 0.01f);
}

TEST(Helpers, IntDistanceTruncates) {
    EXPECT_EQ(int_distance(0, 0, 3, 4), 5);
    EXPECT_EQ(int_distance(0, 0, 1, 1), 1);
    EXPECT_EQ(int_distance(10, 10, 10, 10), 0);
    EXPECT_EQ(int_distance(0, 0, 149, 0), 149);
}

// Headings are 0 for smaller y, 1 for larger y, 2 for smaller x and 3 for larger x. On a diagonal
// the vertical heading wins when both offsets have the same sign and the horizontal one when they
// differ. Equal points give 3.
TEST(Helpers, DirectionTo) {
    struct Case {
        int bx, by, heading;
    } cases[] = {{10, 0, 3}, {0, -10, 0}, {-10, 0, 2}, {0, 10, 1}, {10, 10, 1}, {0, 0, 3}, {-10, -10, 0}, {-10, 10, 2}, {10, -10, 3}};
    for (const Case &c : cases) EXPECT_EQ(direction_to(0, 0, c.bx, c.by), c.heading) << c.bx << "," << c.by;
}

TEST(Helpers, ReverseHeading) {
    EXPECT_EQ(reverse_heading(0), 1);
    EXPECT_EQ(reverse_heading(1), 0);
    EXPECT_EQ(reverse_heading(2), 3);
    EXPECT_EQ(reverse_heading(3), 2);
}

TEST(Helpers, CountsSkipSlotZeroButNearCountsIt) {
    clear_pool();
    fill_pool();
    clear_pool();
    const int32_t centre = spawn_entity(100, 100, 0, 0, 0, 0, 0);
    entities[centre].kind = KIND_PERSON;
    const int32_t near = spawn_entity(100, 300, 0, 0, 0, 0, 0);   // exactly 200 away
    entities[near].kind = KIND_PERSON;
    const int32_t far = spawn_entity(100, 301, 0, 0, 0, 0, 0);
    entities[far].kind = KIND_PERSON;
    // Slot 0 gets a copy of a person and is then moved to 50 from the centre, well inside the
    // radius, so only the slot rule decides whether it is counted.
    entities[0] = entities[near];
    move_entity(entities[0], entities[0].x, 150);
    EXPECT_EQ(count_kind(KIND_PERSON), 3);
    EXPECT_EQ(count_kind_near(centre, 200, KIND_PERSON), 2) << "slot 0 and the one at 200, not itself";
    EXPECT_FLOAT_EQ(entity_distance(centre, near), 200.0f);
}

}  // namespace
