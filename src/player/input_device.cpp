/*
 * Decides whether the keyboard, the gamepad or the touch controls are in use, and puts the
 * matching control names into texts. follow_input_device looks for fresh presses through the seam
 * and updates touch_controls_on and joystick_mode; input_device boils those two down to one
 * device. Pad presses are found by comparing with the previous call, so the order and the
 * once-a-frame rhythm matter.
 */
#include "player/input_device.h"

#include "player/cat.h"
#include "shell/seam.h"
#include "sim/game_record.h"

bool touch_controls_on = false;
constexpr float STICK_HALFWAY = 0.5f;
TouchHeld touch_held{};
bool device_follows_input = true;

namespace {

// Every button raylib knows on a pad, and whether each was down last frame.
constexpr int FIRST_PAD_BUTTON = GAMEPAD_BUTTON_LEFT_FACE_UP;
constexpr int LAST_PAD_BUTTON = GAMEPAD_BUTTON_RIGHT_THUMB;
// Indexed by raylib's button number, hence the extra slot.
bool pad_was_down[LAST_PAD_BUTTON + 1];

// The keys that steer, act or choose besides the bindable ones.
constexpr int PLAYING_KEYS[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_W,  KEY_A,  KEY_S,
                                KEY_D,  KEY_TAB,  KEY_O,    KEY_N,     KEY_BACKSPACE, KEY_K};

// The stick counts once it leaves the middle, as a button press does.
bool stick_was_out = false;

bool stick_out() {
    return stick_pushed({GAMEPAD_AXIS_LEFT_X, 1}) || stick_pushed({GAMEPAD_AXIS_LEFT_X, -1}) ||
           stick_pushed({GAMEPAD_AXIS_LEFT_Y, 1}) || stick_pushed({GAMEPAD_AXIS_LEFT_Y, -1});
}

// Goes through every button even after finding a press: one left out would keep its old state and
// look newly pressed later. A stick rolled from left to up without coming back to the middle stays
// one press.
bool pad_button_pressed() {
    const bool out = stick_out();
    bool pressed = out && !stick_was_out;
    stick_was_out = out;
    for (int button = FIRST_PAD_BUTTON; button <= LAST_PAD_BUTTON; ++button) {
        const bool down = seam.gamepad_button_down(0, button);
        if (down && !pad_was_down[button]) pressed = true;
        pad_was_down[button] = down;
    }
    return pressed;
}

bool key_pressed() {
    for (int key : PLAYING_KEYS) {
        if (seam.key_pressed(key)) return true;
    }
    // Every bindable key counts, bound or not; code 0 ends the list.
    for (int i = 0; bindable_key_at(i) != 0; ++i) {
        if (seam.key_pressed(bindable_key_at(i))) return true;
    }
    return false;
}

constexpr const char *TOUCH_BUTTON_NAMES[BIND_COUNT] = {"THE ATTRACT BUTTON", "THE REPEL BUTTON",
                                                         "THE BOMB BUTTON", "THE MEOW BUTTON", "PAUSE"};

}  // namespace

bool stick_pushed(StickWay way) { return seam.gamepad_axis(0, way.axis) * way.sign > STICK_HALFWAY; }

void follow_input_device() {
    // Both are looked at every frame, so neither keeps a stale press.
    const bool pad = pad_button_pressed() && seam.gamepad_available(0);
    const bool key = key_pressed();
    if (!device_follows_input) return;
    if (pad || key) touch_controls_on = false;
    if (pad) joystick_mode = 1;
    // When pad and key are pressed in the same frame, the pad wins.
    if (key && !pad) joystick_mode = 0;
}

InputDevice input_device() {
    if (touch_controls_on) return DEVICE_TOUCH;
    // Gamepad mode without a connected pad falls through to the keyboard, with joystick_mode left
    // as it is.
    if (joystick_mode != 0 && seam.gamepad_available(0)) return DEVICE_GAMEPAD;
    return DEVICE_KEYBOARD;
}

std::string control_button_name(int control, InputDevice device) {
    // The cast makes a negative control huge, so one comparison covers both ends.
    if (static_cast<unsigned>(control) >= BIND_COUNT) return "?";
    if (device == DEVICE_TOUCH) return TOUCH_BUTTON_NAMES[control];
    if (device == DEVICE_GAMEPAD) return control == BIND_PAUSE ? "START" : gamepad_button_label(ACTION_BUTTONS[control]);
    const char *name = bound_key_name(key_bindings.key[control]);
    return name ? name : "?";
}

std::string with_control_names(const char *text, InputDevice device) {
    std::string out;
    for (const char *c = text; *c != '\0'; ++c) {
        // A mark is the control's number plus one: byte 2 gives 1, BIND_REPEL. Bytes outside 1 to
        // 4 are copied unchanged.
        const int control = static_cast<unsigned char>(*c) - 1;
        if (control >= BIND_ATTRACT && control <= BIND_MEOW) {
            out += control_button_name(control, device);
        } else {
            out += *c;
        }
    }
    return out;
}

void reset_input_device() {
    touch_controls_on = false;
    touch_held = TouchHeld{};
    device_follows_input = true;
    for (bool &down : pad_was_down) down = false;
    stick_was_out = false;
}
