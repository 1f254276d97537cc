#include "draw/patch_pointer.h"

#include <algorithm>
#include <cmath>

#include "shell/assets.h"
#include "sim/game_record.h"
#include "world/grid.h"

namespace {

// The arrow's tip keeps this far from the screen's sides, and clear of the
// meter at the top and the gauges at the bottom.
constexpr float EDGE_MARGIN = 36.0f;
constexpr float TOP_CLEAR = 110.0f;
constexpr float BOTTOM_CLEAR = 130.0f;
constexpr float HEAD_LENGTH = 34.0f;
constexpr float HEAD_HALF_WIDTH = 22.0f;
constexpr float STEM_LENGTH = 24.0f;
constexpr float STEM_WIDTH = 14.0f;
constexpr float OUTLINE = 4.0f;
constexpr Color ARROW_FILL = {255, 161, 0, 235};
constexpr Color ARROW_EDGE = {20, 12, 8, 220};

Vector2 along(Vector2 from, float angle_degrees, float distance) {
    const float a = angle_degrees * DEG2RAD;
    return Vector2{from.x + std::cos(a) * distance, from.y + std::sin(a) * distance};
}

// An arrow with its tip at `tip` pointing at `angle`, grown by `grow` on
// every side for its outline. raylib wants the head's corners
// counter-clockwise as seen on the screen.
void draw_arrow(Vector2 tip, float angle, float grow, Color colour) {
    const Vector2 point = along(tip, angle, grow * 1.5f);
    const Vector2 back = along(tip, angle + 180.0f, HEAD_LENGTH + grow);
    DrawTriangle(point, along(back, angle - 90.0f, HEAD_HALF_WIDTH + grow), along(back, angle + 90.0f, HEAD_HALF_WIDTH + grow),
                 colour);
    const float stem_width = STEM_WIDTH + 2 * grow;
    DrawRectanglePro(Rectangle{back.x, back.y, STEM_LENGTH + grow + 1.0f, stem_width},
                     Vector2{STEM_LENGTH + grow + 1.0f, stem_width / 2}, angle, colour);
}

}  // namespace

PatchPointer patch_pointer(const Camera2D &view, Rectangle patch) {
    const Vector2 a = GetWorldToScreen2D({patch.x, patch.y}, view);
    const Vector2 b = GetWorldToScreen2D({patch.x + patch.width, patch.y + patch.height}, view);
    const float screen = static_cast<float>(SCREEN_PIXELS);
    if (b.x > 0 && a.x < screen && b.y > 0 && a.y < screen) return PatchPointer{false, {}, 0};

    const Vector2 middle = {screen / 2, screen / 2};
    const float dx = (a.x + b.x) / 2 - middle.x, dy = (a.y + b.y) / 2 - middle.y;
    // How far along the line the tip may go before it leaves the box it is kept in.
    const float reach_x = dx > 0 ? (screen - EDGE_MARGIN - middle.x) / dx
                          : dx < 0 ? (EDGE_MARGIN - middle.x) / dx
                                   : INFINITY;
    const float reach_y = dy > 0 ? (screen - BOTTOM_CLEAR - middle.y) / dy
                          : dy < 0 ? (TOP_CLEAR - middle.y) / dy
                                   : INFINITY;
    const float t = std::min(reach_x, reach_y);
    return PatchPointer{true, {middle.x + dx * t, middle.y + dy * t}, std::atan2(dy, dx) * RAD2DEG};
}

void draw_patch_pointer() {
    if (!grid.has_patch) return;
    const float block = static_cast<float>(BLOCK_PIXELS);
    const Rectangle patch = {block * grid.patch_x, block * grid.patch_y, block * PATCH_BLOCKS, block * PATCH_BLOCKS};
    const PatchPointer pointer = patch_pointer(camera, patch);
    if (!pointer.shown) return;
    draw_arrow(pointer.at, pointer.angle, OUTLINE, ARROW_EDGE);
    draw_arrow(pointer.at, pointer.angle, 0.0f, ARROW_FILL);
}
