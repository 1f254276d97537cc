// The keys and gamepad buttons every menu screen reacts to, in either input
// mode, read together so that a screen can act on what changed since the
// last frame; the confirm keys and the press of a gamepad button.
#pragma once

struct MenuInputs {
    bool up, down, left, right, confirm, back;
};

MenuInputs held_inputs();
// Runs frames until the confirm and back inputs that left a screen are let
// go of, so that they do not act on the next one.
void wait_for_menu_release();

// Enter held as a confirm on the menus: not with Alt, which makes it the
// full-screen key. Read through the seam, as replays play it.
bool enter_confirms();
// Z, Enter, Space or the gamepad's lower face button, in either input mode:
// the menus take a confirm when it is let go of.
bool confirm_down();

// A gamepad button's press: down now, up when it was last looked at.
struct ButtonEdge {
    int button;
    bool was_down;
};
bool button_pressed(ButtonEdge &edge);
