// The options screen, over the frozen title or the pause panel: the volume,
// full screen, vsync and the keys of the four actions and of pause, with a
// row that gives every control its default key again. Up and Down choose a
// row, Left and Right change a value, a confirm key (pressed and released)
// switches a row or waits for a new key; O, Backspace or the gamepad's Select
// or B go back.
#pragma once

#include <cstdint>

#include "draw/panels.h"
#include "player/key_bindings.h"
#include "shell/pointer.h"

enum OptionRow : int32_t {
    ROW_VOLUME = 0,
    ROW_FULLSCREEN = 1,
    ROW_VSYNC = 2,
    ROW_FIRST_KEY = 3,   // one row per BoundControl
    ROW_RESTORE_KEYS = ROW_FIRST_KEY + BIND_COUNT,
    ROW_BACK,
    OPTION_ROW_COUNT,
};

struct OptionsScreen {
    int32_t row;
    int32_t waiting_control;   // the control whose new key is awaited; -1 for none
    bool refused;              // the last key pressed for it cannot be taken
};

extern OptionsScreen options_screen;
// The first row chosen, no key awaited and Select up, as the program starts.
void reset_options_screen();

// True when O or the gamepad's Select has just been pressed.
bool options_requested();
// True when the title's options line has just been clicked or tapped.
bool options_line_clicked(RowPicker &picker);
// A row of the options screen with its value as it is now.
PanelRow options_row(int32_t row);
// Runs the options screen until the player goes back.
void run_options();
