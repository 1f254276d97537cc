// VORNASH: a cat herds a town's crowd to a hungry pumpkin.
#include <cstdio>
#include <string>

#include "shell/assets.h"
#include "shell/progress.h"
#include "shell/screen_flow.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "sim/rng.h"
#include "world/custom_stage.h"
#ifdef __EMSCRIPTEN__
#include "shell/web/browser.h"
#include "shell/web/browser_storage.h"
#endif
#ifdef _WIN32
#include "shell/windows/console.h"
#endif

int main(int argc, char **argv) {
#ifdef _WIN32
    attach_parent_console();
#endif
    const std::string option = argc > 1 ? argv[1] : "";
    [[maybe_unused]] int32_t opening_stage = -1;
    if (argc == 3 && option == "--check-stage") return check_stage_command(argv[2]);
    if (argc == 3 && option == "--stage") {
        if (!prepare_stage_to_play(argv[2], nullptr)) return 1;
        opening_stage = CUSTOM_STAGE;
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: vornash [--stage MAP.png | --check-stage MAP.png]\n");
        return 2;
    }
    seed_rng();
#ifdef __EMSCRIPTEN__
    restore_saved_files();
#endif
    load_settings();
    load_progress();
    start_up();
    apply_settings();
#ifdef __EMSCRIPTEN__
    run_in_browser();
#else
    return run_screen_flow(opening_stage);
#endif
}
