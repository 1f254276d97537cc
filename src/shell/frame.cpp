#include "shell/frame.h"

#include <cmath>

#include "draw/frozen_frame.h"
#include "draw/world_draw.h"
#include "player/actions.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/frame_time.h"
#include "shell/pointer.h"
#include "shell/screen_state.h"
#include "shell/touch_input.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "sim/animation.h"
#include "sim/game_record.h"
#include "sim/meter.h"
#include "sim/spawning.h"
#include "sim/stage_results.h"
#include "sim/tentacles.h"
#include "sim/text_boxes.h"
#include "sim/update.h"

uint8_t vsync_key_latch = 0;
uint8_t fps_key_latch = 0;
bool drawing_enabled = true;

namespace {

bool stage_running() { return !stage_complete && screen_state == SCREEN_PLAYING; }

void toggle_vsync() {
    if (seam.key_pressed(KEY_F10) && vsync_key_latch == 0) {
        vsync_key_latch = 1;
        if (IsWindowState(FLAG_VSYNC_HINT)) {
            ClearWindowState(FLAG_VSYNC_HINT);
        } else {
            SetWindowState(FLAG_VSYNC_HINT);
        }
    } else {
        vsync_key_latch = 0;
    }
}

void toggle_debug_overlay() {
    const bool pressed = seam.key_pressed(KEY_F1);
    if (pressed && fps_key_latch == 0) {
        debug_overlay = !debug_overlay;
        fps_key_latch = 1;
    } else {
        fps_key_latch = 0;
    }
}

}  // namespace

void next_frame() {
    if (seam.window_should_close()) {
        seam.exit_process(0);
        return;
    }
    run_frame();
}

// One displayed frame: the device the player uses, the F10 and F1 keys, then either the frozen picture
// under its panel (paused: no steps at all) or the fixed steps this frame's
// time is worth and the picture.
void run_frame() {
    follow_window_frame();
    // The touch controls first: the first touch makes room round the picture,
    // which moves the picture the pointer is mapped into.
    read_touch_controls();
    read_pointer();
    follow_input_device();
    if (fullscreen_key_pressed()) toggle_fullscreen_setting();
    toggle_vsync();
    toggle_debug_overlay();
    if (frozen_panel != PANEL_NONE) {
        if (drawing_enabled) draw_frozen_frame();
    } else {
        update_steps();
        if (drawing_enabled) draw_world();
    }
    if (seam.frame_drawn) seam.frame_drawn();
    // The first frame is on the screen: the rest of the start-up follows.
    finish_start_up();
}

// Simulation time does not depend on the display rate: a slow frame runs
// several steps, a fast one may run none. The tutorial's boxes are looked
// for once per frame, after the steps.
void update_steps() {
    const int32_t steps = frame_steps(seam.frame_time());
    for (int32_t i = 0; i < steps; ++i) fixed_step();
    if (tutorial_triggers) check_text_triggers();
}

// The order matters and replays depend on it: the cat moves and acts first,
// so its drops and meow are seen by the walkers in the same step; the
// time-driven effects follow; a stage being played then checks its goal,
// lets walkers out of the doors and moves the meter; last, every entity in
// slot order.
void fixed_step() {
    update_cat();         // input, movement, then the four actions
    step_animations();    // entity animations, screen fade, step clocks, banner timer
    step_text_boxes();
    update_rings();
    update_tentacles();
    tick_cooldowns();
    if (stage_running()) end_of_stage_check();
    if (stage_running()) spawn_walkers();
    if (stage_running()) update_meter();
    if (stage_running()) ++stage_results.steps;
    update_entities();
}

void end_of_stage_check() {
    if (game.meter_segments != METER_SEGMENT_COUNT || stage_complete) return;
    banner_kind = BANNER_SUCCESS;
    banner_timer = 4.0f;
    start_fade(BLACK, 0.0f, 0.01f);
    stage_complete = 1;
}

void restart_frame_steps() {
    step_scale = 1.0f;
    step_carry = 0.0f;
    step_count = 0;
}

void reset_frame_driver() {
    vsync_key_latch = 0;
    fps_key_latch = 0;
    drawing_enabled = true;
}
