#include "player/input_device.h"

#include "shell/seam.h"
#include "sim/game_record.h"

bool touch_controls_on = false;

namespace {

constexpr const char *TOUCH_BUTTON_NAMES[BIND_COUNT] = {"THE ATTRACT BUTTON", "THE REPEL BUTTON",
                                                         "THE BOMB BUTTON", "THE MEOW BUTTON", "PAUSE"};

}  // namespace

InputDevice input_device() {
    if (touch_controls_on) return DEVICE_TOUCH;
    if (joystick_mode != 0 && seam.gamepad_available(0)) return DEVICE_GAMEPAD;
    return DEVICE_KEYBOARD;
}

std::string control_button_name(int control, InputDevice device) {
    if (static_cast<unsigned>(control) >= BIND_COUNT) return "?";
    if (device == DEVICE_TOUCH) return TOUCH_BUTTON_NAMES[control];
    if (device == DEVICE_GAMEPAD) return control == BIND_PAUSE ? "START" : gamepad_button_label(ACTION_BUTTONS[control]);
    const char *name = bound_key_name(key_bindings.key[control]);
    return name ? name : "?";
}

std::string with_control_names(const char *text, InputDevice device) {
    std::string out;
    for (const char *c = text; *c != '\0'; ++c) {
        const int control = static_cast<unsigned char>(*c) - 1;
        if (control >= BIND_ATTRACT && control <= BIND_MEOW) {
            out += control_button_name(control, device);
        } else {
            out += *c;
        }
    }
    return out;
}
