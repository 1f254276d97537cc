#include "shell/options_screen.h"

#include <string>

#include "draw/frozen_frame.h"
#include "draw/results.h"
#include "raylib.h"
#include "shell/frame.h"
#include "shell/menu_inputs.h"
#include "shell/pointer.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/sound.h"

namespace {
constexpr OptionsScreen FIRST_OPENED{0, -1, false};
}  // namespace

OptionsScreen options_screen = FIRST_OPENED;

namespace {

// Keys that are refused for a control rather than ignored.
constexpr int UNBINDABLE_KEYS[] = {
    KEY_F1,  KEY_F2,  KEY_F3,    KEY_F4,   KEY_F5,   KEY_F6,  KEY_F7,    KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
    KEY_UP,  KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_W,   KEY_A,   KEY_S,     KEY_D,  KEY_J,  KEY_K,   KEY_N,   KEY_O,
    KEY_TAB, KEY_LEFT_SHIFT, KEY_LEFT_ALT, KEY_LEFT_CONTROL,
};

// Walks the list of bindable keys up to its closing 0, so 0 can also stand for "none pressed".
// When two keys go down in one frame, the one earlier in the list is taken.
int pressed_bindable_key() {
    for (int i = 0; bindable_key_at(i) != 0; ++i) {
        if (seam.key_pressed(bindable_key_at(i))) return bindable_key_at(i);
    }
    return 0;
}

bool unbindable_key_pressed() {
    for (int key : UNBINDABLE_KEYS) {
        if (seam.key_pressed(key)) return true;
    }
    return false;
}

void step_volume(int by) {
    Settings s = settings_in_effect();
    const int volume = s.volume + by;
    // Both 0 and VOLUME_STEPS are valid volumes. A step beyond either end is dropped before
    // anything is changed or played, so the ends are silent.
    if (volume < 0 || volume > VOLUME_STEPS) return;
    s.volume = volume;
    change_settings(s);
    play_sound(SFX_ATTRACT);   // a sample at the new volume
}

void flip_switch(int32_t row) {
    Settings s = settings_in_effect();
    if (row == ROW_FULLSCREEN) s.fullscreen = !s.fullscreen;
    if (row == ROW_VSYNC) s.vsync = !s.vsync;
    change_settings(s);
    play_sound(SFX_CONFIRM);
}

// While a control waits for its key: a bindable key takes it, Backspace or
// Select leaves it as it was, any other key the game knows is refused.
void wait_for_key(bool back_pressed) {
    // The bindable keys are tried first, so one pressed in the same frame as a back input is still
    // taken.
    if (const int key = pressed_bindable_key(); key != 0) {
        Settings s = settings_in_effect();
        bind_key(s.keys, options_screen.waiting_control, key);
        change_settings(s);
        play_sound(SFX_CONFIRM);
        options_screen.waiting_control = -1;
    } else if (back_pressed) {
        options_screen.waiting_control = -1;
    } else if (unbindable_key_pressed()) {
        // The control goes on waiting after a refusal; only the help text changes, and it stays
        // changed until the wait is over.
        options_screen.refused = true;
    }
}

void restore_default_keys() {
    Settings s = settings_in_effect();
    s.keys = default_key_bindings();
    change_settings(s);
    play_sound(SFX_CONFIRM);
}

void move_row(int by) {
    const int32_t row = options_screen.row + by;
    // The selection stops at the first and last rows instead of wrapping, without a sound.
    if (row < 0 || row >= OPTION_ROW_COUNT) return;
    options_screen.row = row;
    play_sound(SFX_MENU_MOVE);
}

// A confirm released on a row: true when it was BACK.
bool activate_row() {
    const int32_t row = options_screen.row;
    if (row == ROW_BACK) return true;
    if (row == ROW_FULLSCREEN || row == ROW_VSYNC) flip_switch(row);
    if (row == ROW_RESTORE_KEYS) restore_default_keys();
    if (row >= ROW_FIRST_KEY && row < ROW_RESTORE_KEYS) {
        options_screen.waiting_control = row - ROW_FIRST_KEY;
        options_screen.refused = false;
    }
    return false;
}

// The mouse or a finger on a row highlights it; a click or a tap works the
// row as a confirm would, and on the volume turns it down or up by the
// side of the value it lands on. True when the row was BACK.
bool click_row(RowPicker &picker) {
    Rectangle rows[OPTION_ROW_COUNT];
    for (int32_t i = 0; i < OPTION_ROW_COUNT; ++i) rows[i] = options_row_rect(i);
    const int32_t before = options_screen.row;
    const int32_t chosen = pick_row(picker, rows, OPTION_ROW_COUNT, &options_screen.row);
    if (options_screen.row != before) play_sound(SFX_MENU_MOVE);
    if (chosen < 0) return false;
    if (chosen == ROW_VOLUME) {
        step_volume(pointer.at.x < options_volume_split_x() ? -1 : 1);
        return false;
    }
    return activate_row();
}

// Only options_requested updates this edge, so it stands still while the options screen runs. That
// screen waits for Select to be let go before it returns, or the same press could open it again.
ButtonEdge select_button = {GAMEPAD_BUTTON_MIDDLE_LEFT, false};

// Indexed by control number, so the order has to match the slots of the key array in the settings.
constexpr const char *CONTROL_LABELS[BIND_COUNT] = {"ATTRACT KEY", "REPEL KEY", "BOMB KEY", "MEOW KEY", "PAUSE KEY"};

// Puts what the screen shows now where the draw pass reads it.
void refresh_view() {
    OptionsView &view = options_view;
    view.rows.clear();
    for (int32_t row = 0; row < OPTION_ROW_COUNT; ++row) view.rows.push_back(options_row(row));
    view.chosen = options_screen.row;
    view.volume_row = ROW_VOLUME;
    view.volume = settings_in_effect().volume;
    view.volume_steps = VOLUME_STEPS;
    const int32_t waiting = options_screen.waiting_control;
    if (waiting < 0) {
        view.help[0] = "UP/DOWN - CHOOSE   LEFT/RIGHT - VOLUME";
        view.help[1] = "Z/ENTER - CHANGE   O/BACKSPACE - BACK";
    } else {
        view.help[0] = options_screen.refused ? "USE A LETTER, A DIGIT, SPACE OR ENTER"
                                              : std::string("PRESS THE NEW ") + CONTROL_LABELS[waiting];
        constexpr const char *KEEP_OLD_KEY[] = {"BACKSPACE - KEEP THE OLD KEY", "B - KEEP THE OLD KEY",
                                                "TAP - KEEP THE OLD KEY"};
        view.help[1] = KEEP_OLD_KEY[input_device()];
    }
}

}  // namespace

