#include "draw/touch_layout.h"

#include <algorithm>

#include "draw/letterbox.h"
#include "player/actions.h"
#include "player/input_device.h"
#include "shell/assets.h"
#include "sim/game_record.h"

TouchControlsView touch_view{};

namespace {

// The room the controls need beside or below the picture, as a share of
// the window's shorter side, and never less than a thumb's reach.
constexpr float BAND_SHARE = 0.34f;
constexpr float SMALLEST_BAND = 140.0f;
constexpr float STICK_SHARE = 0.32f;    // of the space the stick has
constexpr float BUTTON_SHARE = 0.14f;   // of the space the buttons have
constexpr float BUTTON_STEP = 2.1f;     // button centres apart, in radii
constexpr float PAUSE_SHARE = 0.6f;     // of a button's radius

// The four buttons round a centre, as the pad's face buttons: attract on
// top, repel left, bomb below, meow right.
constexpr Vector2 BUTTON_DIRECTIONS[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};

Rectangle square(float x, float y, float side) { return Rectangle{x, y, side, side}; }

void place_buttons(TouchLayout &layout, Vector2 centre, float room) {
    const float r = room * BUTTON_SHARE;
    for (int i = 0; i < 4; ++i) {
        const Vector2 d = BUTTON_DIRECTIONS[i];
        layout.buttons[i] = {{centre.x + d.x * r * BUTTON_STEP, centre.y + d.y * r * BUTTON_STEP}, r};
    }
}

}  // namespace

TouchLayout touch_layout(int window_width, int window_height) {
    const float w = static_cast<float>(window_width);
    const float h = static_cast<float>(window_height);
    TouchLayout layout{};
    if (h >= w) {
        // Portrait: the picture on top, the controls in the band below it.
        const float band = std::max(SMALLEST_BAND, BAND_SHARE * w);
        const float side = std::max(0.0f, std::min(w, h - band));
        layout.picture = square((w - side) / 2, 0, side);
        const Rectangle below = {0, side, w, h - side};
        const float room = std::min(below.width / 2, below.height);
        const float middle = below.y + below.height / 2;
        layout.stick_zone = {0, below.y, below.width / 2, below.height};
        layout.stick = {{below.width / 4, middle}, room * STICK_SHARE};
        place_buttons(layout, Vector2{below.width * 3 / 4, middle}, room);
        const float pr = layout.buttons[0].radius * PAUSE_SHARE;
        layout.pause = {{below.width / 2, below.y + pr * 1.6f}, pr};
    } else {
        // Landscape: the stick left of the picture, the buttons right of it.
        const float bar = std::max(SMALLEST_BAND * 0.85f, BAND_SHARE * h * 0.9f);
        const float side = std::max(0.0f, std::min(h, w - 2 * bar));
        layout.picture = square((w - side) / 2, (h - side) / 2, side);
        const float bar_w = layout.picture.x;
        const float room = std::min(bar_w, h);
        const float low = h * 0.6f;
        layout.stick_zone = {0, 0, bar_w, h};
        layout.stick = {{bar_w / 2, low}, room * STICK_SHARE};
        const float right_middle = w - bar_w / 2;
        place_buttons(layout, Vector2{right_middle, low}, room);
        const float pr = layout.buttons[0].radius * PAUSE_SHARE;
        layout.pause = {{right_middle, pr * 1.8f}, pr};
    }
    return layout;
}

Rectangle picture_on_window(int window_width, int window_height) {
    if (touch_controls_on) return touch_layout(window_width, window_height).picture;
    return letterbox(window_width, window_height);
}

namespace {

constexpr Color CONTROL_FILL = {30, 20, 10, 150};
constexpr Color CONTROL_RIM = {255, 161, 0, 200};

Color faded(Color c, float opacity) { return Fade(c, opacity * static_cast<float>(c.a) / 255.0f); }

void draw_button(int i, const TouchCircle &b, bool held, float opacity) {
    DrawCircleV(b.centre, b.radius, faded(held ? Color{255, 161, 0, 150} : CONTROL_FILL, opacity));
    // The cooldown as a ring that closes as the action gets ready again.
    const float ready = 1.0f - std::clamp(game.action_cooldown[i] / ACTION_COOLDOWN, 0.0f, 1.0f);
    DrawRing(b.centre, b.radius * 0.86f, b.radius, -90.0f, -90.0f + 360.0f * ready, 36, faded(CONTROL_RIM, opacity));
    // The action's icon: its gauge tab from the HUD's sheet.
    const float icon_h = b.radius * 1.2f;
    const float icon_w = icon_h * 22.0f / 30.0f;
    DrawTexturePro(tex_ui_tab, Rectangle{22.0f * i, 0, 22, 30},
                   Rectangle{b.centre.x - icon_w / 2, b.centre.y - icon_h / 2, icon_w, icon_h}, Vector2{0, 0}, 0.0f,
                   Fade(WHITE, opacity));
}

void draw_pause_button(const TouchCircle &p, bool held, float opacity) {
    DrawCircleV(p.centre, p.radius, faded(held ? Color{255, 161, 0, 150} : CONTROL_FILL, opacity));
    DrawRingLines(p.centre, p.radius - 1, p.radius, 0, 360, 24, faded(CONTROL_RIM, opacity));
    const float bar_w = p.radius * 0.25f;
    const float bar_h = p.radius * 0.9f;
    for (float dx : {-bar_w * 1.5f, bar_w * 0.5f}) {
        DrawRectangleRec(Rectangle{p.centre.x + dx, p.centre.y - bar_h / 2, bar_w, bar_h}, Fade(WHITE, opacity));
    }
}

}  // namespace

void draw_touch_controls() {
    const TouchControlsView &view = touch_view;
    if (view.opacity <= 0.0f) return;
    const TouchLayout layout = touch_layout(GetScreenWidth(), GetScreenHeight());
    const float o = view.opacity;
    const Vector2 base = view.stick_held ? view.stick_base : layout.stick.centre;
    const Vector2 knob = view.stick_held ? view.stick_knob : layout.stick.centre;
    DrawCircleV(base, layout.stick.radius, faded(CONTROL_FILL, o));
    DrawRingLines(base, layout.stick.radius - 2, layout.stick.radius, 0, 360, 48, faded(CONTROL_RIM, o));
    DrawCircleV(knob, layout.stick.radius * 0.45f, faded(CONTROL_RIM, o));
    for (int i = 0; i < 4; ++i) draw_button(i, layout.buttons[i], view.button_held[i], o);
    draw_pause_button(layout.pause, view.pause_held, o);
}
