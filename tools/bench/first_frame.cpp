// vornash-first-frame.so: times a program's start-up to its first frame.
// Preloaded (LD_PRELOAD) into the game or the bare program, it notes the
// moment SDL's first buffer swap returns, when the first frame has been
// handed to the display, and ends the process there, so that closing
// down is left out of the figure:
//
//   FIRST_FRAME_FILE=FILE LD_PRELOAD=./vornash-first-frame.so PROGRAM...
//
// writes the clock's reading (CLOCK_REALTIME, nanoseconds) to FILE.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(void *window) {
    using Swap = void (*)(void *);
    static const Swap swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (swap != nullptr) swap(window);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char *file = std::getenv("FIRST_FRAME_FILE");
    if (FILE *out = file != nullptr ? std::fopen(file, "w") : nullptr) {
        std::fprintf(out, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(out);
    }
    _exit(swap != nullptr ? 0 : 1);
}
