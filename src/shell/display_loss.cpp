#include "shell/display_loss.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#endif

#include "shell/seam.h"

namespace {

bool connection_lost = false;

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
using IoErrorHandler = int (*)(void *display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler handler);

// Xlib exits as soon as this returns, so it never does.
int end_on_lost_display(void *) {
    if (connection_lost) _exit(0);   // an exit handler touched the display after all
    connection_lost = true;
    seam.exit_process(0);
    fflush(stdout);
    _exit(0);
}
#endif

}  // namespace

void watch_display_connection() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    // SDL loads Xlib itself when the window is an X11 one; only then is
    // there a handler to set.
    void *xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    if (auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"))) set(end_on_lost_display);
    dlclose(xlib);
#endif
}

bool display_connection_lost() { return connection_lost; }
