/*
 * Turns the fingers on the screen into held directions, actions and pause in `touch_held`, and
 * into the look of the controls in `touch_view`. Each call of `read_touch_controls` works the
 * inputs out anew; between calls it remembers the stick's finger and base and the ids last seen.
 * Those ids tell a fresh touch from one that slid into place, which decides what may take the
 * stick or press pause.
 */
#include "shell/touch_input.h"

#include <algorithm>
#include <cmath>

#include "draw/touch_layout.h"
#include "player/input_device.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/seam.h"

namespace {

// A direction counts within 66 degrees of its axis, so diagonals hold two.
constexpr float AXIS_SHARE = 0.4f;
// The knob must leave the centre by this share of the stick's radius.
constexpr float DEAD_ZONE = 0.25f;
// A button answers a finger a little beyond its rim.
constexpr float BUTTON_REACH = 1.3f;
// A full fade takes 13 calls: twelve steps reach 0.96 and the clamp ends the last one exactly on
// its target.
constexpr float FADE_PER_FRAME = 0.08f;

int stick_finger = -1;   // the id of the finger on the stick, or -1
Vector2 stick_base{};
int known_fingers[MAX_TOUCHES];
int known_count = 0;

bool finger_known(int id) {
    for (int i = 0; i < known_count; ++i) {
        if (known_fingers[i] == id) return true;
    }
    return false;
}

// Compares squares, which spares the square root: a radius of 50 with a reach of 1.3 accepts
// points up to 65 away.
bool within(Vector2 p, const TouchCircle &c, float reach) {
    const float dx = p.x - c.centre.x;
    const float dy = p.y - c.centre.y;
    return dx * dx + dy * dy <= c.radius * c.radius * reach * reach;
}

// The stick's four ways from where the thumb is, the base following the
// thumb when it goes past the rim.
void steer(Vector2 thumb, float radius) {
    float dx = thumb.x - stick_base.x;
    float dy = thumb.y - stick_base.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // With radius 50 and the thumb 100 to the right, the base moves 50 after it and the knob ends
    // on the rim. Turning back therefore answers at once, however far the thumb had strayed.
    if (length > radius) {
        stick_base.x += dx * (1 - radius / length);
        stick_base.y += dy * (1 - radius / length);
        dx = thumb.x - stick_base.x;
        dy = thumb.y - stick_base.y;
    }
    touch_view.stick_base = stick_base;
    touch_view.stick_knob = Vector2{stick_base.x + dx, stick_base.y + dy};
    if (length < radius * DEAD_ZONE) return;
    const float reach = std::min(length, radius);
    touch_held.direction[TOUCH_RIGHT] = dx > AXIS_SHARE * reach;
    touch_held.direction[TOUCH_LEFT] = dx < -AXIS_SHARE * reach;
    touch_held.direction[TOUCH_DOWN] = dy > AXIS_SHARE * reach;
    touch_held.direction[TOUCH_UP] = dy < -AXIS_SHARE * reach;
}

}  // namespace

void read_touch_controls() {
    PointerSample fingers[MAX_TOUCHES];
    const int count = seam.touches(fingers);
    if (count > 0 && device_follows_input) touch_controls_on = true;
    touch_held = TouchHeld{};
    touch_view.stick_held = false;
    for (bool &held : touch_view.button_held) held = false;
    touch_view.pause_held = false;

    const int width = IsWindowReady() ? GetScreenWidth() : SCREEN_PIXELS;
    const int height = IsWindowReady() ? GetScreenHeight() : SCREEN_PIXELS;
    const TouchLayout layout = touch_layout(width, height);
    bool stick_still_down = false;
    for (int f = 0; f < count; ++f) {
        const Vector2 at{fingers[f].x, fingers[f].y};
        const bool new_finger = !finger_known(fingers[f].id);
        if (fingers[f].id == stick_finger) {
            stick_still_down = true;
            continue;
        }
        // Only a fresh touch takes the stick, and only while no finger has it; a finger sliding in
        // from a button does not.
        if (new_finger && stick_finger < 0 && CheckCollisionPointRec(at, layout.stick_zone)) {
            stick_finger = fingers[f].id;
            stick_base = at;
            stick_still_down = true;
            continue;
        }
        if (within(at, layout.pause, BUTTON_REACH)) {
            touch_view.pause_held = true;
            // Pause counts only in the call where the finger lands, so resting on it does not ask
            // again, though it still looks held.
            if (new_finger) touch_held.pause = true;
        }
        // No fresh touch is needed here, so a finger can slide from one button to the next, or
        // hold two where their reaches overlap.
        for (int b = 0; b < 4; ++b) {
            if (!within(at, layout.buttons[b], BUTTON_REACH)) continue;
            touch_held.action[b] = true;
            touch_view.button_held[b] = true;
        }
    }
    // Must stand between the two passes: the first finds out whether the stick's finger is still
    // down, the second steers with it.
    if (!stick_still_down) stick_finger = -1;
    for (int f = 0; f < count; ++f) {
        if (fingers[f].id != stick_finger) continue;
        touch_view.stick_held = true;
        steer(Vector2{fingers[f].x, fingers[f].y}, layout.stick.radius);
    }
    // Stored last, because `finger_known` above has to compare with the previous call's fingers.
    known_count = count;
    for (int f = 0; f < count; ++f) known_fingers[f] = fingers[f].id;
    if (!touch_controls_on) touch_held = TouchHeld{};

    const float target = touch_controls_on ? 1.0f : 0.0f;
    const float step = target > touch_view.opacity ? FADE_PER_FRAME : -FADE_PER_FRAME;
    if (touch_view.opacity != target) touch_view.opacity = std::clamp(touch_view.opacity + step, 0.0f, 1.0f);
}

// Fingers still down after this count as new at the next reading.
void forget_touches() {
    stick_finger = -1;
    known_count = 0;
    touch_held = TouchHeld{};
    touch_view = TouchControlsView{};
}
