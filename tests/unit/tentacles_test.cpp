/*
 * Checks how a tentacle is initialised, built into a chain of discs, advanced and drawn. The
 * fixture makes a slimmed-down tentacle, which the tests build directly or copy into the global
 * tentacle_list; there update_tentacles moves the phases and lay_due_discs fills in the circles.
 * Because the discs are laid late, a test has to call lay_due_discs after updating and before
 * reading them. A plain sine-by-sine construction is the reference for bit-exact comparison, and
 * recording drawers capture the order of drawing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "draw/tentacles.h"

namespace {

struct DrawnDisc {
    float x, y, radius, alpha;
    Color colour;
    int pass;
};

// The drawers receive no context argument, so both recorders append to this shared list; SetUp
// empties it before each test.
std::vector<DrawnDisc> drawn;

void record_outline(float x, float y, float r, float a, Color c) { drawn.push_back({x, y, r, a, c, 0}); }
void record_body(float x, float y, float r, float a, Color c) { drawn.push_back({x, y, r, a, c, 1}); }

// A tentacle made the way the pumpkin's are, outside any stage.
class Tentacles : public ::testing::Test {
protected:
    Tentacle t{};

    void SetUp() override {
        drawn.clear();
        // Has to run before the assignments below, because it sets fields such as length and
        // circle_count itself and the factors scale what it chose: a root radius of 30 becomes 30
        // x 0.35 = 10.5, the value expected of the first disc.
        init_tentacle(&t, 500.0f, 400.0f, 30.0f);
        t.circle_count = 96;
        t.length = 150.0f;
        t.root_radius *= 0.35f;
        t.tip_radius *= 0.25f;
        t.phase_b_step *= 0.25f;
        t.wave_amp *= 0.25f;
        t.outline_width = 3.0f;
        t.outline_colour = {68, 56, 49, 255};
    }
};

TEST_F(Tentacles, ConstructorValues) {
    Tentacle fresh{};
    // Dirties one disc first, so that the zero radius expected below shows that init_tentacle
    // clears leftovers.
    fresh.circles[7] = {1, 2, 3};
    ASSERT_EQ(init_tentacle(&fresh, 1, 2, 45), 1);
    EXPECT_FLOAT_EQ(fresh.root_x, 1.0f);
    EXPECT_FLOAT_EQ(fresh.heading, 45.0f);
    EXPECT_GE(fresh.length, 250.0f);
    EXPECT_LE(fresh.length, 450.0f);
    EXPECT_LE(fresh.phase_a_speed, 6.5f);
    EXPECT_EQ(fresh.circle_count, 64);
    EXPECT_EQ(fresh.outline_on, 1);
    EXPECT_EQ(fresh.ready, 0);
    EXPECT_EQ(fresh.body_drawer, nullptr);
    EXPECT_FLOAT_EQ(fresh.circles[7].r, 0.0f);
    EXPECT_EQ(init_tentacle(nullptr, 1, 2, 3), 0);
}

TEST_F(Tentacles, PumpkinTentacleHasExactly96DiscsFromRootToTip) {
    for (float phase : {0.0f, 77.0f, 200.0f, 333.0f}) {
        SCOPED_TRACE(phase);
        t.phase_a = phase;
        t.phase_b = 360.0f - phase;
        // Clearing the slot after the last disc makes a surplus disc visible as a nonzero radius.
        // With 256 segments and 96 discs the spacing is about 2.67, so disc 95 falls near segment
        // 254, and a 97th would need segment 256, one past the end.
        t.circles[96] = {};
        build_tentacle(&t);
        EXPECT_EQ(t.ready, 1);
        EXPECT_NE(t.circles[95].r, 0.0f);
        EXPECT_EQ(t.circles[96].r, 0.0f) << "a 97th disc";
        // The first disc lies one segment from the root along the heading.
        const float seg = t.length / 256.0f;
        const float h = t.heading * static_cast<float>(M_PI) / 180.0f;
        EXPECT_NEAR(t.circles[0].x, t.root_x + seg * std::sin(h), 1e-3);
        EXPECT_NEAR(t.circles[0].y, t.root_y - seg * std::cos(h), 1e-3);
        EXPECT_FLOAT_EQ(t.circles[0].r, 10.5f);
        EXPECT_NEAR(t.circles[95].r, 2.5f, 0.1f);
        for (int j = 1; j < 96; ++j) ASSERT_LT(t.circles[j].r, t.circles[j - 1].r) << j;
    }
}

TEST_F(Tentacles, GrowsAlongItsHeadingAndCurlsClockwise) {
    struct Case {
        float heading;
        float dx, dy;   // main direction of growth
    };
    const Case cases[] = {{0.0f, 0, -1}, {90.0f, 1, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        t.heading = c.heading;
        // Fixed phases: the constructor's random ones would make the snaking,
        // and so the sideways bound, depend on what ran before.
        t.phase_a = 0.0f;
        t.phase_b = 0.0f;
        build_tentacle(&t);
        const TentacleCircle &mid = t.circles[40];
        // Projects the offset onto the growth direction and onto its right-hand normal (-dy, dx).
        // For heading 0 the direction is (0, -1), up the screen, and the normal is (1, 0), so a
        // positive sideways value means right of the heading.
        const float along = (mid.x - t.root_x) * c.dx + (mid.y - t.root_y) * c.dy;
        const float across = (mid.x - t.root_x) * -c.dy + (mid.y - t.root_y) * c.dx;
        EXPECT_GT(along, 50.0f);
        EXPECT_LT(std::fabs(across), 10.0f);
        // The tip bends to the right of the heading (clockwise on screen).
        const TentacleCircle &tip = t.circles[95];
        const TentacleCircle &before = t.circles[60];
        const float tip_across = (tip.x - before.x) * -c.dy + (tip.y - before.y) * c.dx;
        EXPECT_GT(tip_across, 5.0f);
    }
}

TEST_F(Tentacles, ShapeHoldsWithoutPhaseSpeed) {
    t.phase_a_speed = 0.0f;
    t.phase_b_speed = 0.0f;
    tentacle_list[0] = allocate_tentacle();
    *tentacle_list[0] = t;
    update_tentacles();
    lay_due_discs(tentacle_list[0]);
    const TentacleCircle before = tentacle_list[0]->circles[80];
    update_tentacles();
    lay_due_discs(tentacle_list[0]);
    EXPECT_FLOAT_EQ(tentacle_list[0]->circles[80].x, before.x);
    EXPECT_FLOAT_EQ(tentacle_list[0]->circles[80].y, before.y);
}

TEST_F(Tentacles, UpdateRestoresTheBodyColourAndMovesThePhases) {
    t.phase_a_speed = 2.5f;
    t.phase_b_speed = 1.0f;
    tentacle_list[3] = allocate_tentacle();
    *tentacle_list[3] = t;
    tentacle_list[3]->body_colour = {1, 2, 3, 4};
    // The fixture's tentacle has not been built, so this disc is still zero; a different x later
    // shows that lay_due_discs filled the live copy.
    const TentacleCircle before = t.circles[80];
    update_tentacles();
    lay_due_discs(tentacle_list[3]);
    const Tentacle &live = *tentacle_list[3];
    EXPECT_EQ(live.body_colour.r, 127);
    EXPECT_EQ(live.body_colour.g, 106);
    EXPECT_EQ(live.body_colour.b, 79);
    EXPECT_EQ(live.body_colour.a, 255);
    EXPECT_FLOAT_EQ(live.phase_a, t.phase_a + 2.5f);
    EXPECT_FLOAT_EQ(live.phase_b, t.phase_b + 1.0f);
    EXPECT_EQ(live.ready, 1);
    EXPECT_NE(live.circles[80].x, before.x);
}

// The curve as it was built on every step, sine by sine: the reference the
// discs laid at draw time must match bit for bit.
void reference_build(Tentacle *t) {
    // The sines are taken in double and narrowed to float where they are used; a bit-exact match
    // depends on rounding at the same places.
    auto sin_deg = [](float d) { return std::sin(static_cast<double>(d) * (M_PI / 180.0)); };
    auto cos_deg = [](float d) { return std::cos(static_cast<double>(d) * (M_PI / 180.0)); };
    const float seg = t->length / 256.0f;
    const float spacing = 256.0f / static_cast<float>(t->circle_count);
    float h = t->heading, a = t->phase_a, b = t->phase_b;
    float px = t->root_x, py = t->root_y;
    // Starting with a full spacing makes the first segment lay a disc.
    float acc = spacing;
    int32_t j = 0;
    // The wave's offset at the first segment, taken back out of each disc. At i = 0 the loop adds
    // the same amount, since a still equals phase_a and h the heading, so the first disc sits one
    // segment along the heading from the root whatever the phase.
    const float anchor = t->wave_amp * static_cast<float>(sin_deg(t->phase_a));
    const float ox = anchor * static_cast<float>(sin_deg(h + 90.0f));
    const float oy = anchor * static_cast<float>(cos_deg(h + 90.0f));
    for (int32_t i = 0; i < 256; ++i) {
        px += seg * static_cast<float>(sin_deg(h));
        py += seg * static_cast<float>(-cos_deg(h));
        const float w = t->wave_amp * static_cast<float>(sin_deg(a));
        px += w * static_cast<float>(sin_deg(h + 90.0f));
        py += w * static_cast<float>(-cos_deg(h + 90.0f));
        const float along = static_cast<float>(i) / 255.0f;
        if (acc >= spacing && j < TENTACLE_MAX_CIRCLES) {
            t->circles[j] = {px - ox, py + oy, t->root_radius + (t->tip_radius - t->root_radius) * along};
            ++j;
            acc -= spacing;
        }
        acc += 1.0f;
        const float pct = along * 100.0f;
        a = a + 3.0f * static_cast<float>(sin_deg(b)) + 1.0f;
        b = b + t->phase_b_step;
        // The turn comes after the disc is laid, so it takes effect from the next segment; both
        // ends of the percent range count.
        if (t->bend_from <= pct && pct <= t->bend_to) h += t->bend_step;
    }
}

// Steps in bursts of 1 to 150, as frames after stalls of any length run
// them, drawing after each burst: what is drawn must be the curve of the
// last step exactly as rebuilding it on every step left it.
TEST_F(Tentacles, DiscsLaidAtDrawTimeMatchTheCurveRebuiltEveryStep) {
    // Keeps the constructor's 64 discs, so the match is tested at a spacing of 4 as well as at 256
    // / 96.
    Tentacle plain{};
    init_tentacle(&plain, -40.0f, 900.0f, 301.0f);
    for (const Tentacle &start : {t, plain}) {
        tentacle_list[0] = allocate_tentacle();
        *tentacle_list[0] = start;
        Tentacle reference = start;
        int32_t burst = 1;
        for (int32_t frame = 0; frame < 60; ++frame) {
            for (int32_t i = 0; i < burst; ++i) {
                update_tentacles();
                reference_build(&reference);
                // The phases advance after the build, so after n steps the discs show the phases
                // as they were after n - 1 advances. Adding the speed one step at a time matters
                // too, as multiplying it by n could round differently.
                reference.phase_a += reference.phase_a_speed;
                reference.phase_b += reference.phase_b_speed;
            }
            lay_due_discs(tentacle_list[0]);
            // Compares the whole array byte by byte, unused slots included; both tentacles were
            // copied from the same start, so those agree.
            ASSERT_EQ(std::memcmp(tentacle_list[0]->circles, reference.circles, sizeof reference.circles), 0)
                << "frame " << frame << " after " << burst << " steps";
            // Gives bursts of 1, 38, 75, 112, 149, 186, 73 and so on, mixing short and long runs
            // of undrawn steps.
            burst = burst % 150 + 37;
        }
        free_tentacles();
    }
}

TEST_F(Tentacles, DrawsTheOutlineThenTheBody) {
    t.outline_drawer = record_outline;
    t.body_drawer = record_body;
    t.sucker_drawer = draw_nothing_disc;
    t.body_colour = {127, 106, 79, 255};
    t.alpha = 0.5f;
    build_tentacle(&t);
    draw_tentacle(&t);
    // Two passes of 96 discs; stopping here on a wrong count keeps the indexing below within the
    // list.
    ASSERT_EQ(drawn.size(), 192u);
    for (int j = 0; j < 96; ++j) {
        const DrawnDisc &outline = drawn[j];
        const DrawnDisc &body = drawn[96 + j];
        ASSERT_EQ(outline.pass, 0);
        ASSERT_EQ(body.pass, 1);
        EXPECT_FLOAT_EQ(outline.x, t.circles[j].x);
        EXPECT_FLOAT_EQ(outline.radius, t.circles[j].r + 3.0f);
        EXPECT_EQ(outline.colour.r, 68);
        EXPECT_FLOAT_EQ(body.radius, t.circles[j].r);
        EXPECT_EQ(body.colour.r, 127);
        EXPECT_FLOAT_EQ(body.alpha, 0.5f);
    }
    drawn.clear();
    t.outline_on = 0;
    draw_tentacle(&t);
    EXPECT_EQ(drawn.size(), 96u);
}

TEST_F(Tentacles, FreeingReleasesEveryRecord) {
    const int32_t before = live_tentacle_records();
    tentacle_list[0] = allocate_tentacle();
    tentacle_list[15] = allocate_tentacle();
    EXPECT_EQ(live_tentacle_records(), before + 2);
    free_tentacles();
    EXPECT_EQ(live_tentacle_records(), before);
    for (Tentacle *entry : tentacle_list) EXPECT_EQ(entry, nullptr);
    update_tentacles();   // empty entries are skipped
}

}  // namespace
