// Which device the player is using (keyboard, gamepad or the touch screen's
// controls) and the names the game's texts give the controls on it.
#pragma once

#include <string>

#include "player/key_bindings.h"
#include "sim/control_marks.h"

enum InputDevice : int {
    DEVICE_KEYBOARD = 0,
    DEVICE_GAMEPAD = 1,
    DEVICE_TOUCH = 2,
};

// One way of the pad's left stick: its axis and the sign that points that way.
struct StickWay {
    int axis;
    float sign;
};
// The stick pushed more than halfway that way.
bool stick_pushed(StickWay way);

// Set by the shell while the on-screen touch controls are shown.
extern bool touch_controls_on;

// What the touch controls hold this frame, set by the shell: the stick's
// four ways (two at once on a diagonal) and the four action buttons.
enum TouchDirection : int {
    TOUCH_UP = 0,
    TOUCH_LEFT = 1,
    TOUCH_DOWN = 2,
    TOUCH_RIGHT = 3,
};
struct TouchHeld {
    bool direction[4];
    bool action[4];
    bool pause;   // the pause button went down this frame
};
extern TouchHeld touch_held;
// Whether the device follows the player's hands: a pad button pressed while
// the keyboard steers switches to the gamepad, a key pressed while the pad
// steers switches back. Off only while a replay recorded before the game
// did this is played, so it replays as it was.
extern bool device_follows_input;

// Once a frame, before anything reads the input: follows the hands.
void follow_input_device();
// The device as the program starts it: no touch controls, following the
// hands, no pad button seen down.
void reset_input_device();

// The gamepad while the gamepad mode is on and a pad is connected, the touch
// controls while they are shown, otherwise the keyboard.
InputDevice input_device();

// What the player presses for a control on a device: "Z", "SPACE", the pad's
// "Y", or the touch screen's "THE ATTRACT BUTTON".
std::string control_button_name(int control, InputDevice device);

// A text that names a control carries a mark (sim/control_marks.h) in its
// place; with_control_names puts in the control's name.
std::string with_control_names(const char *text, InputDevice device);
