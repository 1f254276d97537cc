#include "shell/best_runs.h"

#include <cstdio>
#include <filesystem>

#include "draw/frozen_frame.h"
#include "player/cat.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/frame.h"
#include "shell/replay.h"
#include "shell/results_choices.h"
#include "shell/saved_files.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "shell/stage_list_screen.h"
#include "sim/rng.h"
#include "sim/stage_results.h"
#include "world/custom_stage.h"

namespace {

// The platform's own seam while a run is recorded or watched.
Seam live{};
Replay run;
bool recording = false;
bool pointer_used = false;

// Watching.
Replay watched;
bool fast = false;
struct RunOver {};

// Recording: what the player holds, as the recording keeps it; the pointer
// goes by unrecorded.
bool recorded_frame(ReplayFrame *frame) {
    if (live.window_should_close()) return false;
    PointerSample fingers[MAX_TOUCHES];
    if (live.mouse().down || live.touches(fingers) > 0) pointer_used = true;
    *frame = sample_frame(live);
    return true;
}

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

std::string best_run_path(uint32_t checksum) {
    const std::string stages = player_stages_folder();
    if (stages.empty()) return "";
    char name[32];
    std::snprintf(name, sizeof name, "%08x.replay", checksum);
    return (std::filesystem::path(stages).parent_path() / "runs" / name).string();
}

bool has_best_run(uint32_t checksum) {
    std::error_code error;
    const std::string path = best_run_path(checksum);
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void begin_stage_run(const std::string &map_path, uint32_t checksum) {
    run = Replay{};
    run.seed = static_cast<uint64_t>(random_below(1 << 30)) << 30 | static_cast<uint64_t>(random_below(1 << 30));
    run.keys = key_bindings;
    run.stage_path = map_path;
    run.stage_checksum = checksum;
    seed_rng_with(run.seed);
    restart_frame_steps();
    // Under the replay runner the run is already a recording or a replay.
    if (frame_source_installed()) return;
    live = seam;
    install_frame_source(recorded_frame, &run);
    // The pointer and the touch screen keep working; a run that uses them
    // is not kept.
    seam.mouse = live.mouse;
    seam.touches = live.touches;
    recording = true;
    pointer_used = false;
}

void end_stage_run() {
    if (!recording) return;
    recording = false;
    seam = live;
    forget_frame_source();
    const std::string path = best_run_path(run.stage_checksum);
    if (!won_stage.new_best || pointer_used || path.empty()) return;
    std::string error;
    if (!write_saved_file(path, format_replay(run), &error)) {
        std::printf("Best run not kept: %s\n", error.c_str());
        std::fflush(stdout);
    }
    run.frames.clear();
}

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

void reset_best_runs() {
    live = Seam{};
    run = Replay{};
    watched = Replay{};
    recording = false;
    pointer_used = false;
    fast = false;
    next_watched = 0;
}
