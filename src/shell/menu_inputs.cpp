/*
 * Reads keyboard and gamepad together as held states, so a screen finds a press or release by
 * comparing two frames. Every read goes through the seam.
 */
#include "shell/menu_inputs.h"

#include "raylib.h"
#include "shell/frame.h"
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

bool enter_confirms() {
    return seam.key_down(KEY_ENTER) && !seam.key_down(KEY_LEFT_ALT) && !seam.key_down(KEY_RIGHT_ALT);
}

bool confirm_down() {
    return seam.key_down(KEY_Z) || enter_confirms() || seam.key_down(KEY_SPACE) ||
           seam.gamepad_button_down(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
}

bool button_pressed(ButtonEdge &edge) {
    // Remembers the last look even when nothing was pressed, so a held button gives one press and
    // must be let go before the next. Each call uses up the edge, so look once per frame.
    const bool down = seam.gamepad_button_down(0, edge.button);
    const bool press = down && !edge.was_down;
    edge.was_down = down;
    return press;
}

void wait_for_menu_release() {
    while (held_inputs().confirm || held_inputs().back) next_frame();
}
