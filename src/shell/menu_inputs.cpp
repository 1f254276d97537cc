#include "shell/menu_inputs.h"

#include "raylib.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"

MenuInputs held_inputs() {
    auto key = [](int k) { return seam.key_down(k); };
    auto pad = [](int b) { return seam.gamepad_button_down(0, b); };
    return MenuInputs{
        key(KEY_UP) || key(KEY_W) || pad(GAMEPAD_BUTTON_LEFT_FACE_UP),
        key(KEY_DOWN) || key(KEY_S) || pad(GAMEPAD_BUTTON_LEFT_FACE_DOWN),
        key(KEY_LEFT) || key(KEY_A) || pad(GAMEPAD_BUTTON_LEFT_FACE_LEFT),
        key(KEY_RIGHT) || key(KEY_D) || pad(GAMEPAD_BUTTON_LEFT_FACE_RIGHT),
        confirm_down(),
        key(KEY_O) || key(KEY_BACKSPACE) || pad(GAMEPAD_BUTTON_MIDDLE_LEFT) || pad(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT),
    };
}
