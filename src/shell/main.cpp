// VORNASH: a cat herds a town's crowd to a hungry pumpkin.
#include "shell/assets.h"
#include "shell/screen_flow.h"
#include "sim/rng.h"
#ifdef __EMSCRIPTEN__
#include "shell/web/browser.h"
#endif
#ifdef _WIN32
#include "shell/windows/console.h"
#endif

int main(int, char **) {
#ifdef _WIN32
    attach_parent_console();
#endif
    seed_rng();
    start_up();
#ifdef __EMSCRIPTEN__
    run_in_browser();
#else
    return run_screen_flow();
#endif
}
