/*
 * Checks the on-screen controls: where they sit round the picture, how fingers turn into held
 * directions and buttons, and how the options rows grow for touch. The input tests give the
 * platform a complete list of fingers, read the controls once and look at touch_held, so
 * successive calls play out as frames, with finger ids linking one to the next. The options layout
 * depends on the shared flag touch_controls_on, so its test sets that flag itself.
 */
#include <gtest/gtest.h>

#include "draw/panels.h"
#include "draw/touch_layout.h"
#include "player/input_device.h"
#include "shell/assets.h"
#include "shell/options_screen.h"
#include "shell/touch_input.h"
#include "support/test_seam.h"

namespace {

bool inside(const Rectangle &r, Vector2 p, float radius) {
    // Half a pixel of slack on each side absorbs rounding; a radius of 0 tests a bare point.
    return p.x - radius >= r.x - 0.5f && p.y - radius >= r.y - 0.5f && p.x + radius <= r.x + r.width + 0.5f &&
           p.y + radius <= r.y + r.height + 0.5f;
}

bool overlaps_picture(const Rectangle &picture, const TouchCircle &c) {
    // The radius shrinks by half a pixel so that a control just touching the picture does not
    // count as overlapping it.
    return CheckCollisionCircleRec(c.centre, c.radius - 0.5f, picture);
}

TEST(TouchLayout, ControlsSitBesideOrBelowThePictureAndNeverOverIt) {
    struct Case {
        const char *what;
        int width, height;
        float picture_side;
    };
    // The side depends on the room the controls need: 600 x 500 gives up a strip of 0.34 x 500 x
    // 0.9 = 153 on both sides, leaving 294, while 844 x 390 has 227 to spare on both sides and
    // keeps the full 390.
    const Case cases[] = {
        {"phone portrait", 390, 844, 390},  {"phone landscape", 844, 390, 390},
        {"tablet", 820, 1180, 820},         {"square window: the picture shrinks", 1024, 1024, 1024 - 0.34f * 1024},
        {"narrow landscape", 600, 500, 600 - 2 * 0.34f * 500 * 0.9f},
    };
    for (const Case &c : cases) {
        const TouchLayout layout = touch_layout(c.width, c.height);
        const Rectangle window = {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
        EXPECT_NEAR(layout.picture.width, c.picture_side, 0.5f) << c.what;
        EXPECT_EQ(layout.picture.width, layout.picture.height) << c.what;
        EXPECT_TRUE(inside(window, {layout.picture.x, layout.picture.y}, 0)) << c.what;
        for (const TouchCircle &b : layout.buttons) {
            EXPECT_TRUE(inside(window, b.centre, b.radius)) << c.what;
            EXPECT_FALSE(overlaps_picture(layout.picture, b)) << c.what;
        }
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < i; ++j) {
                const float dx = layout.buttons[i].centre.x - layout.buttons[j].centre.x;
                const float dy = layout.buttons[i].centre.y - layout.buttons[j].centre.y;
                // The squared form of a centre distance above two radii, which keeps buttons of
                // equal size apart.
                EXPECT_GT(dx * dx + dy * dy, 4 * layout.buttons[i].radius * layout.buttons[i].radius) << c.what;
            }
        }
        EXPECT_TRUE(inside(window, layout.pause.centre, layout.pause.radius)) << c.what;
        EXPECT_FALSE(overlaps_picture(layout.picture, layout.pause)) << c.what;
        EXPECT_FALSE(overlaps_picture(layout.picture, layout.stick)) << c.what;
        EXPECT_FALSE(CheckCollisionRecs(layout.stick_zone, layout.picture)) << c.what;
    }
}

// Fingers on the controls of a window the picture's size.
class TouchInput : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    TouchLayout layout = touch_layout(SCREEN_PIXELS, SCREEN_PIXELS);

    void fingers(std::vector<PointerSample> down) {
        // Replaces the whole list, so a finger left out of a call has been lifted.
        platform.fingers = std::move(down);
        read_touch_controls();
    }
    PointerSample finger(int id, Vector2 at) { return PointerSample{at.x, at.y, true, id}; }
};

TEST_F(TouchInput, TheStickFollowsTheThumbWhileAnotherFingerDrops) {
    const Vector2 thumb = layout.stick.centre;
    const float r = layout.stick.radius;
    fingers({finger(3, thumb)});
    EXPECT_TRUE(touch_controls_on) << "the first touch brings the controls";
    EXPECT_FALSE(touch_held.direction[TOUCH_RIGHT]) << "a thumb at rest holds no way";
    fingers({finger(3, {thumb.x + r * 0.8f, thumb.y})});
    EXPECT_TRUE(touch_held.direction[TOUCH_RIGHT]);
    EXPECT_FALSE(touch_held.direction[TOUCH_UP]);
    // A second finger on the bomb button while the thumb goes up and left.
    fingers({finger(3, {thumb.x - r * 0.7f, thumb.y - r * 0.7f}), finger(4, layout.buttons[2].centre)});
    EXPECT_TRUE(touch_held.direction[TOUCH_LEFT] && touch_held.direction[TOUCH_UP]) << "a diagonal holds two ways";
    EXPECT_TRUE(touch_held.action[2]);
    EXPECT_FALSE(touch_held.action[0] || touch_held.action[1] || touch_held.action[3]);
    // Far past the rim: the base follows, so a small way back turns at once.
    fingers({finger(3, {thumb.x + r * 4, thumb.y})});
    // Still right of where the thumb first landed, yet it must read as left: a base trailing by
    // one radius would sit at 3r, and 2.5r is half a radius to its left.
    fingers({finger(3, {thumb.x + r * 2.5f, thumb.y})});
    EXPECT_TRUE(touch_held.direction[TOUCH_LEFT]);
    fingers({});
    EXPECT_FALSE(touch_held.direction[TOUCH_LEFT]) << "let go: nothing held";
}

TEST_F(TouchInput, ThePauseButtonPressesOncePerTouch) {
    fingers({finger(1, layout.pause.centre)});
    EXPECT_TRUE(touch_held.pause);
    // The same finger in a second read: pause is reported when the touch begins, not while it
    // lasts.
    fingers({finger(1, layout.pause.centre)});
    EXPECT_FALSE(touch_held.pause) << "held, not pressed again";
    fingers({});
    fingers({finger(2, layout.pause.centre)});
    EXPECT_TRUE(touch_held.pause);
}

}  // namespace

namespace {

TEST(TouchOptions, RowsGrowForAFingertipAndStayInThePicture) {
    for (const bool touch : {false, true}) {
        touch_controls_on = touch;
        for (int32_t row = 0; row < OPTION_ROW_COUNT; ++row) {
            const Rectangle r = options_row_rect(row);
            EXPECT_GE(r.height, touch ? 64.0f : 36.0f) << touch << " row " << row;
            EXPECT_GE(r.y, 0.0f);
            EXPECT_LE(r.y + r.height, static_cast<float>(SCREEN_PIXELS));
            if (row > 0) EXPECT_LE(options_row_rect(row - 1).y + options_row_rect(row - 1).height, r.y) << row;
        }
    }
    // The flag is global, so it goes back to off for the check below and for tests that run later.
    touch_controls_on = false;
    EXPECT_EQ(options_row_rect(0).y, 292.0f) << "the keyboard's layout as it was";
}

}  // namespace
