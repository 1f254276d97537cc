// The keys of the cat's four actions and of pause, which the player may
// rebind. Movement (arrows and WASD), the confirm keys and the gamepad are
// fixed and always work.
#pragma once

#include <cstdint>

#include "raylib.h"

enum BoundControl : int32_t {
    BIND_ATTRACT = 0,
    BIND_REPEL = 1,
    BIND_BOMB = 2,
    BIND_MEOW = 3,
    BIND_PAUSE = 4,
    BIND_COUNT = 5,
};

// The gamepad buttons of the four actions, which are not rebound.
constexpr int ACTION_BUTTONS[4] = {GAMEPAD_BUTTON_RIGHT_FACE_UP, GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
                                   GAMEPAD_BUTTON_RIGHT_FACE_DOWN, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT};

struct KeyBindings {
    int key[BIND_COUNT];
};

// Z, X, C, V and P.
KeyBindings default_key_bindings();
extern KeyBindings key_bindings;
// The default keys, as the program starts.
void reset_key_bindings();

// Letters other than the movement and game keys, the digits, Space and Enter: never
// Escape, the function keys, arrows, WASD, Tab or the modifiers.
bool key_can_be_bound(int key);
// Gives `control` the key; a control that held it already takes the old key
// in exchange, so every control keeps a key of its own. False (and nothing
// changes) when the key cannot be bound.
bool bind_key(KeyBindings &bindings, int control, int key);
// Every control's key can be bound and no two share one.
bool bindings_valid(const KeyBindings &bindings);

// What a key is called on screen and in the settings file ("Q", "7",
// "SPACE"); nullptr for a key that cannot be bound.
const char *bound_key_name(int key);
// The bindable keys in turn, from 0; 0 past the last.
int bindable_key_at(int index);
// The key of a name written by bound_key_name, or 0 when there is none.
int bound_key_from_name(const char *name);
// A face button's letter on the usual gamepad ("A" is the lower one).
const char *gamepad_button_label(int button);
// The name a control goes by in the settings file and the options screen.
const char *control_name(int control);
