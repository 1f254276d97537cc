/*
 * Checks window placement and picture scaling as plain arithmetic over tables of cases, with no
 * window opened here. place_square_window picks the client square inside a work area, letterbox
 * centres a square in whatever size the window has, and picture_filter chooses how the picture is
 * sampled at that size.
 */
#include <gtest/gtest.h>

#include "draw/letterbox.h"
#include "shell/window.h"

namespace {

TEST(WindowPlacement, TheLargestSquareThatFitsTheWorkAreaWithItsFrame) {
    struct Case {
        const char *name;
        ScreenRect work;
        FrameBorders borders;
        ScreenRect expected;
    };
    // In the first case 768 - 20 - 5 leaves a side of 743, and x is 1 + (1364 - 743) / 2 = 311,
    // the half pixel dropped. The last case stops shrinking at 256 and keeps the frame's top-left
    // corner on screen.
    const Case cases[] = {
        // openbox on a 1366 x 768 screen: 20 px title bar, 5 px bottom edge.
        {"laptop screen", {0, 0, 1366, 768}, {20, 1, 5, 1}, {311, 20, 743, 743}},
        {"a panel on top", {0, 32, 1366, 736}, {20, 1, 5, 1}, {327, 52, 711, 711}},
        {"tall enough: full size", {0, 0, 1920, 1200}, {20, 1, 5, 1}, {448, 95, 1024, 1024}},
        {"exactly fits, no frame", {0, 0, 1024, 1024}, {0, 0, 0, 0}, {0, 0, 1024, 1024}},
        {"second monitor", {1920, 0, 1280, 800}, {0, 0, 0, 0}, {1920 + 240, 0, 800, 800}},
        {"a tiny screen: a playable size, title bar on screen", {0, 0, 200, 150}, {20, 1, 5, 1}, {1, 20, 256, 256}},
    };
    for (const Case &c : cases) {
        const ScreenRect r = place_square_window(c.work, c.borders, 1024);
        EXPECT_EQ(r.x, c.expected.x) << c.name;
        EXPECT_EQ(r.y, c.expected.y) << c.name;
        EXPECT_EQ(r.width, c.expected.width) << c.name;
        EXPECT_EQ(r.height, c.expected.height) << c.name;
    }
}

TEST(Letterbox, TheLargestCentredSquareOfTheWindow) {
    struct Case {
        int w, h;
        Rectangle expected;
    };
    // An odd remainder rounds down to a whole pixel: 500 x 901 leaves 401 rows, so y is 200.
    const Case cases[] = {
        {1024, 1024, {0, 0, 1024, 1024}},  {743, 743, {0, 0, 743, 743}},   {1366, 768, {299, 0, 768, 768}},
        {900, 500, {200, 0, 500, 500}},    {500, 901, {0, 200, 500, 500}}, {1920, 1080, {420, 0, 1080, 1080}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const Rectangle r = letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, WholeMultiplesAreSampledByPixelAndOtherSizesFiltered) {
    EXPECT_EQ(picture_filter(1024, 1024), TEXTURE_FILTER_POINT);
    EXPECT_EQ(picture_filter(2048, 1024), TEXTURE_FILTER_POINT);
    // 512 is filtered too: halving the picture is no whole multiple.
    for (int side : {768, 743, 1080, 1440, 512}) EXPECT_EQ(picture_filter(side, 1024), TEXTURE_FILTER_BILINEAR) << side;
    EXPECT_EQ(picture_filter(768, 0), TEXTURE_FILTER_BILINEAR) << "a picture that failed to load";
}

}  // namespace
