#include "play.h"

#include <cstdio>
#include <cstdlib>

#include "draw/letterbox.h"
#include "frame_times.h"
#include "raylib.h"
#include "replay/bot.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/saved_files.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "sim/game_record.h"
#include "sim/rng.h"

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
// The first frames compile the software renderer's shaders and let the
// window reach its full-screen size; they are left out.
constexpr int TITLE_SETTLING_FRAMES = 30;
// Full screen is asked for once the window has settled, as a player's F11
// would: asked for at start-up, a window first shrunk to fit a small screen
// can keep that size under a desktop without a window manager.
constexpr int FULL_SCREEN_FRAME = 5;
constexpr int TITLE_TIMED_FRAMES = 120;
constexpr int32_t MAIN_STAGE = 1;
// The main stage is timed from 9 s of play on, when the crowd is out.
constexpr int MAIN_STAGE_SETTLING_FRAMES = 540;
constexpr int MAIN_STAGE_TIMED_FRAMES = 180;

FrameTimes title_frames, stage_frames;
int frames_shown = 0;
int stage_frames_shown = 0;
bool bot_playing = false;
bool full_screen_wanted = false;

void install_bot();

void report_and_exit() {
    const Rectangle shown = letterbox(GetScreenWidth(), GetScreenHeight());
    printf("window %dx%d%s, picture %dx%d: title median %.2f ms p95 %.2f ms; main stage median %.2f ms p95 %.2f ms\n",
           GetScreenWidth(), GetScreenHeight(), is_fullscreen() ? " full screen" : "",
           static_cast<int>(shown.width), static_cast<int>(shown.height), title_frames.median(), title_frames.p95(),
           stage_frames.median(), stage_frames.p95());
    fflush(stdout);
    std::exit(0);
}

void after_frame() {
    ++frames_shown;
    if (!bot_playing) {
        if (frames_shown == FULL_SCREEN_FRAME && full_screen_wanted) set_fullscreen(true);
        title_frames.mark(frames_shown > TITLE_SETTLING_FRAMES);
        if (frames_shown == TITLE_SETTLING_FRAMES + TITLE_TIMED_FRAMES) install_bot();
        return;
    }
    const bool on_main_stage = screen_state == SCREEN_PLAYING && stage_index == MAIN_STAGE;
    if (on_main_stage) ++stage_frames_shown;
    stage_frames.mark(on_main_stage && stage_frames_shown > MAIN_STAGE_SETTLING_FRAMES);
    if (stage_frames.count() == MAIN_STAGE_TIMED_FRAMES) report_and_exit();
}

void keep_hooks() {
    seam.frame_drawn = after_frame;
    seam.exit_process = [](int) { report_and_exit(); };
}

// The scripted player takes over on the title and starts the main stage.
void install_bot() {
    BotPlan plan;
    plan.menu_choices = {MENU_START};
    plan.frame_time = FRAME_SECONDS;
    install_bot_seam(plan, nullptr);
    keep_hooks();
    bot_playing = true;
}

// Until the bot takes over: no keys, and every frame worth one step.
void install_idle_seam() {
    seam = raylib_seam();
    seam.key_down = [](int) { return false; };
    seam.key_pressed = [](int) { return false; };
    seam.gamepad_button_down = [](int, int) { return false; };
    seam.frame_time = [] { return FRAME_SECONDS; };
    keep_hooks();
}

}  // namespace

void bench_play(bool fullscreen) {
    drawing_enabled = true;
    install_idle_seam();
    seed_rng_with(7);
    use_saved_files_folder("");
    load_settings();
    settings_override.fullscreen = 0;
    full_screen_wanted = fullscreen;
    start_up();
    apply_settings();
    SetRandomSeed(7);
    // As fast as the machine draws, whatever the settings say.
    ClearWindowState(FLAG_VSYNC_HINT);
    std::exit(run_screen_flow(-1));
}
