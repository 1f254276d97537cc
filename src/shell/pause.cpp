#include "shell/pause.h"

#include "draw/frozen_frame.h"
#include "draw/panels.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/frame.h"
#include "shell/frame_time.h"
#include "shell/menu_inputs.h"
#include "shell/options_screen.h"
#include "shell/pointer.h"
#include "shell/screen_state.h"
#include "shell/seam.h"

namespace {

ButtonEdge start_button = {GAMEPAD_BUTTON_MIDDLE_RIGHT, false};
bool was_focused = true;

bool focus_lost() {
    const bool focused = seam.window_focused();
    const bool lost = was_focused && !focused;
    was_focused = focused;
    return lost;
}

bool toggle_pressed() {
    // Both are looked at every time, so neither keeps a stale press.
    const bool key = seam.key_pressed(key_bindings.key[BIND_PAUSE]);
    const bool start = button_pressed(start_button);
    return key || start || touch_held.pause;
}

// The pause panel's first rows answer the mouse and a finger; the touch
// screen's panel has no quit row, since a page cannot close itself.
int32_t pick_pause_row(RowPicker &picker) {
    const int32_t count = input_device() == DEVICE_TOUCH ? PAUSE_QUIT : PAUSE_QUIT + 1;
    Rectangle rows[PAUSE_QUIT + 1];
    for (int32_t i = 0; i < count; ++i) rows[i] = pause_row_rect(i);
    return pick_row(picker, rows, count, &pause_highlight);
}

}  // namespace

void reset_pause_watch() {
    start_button.was_down = false;
    was_focused = true;
}

// Takes the present focus as the starting point, so a stage begun in an unfocused window does not
// pause at once.
void watch_focus() { was_focused = seam.window_focused(); }

bool pause_requested() {
    // Both checks run before they are combined, because each updates its own remembered state.
    const bool toggle = toggle_pressed();
    const bool lost = focus_lost();
    return toggle || lost;
}

void run_pause() {
    seam.pause_sounds(true);
    fast_forward_on = false;
    freeze_picture();
    frozen_panel = PANEL_PAUSE;
    RowPicker picker;
    for (;;) {
        next_frame();
        focus_lost();   // keeps up with the focus, so a later loss is seen as one
        const int32_t picked = pick_pause_row(picker);
        if (toggle_pressed() || picked == PAUSE_RESUME) break;
        if (options_requested() || picked == PAUSE_OPTIONS) {
            run_options();
            picker = RowPicker{};
        }
        if (picked == PAUSE_QUIT) seam.exit_process(0);
    }
    pause_highlight = -1;
    frozen_panel = PANEL_NONE;
    count_next_frame_as_one_step();
    seam.pause_sounds(false);
}
