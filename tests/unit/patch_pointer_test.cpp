// The pointer to the pumpkin patch: shown only while the patch is off the
// screen, at the screen's edge, pointing towards it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "draw/patch_pointer.h"

namespace {

struct PointerCase {
    const char *name;
    Vector2 camera_target;   // where the camera looks, world pixels (the cat, clamped to the map)
    float zoom;
    Vector2 patch;           // the patch's top-left, world pixels
    bool shown;
    float angle;             // degrees, clockwise from right
    const char *edge;        // the side of the screen the arrow sits at
};

constexpr float PATCH_SIZE = 1024.0f;

const char *edge_of(Vector2 at) {
    if (at.x >= 980) return "right";
    if (at.x <= 44) return "left";
    if (at.y >= 880) return "bottom";
    if (at.y <= 120) return "top";
    return "inside";
}

class PatchPointerCase : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PatchPointerCase, AppearsOnlyOffScreenAndPointsTheWay) {
    const PointerCase &c = GetParam();
    const Camera2D view = {{512, 512}, c.camera_target, 0.0f, c.zoom};
    const PatchPointer p = patch_pointer(view, Rectangle{c.patch.x, c.patch.y, PATCH_SIZE, PATCH_SIZE});
    ASSERT_EQ(p.shown, c.shown);
    if (!c.shown) return;
    EXPECT_NEAR(p.angle, c.angle, 0.5f);
    EXPECT_STREQ(edge_of(p.at), c.edge) << p.at.x << ", " << p.at.y;
    // The tip lies on the line from the screen's middle towards the patch.
    const float a = std::atan2(p.at.y - 512, p.at.x - 512) * RAD2DEG;
    EXPECT_NEAR(a, c.angle, 0.5f);
}

// The patch's middle is 512 pixels right and below its top-left.
INSTANTIATE_TEST_SUITE_P(
    Hud, PatchPointerCase,
    ::testing::Values(
        PointerCase{"patch_in_the_middle", {2000, 2000}, 1.0f, {1488, 1488}, false, 0, ""},
        PointerCase{"patch_showing_at_the_right_edge", {512, 512}, 1.0f, {1000, 0}, false, 0, ""},
        PointerCase{"patch_just_past_the_right_edge", {512, 512}, 1.0f, {1025, 0}, true, 0.0f, "right"},
        PointerCase{"past_the_right_edge_and_lower", {512, 512}, 1.0f, {1025, 600}, true, 30.33f, "right"},
        PointerCase{"far_to_the_right", {512, 2000}, 1.0f, {4000, 1488}, true, 0.0f, "right"},
        PointerCase{"far_to_the_left", {6000, 2000}, 1.0f, {0, 1488}, true, 180.0f, "left"},
        PointerCase{"far_above", {2000, 6000}, 1.0f, {1488, 0}, true, -90.0f, "top"},
        PointerCase{"far_below", {2000, 512}, 1.0f, {1488, 6000}, true, 90.0f, "bottom"},
        PointerCase{"down_and_to_the_right", {512, 512}, 1.0f, {3000, 3000}, true, 45.0f, "bottom"},
        PointerCase{"up_and_to_the_left", {5000, 5000}, 1.0f, {0, 0}, true, -135.0f, "top"},
        PointerCase{"zoomed_out_it_shows", {512, 512}, 0.5f, {1400, 0}, false, 0, ""},
        PointerCase{"zoomed_in_it_is_off_screen", {512, 512}, 2.0f, {800, 0}, true, 0.0f, "right"}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
