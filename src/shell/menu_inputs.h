// The keys and gamepad buttons every menu screen reacts to, in either input
// mode, read together so that a screen can act on what changed since the
// last frame.
#pragma once

struct MenuInputs {
    bool up, down, left, right, confirm, back;
};

MenuInputs held_inputs();
