#include "shell/stage_play.h"

#include "draw/stage_list_draw.h"
#include "player/actions.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "shell/best_runs.h"
#include "shell/frame.h"
#include "shell/menu_inputs.h"
#include "shell/pause.h"
#include "shell/pointer.h"
#include "shell/progress.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/sound.h"
#include "shell/stage_files.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/meter.h"
#include "sim/spawners.h"
#include "sim/stage_results.h"
#include "sim/text_boxes.h"
#include "stage/stage_loading.h"
#include "world/custom_stage.h"

namespace {

// What goes back from a stage's problems, by device.
constexpr const char *PROBLEMS_BACK_LINE[] = {"Z/ENTER OR O/BACKSPACE - BACK", "A OR B - BACK", "TAP TO GO BACK"};

// Runs frames while a key is held; the world keeps going meanwhile.
void wait_for_release(int key) {
    while (seam.key_down(key)) next_frame();
}

}  // namespace

void check_device_keys() {
    if (seam.key_down(KEY_J)) {
        wait_for_release(KEY_J);
        joystick_mode = 1;
    }
    if (seam.key_down(KEY_K)) {
        wait_for_release(KEY_K);
        joystick_mode = 0;
    }
}

namespace {

// A click or a tap on an open text box continues past it.
void continue_tapped_box(RowPicker &picker) {
    Rectangle boxes[TEXT_BOX_COUNT];
    for (int32_t slot = 0; slot < TEXT_BOX_COUNT; ++slot) boxes[slot] = text_box_target(slot);
    const int32_t chosen = pick_row(picker, boxes, TEXT_BOX_COUNT, nullptr);
    if (chosen >= 0) continue_text_box(chosen);
}

// Keeps the results of the stage just won for the summary and saves a new
// best time: the built-in stages' under their number, any other stage's
// under its files' checksum.
void note_won_stage() {
    won_stage.results = stage_results;
    const int32_t steps = stage_results.steps;
    if (stage_index == CUSTOM_STAGE) {
        won_stage.earlier_best = best_checksum_time(custom_stage_checksum);
        won_stage.new_best = record_checksum_time(custom_stage_checksum, steps);
        won_stage.best_steps = best_checksum_time(custom_stage_checksum);
    } else {
        won_stage.earlier_best = best_stage_time(stage_index);
        won_stage.new_best = record_stage_time(stage_index, steps);
        won_stage.best_steps = best_stage_time(stage_index);
    }
}

// Keeps the world running until the fade to black has finished.
void finish_stage_fade() {
    do {
        next_frame();
    } while (fade_alpha < 1.0f);
}

}  // namespace

void restart_stage() {
    const int32_t stage = stage_index;
    new_game_reset();
    stage_index = stage;
}

void new_game_reset() {
    box_pattern_u = 0.0f;
    box_pattern_v = 0.0f;
    box_pattern_phase = 0;
    player_slot = -1;
    screen_state = SCREEN_TITLE;

    banner_timer = 1.0f;
    pulse_angle = 1.0f;
    wobble_clock = 1.0f;
    bob_angle = 1.0f;
    orbit_angle = 1.0f;

    clear_text_boxes();
    for (int32_t i = 0; i < RING_COUNT; ++i) reset_ring(i);
    camera = Camera2D{{512, 512}, {512, 512}, 0.0f, 1.0f};
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
    // Every slot is free now. A pumpkin loaded before the cat existed (a
    // custom stage is checked before the game starts) may have had the slot
    // the cat takes next, and the next stage reset kills the pumpkin's slot.
    game.pumpkin_slot = -1;
    game.smile_slot = -1;
    reset_world_tables();
    player_slot = spawn_cat(200, 600, 0);
    reset_menu_latches();

    menu_selection = MENU_TUTORIAL;
    menu_count = 3;
    banner_kind = -1;
    for (int32_t i = 0; i < 4; ++i) {
        game.action_cooldown[i] = ACTION_COOLDOWN;
        game.action_cooldown_rate[i] = 4.0f;
    }
    debug_overlay = 0;
    tutorial_triggers = 0;
    stage_complete = 0;
    game.tutorial_cop = -1;
    game.tutorial_thug = -1;
    game.tutorial_rock = -1;
    game.meter_segments = 0;
    nav_debug = 0;
    game.meter_step_timer = METER_STEPS_PER_SEGMENT;
    game.food = 0.0f;
    for (MeterSpark &spark : game.meter_sparks) spark = MeterSpark{};
    stage_index = 0;
}

ResultChoice play_stage() {
    screen_state = SCREEN_PLAYING;
    reset_stage(stage_index);
    watch_focus();
    RowPicker box_picker;
    while (!stage_complete) {
        check_device_keys();
        if (seam.key_down(KEY_N)) {
            wait_for_release(KEY_N);
            nav_debug = !nav_debug;
        }
        if (pause_requested()) run_pause();
        next_frame();
        continue_tapped_box(box_picker);
    }
    note_won_stage();
    end_stage_run();
    finish_stage_fade();
    const ResultChoice choice = stage_summary();
    stage_complete = 0;
    return choice;
}

ResultChoice stage_summary() {
    screen_state = SCREEN_SUMMARY;
    camera.rotation = 0.0f;
    camera.zoom = 1.0f;
    start_fade(BLACK, 1.0f, -0.04f);
    while (fade_alpha > 0.0f) next_frame();
    const ResultChoice choice = choose_result();
    play_sound(SFX_CONFIRM);
    banner_kind = -1;
    // A Z still held here must not count as a confirm on the title.
    do {
        next_frame();
    } while (confirm_down());
    hide_results_choices();
    return choice;
}

void show_stage_problems(const std::string &name, const std::vector<std::string> &lines) {
    const int32_t state_before = screen_state;
    screen_state = SCREEN_STAGE_LIST;
    StageListView &view = stage_list_view;
    view.problems_title = name;
    view.problems = lines;
    view.help[0] = "MEND THE STAGE AND TRY AGAIN";
    view.help[1] = PROBLEMS_BACK_LINE[input_device()];
    play_sound(SFX_MENU_MOVE);
    MenuInputs before = held_inputs();
    RowPicker anywhere;
    for (;;) {
        next_frame();
        const MenuInputs now = held_inputs();
        if ((now.confirm && !before.confirm) || (now.back && !before.back) || pointer_clicked(anywhere)) break;
        before = now;
    }
    wait_for_menu_release();
    view.problems.clear();
    screen_state = state_before;
}
