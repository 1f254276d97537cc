/*
 * Checks how sprite_geometry() turns an entity into source and destination rectangles, an origin,
 * a colour and an opacity, and how counter_colour() picks a colour from a number of people. Most
 * tests start from the plain entity built by sprite_at() and change only the fields they are
 * about. Shake and flicker take numbers from the game's own random generator, so the number and
 * order of those draws are tested along with the picture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/sprites.h"
#include "sim/entity.h"
#include "sim/rng.h"

namespace {

// At scale 4 the 16 x 20 frame covers 64 x 80. Fields not set here are zero, so there is no lift,
// mirroring, shake or flicker and no random draw.
Entity sprite_at(float x, float y) {
    Entity e{};
    e.x = x;
    e.y = y;
    e.frame_w = 16;
    e.frame_h = 20;
    e.scale = 4.0f;
    e.alpha = 1.0f;
    e.tint = WHITE;
    e.active = 1;
    e.visible = 1;
    return e;
}

// Takes the case name because a failure is reported at these shared lines, which do not tell which
// case was running.
void expect_rect(Rectangle got, Rectangle want, const std::string &what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.width, want.width) << what;
    EXPECT_FLOAT_EQ(got.height, want.height) << what;
}

TEST(SpriteGeometry, FrameSizeMirrorAndHeight) {
    struct Case {
        std::string name;
        void (*change)(Entity &);
        Rectangle source, dest;
        Vector2 origin;
    };
    // A cell starts at column x width and row x height: column 3, row 1 gives (48, 20). The origin
    // halves the frame before scaling, so a 15 x 9 frame at scale 2 gives 7 x 2 = 14 and 4 x 2 =
    // 8, while the destination height still uses the exact half: 200 - 9 = 191.
    const std::vector<Case> cases = {
        // The ground point is the bottom centre: 200 - 20 x 4 / 2.
        {"plain", [](Entity &e) { e.frame_col = 3; e.frame_row = 1; }, {48, 20, 16, 20}, {100, 160, 64, 80}, {32, 40}},
        {"mirrored: same cell, negative width", [](Entity &e) { e.frame_col = 3; e.flip_x = 1; },
         {48, 0, -16, 20}, {100, 160, 64, 80}, {32, 40}},
        {"lifted by z", [](Entity &e) { e.z = 30; }, {0, 0, 16, 20}, {100, 130, 64, 80}, {32, 40}},
        {"odd frame: the origin uses whole halves", [](Entity &e) { e.frame_w = 15; e.frame_h = 9; e.scale = 2; },
         {0, 0, 15, 9}, {100, 191, 30, 18}, {14, 8}},
        {"scale 1", [](Entity &e) { e.scale = 1; e.frame_col = 2; }, {32, 0, 16, 20}, {100, 190, 16, 20}, {8, 10}},
    };
    for (const Case &c : cases) {
        Entity e = sprite_at(100, 200);
        c.change(e);
        const SpriteGeometry g = sprite_geometry(e);
        expect_rect(g.source, c.source, c.name);
        expect_rect(g.dest, c.dest, c.name);
        EXPECT_FLOAT_EQ(g.origin.x, c.origin.x) << c.name;
        EXPECT_FLOAT_EQ(g.origin.y, c.origin.y) << c.name;
    }
}

TEST(SpriteGeometry, ColourIsTheTintFadedToAlpha) {
    Entity e = sprite_at(0, 0);
    e.tint = Color{10, 20, 30, 40};
    e.alpha = 0.5f;
    const Color c = sprite_geometry(e).colour;
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 30);
    // Alpha replaces the tint's own 40: 0.5 x 255 = 127.5, cut to 127.
    EXPECT_EQ(c.a, 127);
}

TEST(SpriteGeometry, ShakeThenFlickerDrawFromTheGameRandomSource) {
    struct Case {
        std::string name;
        int32_t shake_timer;
        uint8_t flicker;
    };
    const std::vector<Case> cases = {
        {"still", 0, 0},
        {"shaking", 5, 0},
        {"flickering", 0, 1},
        {"both", 5, 1},
    };
    for (const Case &c : cases) {
        // The reference: the same seed drawn by hand in the sprite's order.
        seed_rng_with(99);
        // -1 stands for no draw, because 0 is a valid roll. Swapping these two draws would give
        // each effect the other's number.
        const int32_t shake = c.shake_timer ? random_below(2) : -1;
        const int32_t flicker = c.flicker ? random_below(500) : -1;
        // The number that must follow the sprite's draws; one draw too many or too few would
        // change it.
        const int32_t next = random_below(1000000);

        Entity e = sprite_at(100, 200);
        e.shake_timer = c.shake_timer;
        e.flicker = c.flicker;
        e.alpha = 0.8f;
        seed_rng_with(99);
        const SpriteGeometry g = sprite_geometry(e);

        const float jitter = shake == -1 ? 0.0f : (shake == 1 ? 4.0f : -4.0f);
        EXPECT_FLOAT_EQ(g.dest.y, 160 + jitter) << c.name;
        // A roll of 0 leaves a quarter of the alpha, 0.8 x 0.25 = 0.2, and the top roll of 499
        // leaves 0.8 x 0.749.
        const float opacity = flicker == -1 ? 0.8f : 0.8f * (flicker / 1000.0f + 0.25f);
        EXPECT_FLOAT_EQ(g.opacity, opacity) << c.name;
        EXPECT_EQ(random_below(1000000), next) << c.name << ": no other draw was taken";
    }
}

TEST(SpriteGeometry, FlickerStaysBetweenAQuarterAndThreeQuartersOfAlpha) {
    seed_rng_with(3);
    Entity e = sprite_at(0, 0);
    e.flicker = 1;
    for (int i = 0; i < 2000; ++i) {
        const float opacity = sprite_geometry(e).opacity;
        // ASSERT ends the test at the first bad value instead of repeating the failure up to 2000
        // times.
        ASSERT_GE(opacity, 0.25f);
        ASSERT_LT(opacity, 0.75f);
    }
}

TEST(BombCounter, ColourByCrowd) {
    struct Case {
        int32_t people;
        Color colour;
    };
    const Color red_orange = {255, 41, 18, 255};
    const Color green = {145, 240, 0, 255};
    // The pairs 4 and 5, and 9 and 10, sit on either side of the two colour changes.
    const Case cases[] = {{0, red_orange}, {4, red_orange}, {5, YELLOW}, {9, YELLOW},
                          {10, green},     {12, green},     {123, green}};
    for (const Case &c : cases) {
        const Color got = counter_colour(c.people);
        EXPECT_EQ(got.r, c.colour.r) << c.people << " people";
        EXPECT_EQ(got.g, c.colour.g) << c.people << " people";
        EXPECT_EQ(got.b, c.colour.b) << c.people << " people";
        EXPECT_EQ(got.a, 255) << c.people << " people";
    }
}

}  // namespace