PanelRow options_row(int32_t row) {
    const Settings s = settings_in_effect();
    switch (row) {
        case ROW_VOLUME: return {"VOLUME", "< " + std::to_string(s.volume) + " >"};
        case ROW_FULLSCREEN: return {"FULL SCREEN", s.fullscreen ? "ON" : "OFF"};
        case ROW_VSYNC: return {"VSYNC", s.vsync ? "ON" : "OFF"};
        case ROW_RESTORE_KEYS: return {"RESTORE DEFAULT KEYS", ""};
        case ROW_BACK: return {"BACK", ""};
        default: break;
    }
    const int32_t control = row - ROW_FIRST_KEY;
    if (control < 0 || control >= BIND_COUNT) return {"", ""};
    if (options_screen.waiting_control == control) return {CONTROL_LABELS[control], "..."};
    const char *name = bound_key_name(s.keys.key[control]);
    return {CONTROL_LABELS[control], name ? name : "?"};
}

bool options_line_clicked(RowPicker &picker) {
    const Rectangle line = options_line_rect();
    return pick_row(picker, &line, 1, nullptr) == 0;
}

bool options_requested() {
    const bool key = seam.key_pressed(KEY_O);
    // Looked at even when O was pressed, since button_pressed has to see the button to keep its
    // edge up to date.
    const bool select = button_pressed(select_button);
    return key || select;
}

void run_options() {
    if (frozen_panel == PANEL_NONE) freeze_picture();
    const int32_t panel_before = frozen_panel;
    frozen_panel = PANEL_OPTIONS;
    options_screen = OptionsScreen{0, -1, false};
    MenuInputs before = held_inputs();
    bool confirm_latch = false;
    RowPicker picker, keep_old_key;
    for (;;) {
        refresh_view();
        next_frame();
        const MenuInputs now = held_inputs();
        if (options_screen.waiting_control >= 0) {
            // A click or a tap anywhere keeps the old key, as Backspace does.
            const bool clicked = pointer_clicked(keep_old_key);
            wait_for_key((now.back && !before.back) || clicked);
        } else {
            keep_old_key = RowPicker{};
            if (now.back && !before.back) break;
            if (click_row(picker)) break;
            if (now.up && !before.up) move_row(-1);
            if (now.down && !before.down) move_row(1);
            if (options_screen.row == ROW_VOLUME && now.left && !before.left) step_volume(-1);
            if (options_screen.row == ROW_VOLUME && now.right && !before.right) step_volume(1);
            // Only a fresh press counts: a confirm key just taken as a
            // control's new key is still held when its prompt closes.
            if (now.confirm && !before.confirm) {
                confirm_latch = true;
            } else if (!now.confirm && confirm_latch) {
                confirm_latch = false;
                if (activate_row()) break;
            }
        }
        before = now;
    }
    // Keys let go of here must not act on the screen below.
    refresh_view();
    while (held_inputs().confirm || held_inputs().back) next_frame();
    frozen_panel = panel_before;
}

void reset_options_screen() {
    options_screen = FIRST_OPENED;
    select_button.was_down = false;
}
