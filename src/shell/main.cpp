// VORNASH: a cat herds a town's crowd to a hungry pumpkin.
#include "shell/assets.h"
#include "shell/data_folder.h"
#include "shell/options.h"
#include "shell/process.h"
#include "shell/progress.h"
#include "shell/screen_flow.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "shell/share_link.h"
#include "shell/stage_list.h"
#include "sim/rng.h"
#include "world/custom_stage.h"
#ifdef __EMSCRIPTEN__
#include "shell/web/browser.h"
#include "shell/web/browser_storage.h"
#endif
#ifdef _WIN32
#include "shell/windows/console.h"
#endif

// Start-up runs in a fixed order: command line, data folder, custom stage, saved files, then the
// game itself, so a failure in an earlier step ends the program before settings are loaded.
int main(int argc, char **argv) {
#ifdef _WIN32
    attach_parent_console();
#endif
    ignore_broken_pipe();
    LaunchOptions options;
#ifdef __EMSCRIPTEN__
    // A page has no command line; leaving the options out also keeps the
    // stage file tools out of the download.
    (void)argc;
    (void)argv;
#else
    const int status = read_command_line(argc, argv, &options);
    // Help and version give 0 and a mistake gives 2, so every status from 0 up ends the program;
    // only -1 goes on.
    if (status >= 0) return status;
    // The command-line tools return before the data folder is looked for. If several are given,
    // the first in this order wins.
    if (!options.check_stage_file.empty()) return check_stage_command(options.check_stage_file);
    if (options.list_stages) return list_stages_command();
    if (!options.share_link_file.empty()) return share_link_command(options.share_link_file, options.share_link_base);
#endif
    std::string data_problem;
    if (!find_data_folder(&data_problem)) {
#ifdef _WIN32
        // Started from Explorer there is no console to print to.
        tell_player_without_console(data_problem + "\n\nKeep vornash.exe in its VORNASH folder, with the gfx, sfx, "
                                                   "shaders and pack folders beside it, as the zip unpacks it.");
#endif
        return 1;
    }
    // -1 means that no stage was named. The browser build never reads it, hence maybe_unused.
    [[maybe_unused]] int32_t opening_stage = -1;
#ifndef __EMSCRIPTEN__
    if (!options.stage_file.empty()) {
        if (!prepare_stage_to_play(options.stage_file, nullptr)) return 1;
        opening_stage = CUSTOM_STAGE;
    }
#endif
    seed_rng();
#ifdef __EMSCRIPTEN__
    restore_saved_files();
#endif
    load_settings();
    // With neither --fullscreen nor --windowed the override is left as it was.
    if (options.window != WindowStart::DEFAULT) {
        settings_override.fullscreen = options.window == WindowStart::FULLSCREEN ? 1 : 0;
    }
    // -1 passes through when no volume was given; 0 could not mean that, as it is what --mute
    // sets.
    settings_override.volume = options.volume;
    load_progress();
    start_up();
    apply_settings();
#ifdef __EMSCRIPTEN__
    run_in_browser();
#else
    return run_screen_flow(opening_stage);
#endif
}
