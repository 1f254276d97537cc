#include "shell/screen_flow.h"

#include "draw/results.h"
#include "draw/screens.h"
#include "player/cat.h"
#include "shell/dropped_stage.h"
#include "shell/frame.h"
#include "shell/menu_inputs.h"
#include "shell/options_screen.h"
#include "shell/pointer.h"
#include "shell/progress.h"
#include "shell/results_choices.h"
#include "shell/screen_state.h"
#include "shell/sound.h"
#include "shell/stage_list_screen.h"
#include "shell/stage_play.h"
#include "sim/entity.h"

namespace {

constexpr int32_t MAIN_STAGE = 1;

// Up and Down move the selection once per press and never wrap.
void step_menu_selection() {
    const Entity &cat = entities[player_slot];
    if (cat.hold_up && !menu_latches.up && menu_selection > 0) {
        --menu_selection;
        play_sound(SFX_MENU_MOVE);
        menu_latches.up = 1;
    }
    if (cat.hold_down && !menu_latches.down && menu_selection < menu_count - 1) {
        ++menu_selection;
        play_sound(SFX_MENU_MOVE);
        menu_latches.down = 1;
    }
}

// The mouse or a finger on an entry highlights it; a click or a tap on it
// chooses it.
bool pick_title_entry(RowPicker &picker) {
    Rectangle entries[3];
    for (int32_t i = 0; i < 3; ++i) entries[i] = title_entry_rect(i);
    const int32_t before = menu_selection;
    const int32_t chosen = pick_row(picker, entries, menu_count, &menu_selection);
    if (menu_selection != before) play_sound(SFX_MENU_MOVE);
    return chosen >= 0;
}

// The title stays up for 41 more frames after a confirm.
void confirm_delay() {
    float countdown = 1.0f;
    while (countdown > 0.0f) {
        countdown = static_cast<float>(static_cast<double>(countdown) - 0.025);
        next_frame();
    }
}

}  // namespace

int run_screen_flow(int32_t opening_stage) {
    for (;;) {
        new_game_reset();
        if (opening_stage != -1) {
            stage_index = opening_stage;
            opening_stage = -1;
            play_built_in_stages();
            continue;
        }
        title_best_steps = best_stage_time(MAIN_STAGE);
        const int32_t choice = title_menu();
        if (choice == MENU_EXIT) return 0;
        stage_index = choice == MENU_TUTORIAL ? 0 : 1;
        play_built_in_stages();
    }
}

void play_built_in_stages() {
    for (;;) {
        // After the tutorial comes the main stage; after any other, the stage list's first.
        const bool tutorial = stage_index == 0;
        results_offer = {tutorial || stage_list_has_stages(), false, tutorial ? RESULT_NEXT : RESULT_TITLE};
        const ResultChoice choice = play_stage();
        if (choice == RESULT_RETRY) {
            restart_stage();
            continue;
        }
        if (choice == RESULT_NEXT && tutorial) {
            // A won tutorial leads straight into the main game.
            stage_index = 1;
            continue;
        }
        if (choice == RESULT_NEXT) run_stage_list(0);
        return;
    }
}

int32_t title_menu() {
    // The choice is taken when Z or the button is released, not pressed.
    bool confirm_latch = false;
    RowPicker picker, list_line, options_line;
    for (;;) {
        next_frame();
        check_device_keys();
        if (options_requested() || options_line_clicked(options_line)) {
            run_options();
            confirm_latch = false;
            picker = RowPicker{};
            options_line = RowPicker{};
            continue;
        }
        if (const std::string dropped = take_dropped_stage(); !dropped.empty()) {
            run_stage_list(-1, dropped);
            confirm_latch = false;
            picker = RowPicker{};
            continue;
        }
        if (stage_list_requested(list_line)) {
            run_stage_list();
            confirm_latch = false;
            picker = RowPicker{};
            list_line = RowPicker{};
            continue;
        }
        step_menu_selection();
        if (pick_title_entry(picker)) break;
        if (confirm_down()) {
            confirm_latch = true;
        } else if (confirm_latch) {
            break;
        }
    }
    play_sound(SFX_CONFIRM);
    confirm_delay();
    return menu_selection;
}
