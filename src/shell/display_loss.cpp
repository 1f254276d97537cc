#include "shell/display_loss.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
// The game's own window is known through SDL, when raylib runs on it.
#if defined(PLATFORM_DESKTOP_SDL)
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#endif
#endif

#include "shell/seam.h"

namespace {

bool window_gone = false;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
using SetIoErrorHandler = XIOErrorHandler (*)(XIOErrorHandler handler);

// The connection is gone: the run ends through the seam's exit at once,
// since Xlib exits as soon as this returns, so it never does.
int end_on_lost_display(Display *) {
    if (window_gone) _exit(0);   // an exit handler touched the display after all
    window_gone = true;
    seam.exit_process(0);
    fflush(stdout);
    _exit(0);
}

#if defined(PLATFORM_DESKTOP_SDL)
using SetErrorHandler = XErrorHandler (*)(XErrorHandler handler);

Window game_window = 0;
XErrorHandler earlier_error_handler = nullptr;

// An error about the game's own window means that it was destroyed from
// outside. The run then ends as if the player had closed it: SDL hands the
// quit request to the frame loop, and the errors that the rest of the frame
// still causes on the window are let pass. Any other error goes where it
// went before.
int end_on_destroyed_window(Display *display, XErrorEvent *error) {
    if (error->resourceid != game_window) return earlier_error_handler ? earlier_error_handler(display, error) : 0;
    if (!window_gone) {
        window_gone = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return 0;
}

// The X11 window of the current OpenGL context, which is the game's, or 0.
Window current_x11_window() {
    SDL_Window *window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

void watch_game_window(void *xlib) {
    game_window = current_x11_window();
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set != nullptr && game_window != 0) earlier_error_handler = set(end_on_destroyed_window);
}
#else
void watch_game_window(void *) {}
#endif
#endif

}  // namespace

void watch_display_connection() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // SDL loads Xlib itself when the window is an X11 one; only then is
    // there a handler to set.
    void *xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(end_on_lost_display);
    watch_game_window(xlib);
    dlclose(xlib);
#endif
}

bool game_window_gone() { return window_gone; }
