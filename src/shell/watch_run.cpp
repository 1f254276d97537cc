#include "shell/watch_run.h"

#include <string>
#include <vector>

#include "draw/frozen_frame.h"
#include "player/cat.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/best_runs.h"
#include "shell/frame.h"
#include "shell/replay.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "shell/stage_play.h"
#include "sim/rng.h"
#include "world/custom_stage.h"

namespace {

// The platform's own seam while a run is watched.
Seam live{};
// Watching.
Replay watched;
bool fast = false;
struct RunOver {};

// Holds the run where it is, under the pause panel, until P again.
void hold_while_paused() {
    freeze_picture();
    const int32_t panel = frozen_panel;
    frozen_panel = PANEL_PAUSE;
    do {
        draw_frozen_frame();
        if (live.frame_drawn) live.frame_drawn();
        if (live.window_should_close()) live.exit_process(0);
    } while (!live.key_pressed(KEY_P));
    frozen_panel = panel;
}

// Tab held: frames as fast as they can be drawn instead of one a refresh.
void follow_fast_forward() {
    const bool held = live.key_down(KEY_TAB);
    if (held == fast) return;
    fast = held;
    if (fast) {
        ClearWindowState(FLAG_VSYNC_HINT);
    } else if (settings_in_effect().vsync) {
        SetWindowState(FLAG_VSYNC_HINT);
    }
}

void end_fast_forward() {
    if (!fast) return;
    fast = false;
    if (settings_in_effect().vsync) SetWindowState(FLAG_VSYNC_HINT);
}

// Watching: the run's frames, with the viewer's P, Tab and Backspace read
// from the platform between them. Once the stage is won the viewer's own
// keys take over, for its summary.
size_t next_watched = 0;
bool watched_frame(ReplayFrame *frame) {
    if (stage_complete) {
        end_fast_forward();
        seam = live;
        *frame = sample_frame(live);
        return !live.window_should_close();
    }
    if (live.window_should_close()) live.exit_process(0);
    if (live.key_pressed(KEY_BACKSPACE) || next_watched >= watched.frames.size()) return false;
    if (live.key_pressed(KEY_P)) hold_while_paused();
    follow_fast_forward();
    *frame = watched.frames[next_watched++];
    return true;
}

[[noreturn]] void run_over(int) { throw RunOver{}; }

// While a run is watched the mouse stays where it is and clicks nothing, so
// neither it nor a finger can change the run.
PointerSample resting_mouse() {
    PointerSample at = live.mouse();
    at.down = false;
    return at;
}
int no_touches(PointerSample *) { return 0; }

}  // namespace

ResultChoice watch_best_run(const ListedStage &stage) {
    // Under the replay runner the game's input is already a replay's.
    if (frame_source_installed()) return RESULT_LIST;
    std::string text, error;
    const std::string path = best_run_path(stage.checksum);
    if (path.empty() || !read_replay_file(path, &text, &error) || !parse_replay(text, &watched, &error)) {
        show_stage_problems(stage.title, {"its best run cannot be read: " + (error.empty() ? "no file" : error)});
        return RESULT_LIST;
    }
    std::vector<std::string> lines;
    uint32_t checksum = 0;
    if (!check_stage_files(stage.map_path, ProblemNames::FILE_NAMES, &lines, &checksum) ||
        checksum != watched.stage_checksum) {
        new_game_reset();
        show_stage_problems(stage.title, {"its best run was played on the stage before it changed"});
        return RESULT_LIST;
    }
    const KeyBindings keys = key_bindings;
    const int32_t device = joystick_mode;
    new_game_reset();
    stage_index = CUSTOM_STAGE;
    key_bindings = watched.keys;
    joystick_mode = 0;
    seed_rng_with(watched.seed);
    restart_frame_steps();
    live = seam;
    next_watched = 0;
    install_frame_source(watched_frame, nullptr);
    seam.exit_process = run_over;
    seam.mouse = resting_mouse;
    seam.touches = no_touches;
    results_offer = {false, true, RESULT_LIST};
    ResultChoice choice = RESULT_LIST;
    try {
        choice = play_stage();
    } catch (const RunOver &) {
    }
    seam = live;
    forget_frame_source();
    end_fast_forward();
    key_bindings = keys;
    joystick_mode = device;
    new_game_reset();
    return choice;
}

void reset_watched_run() {
    live = Seam{};
    watched = Replay{};
    fast = false;
    next_watched = 0;
}
