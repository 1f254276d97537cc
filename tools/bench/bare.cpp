// vornash-bare: the least a raylib program of the game's window costs, to
// time the game against on the same machine. It opens the window the way
// the game does (the same size and flags, no depth buffer, full screen when
// asked) and the audio device, then clears and presents frames.
//
//   vornash-bare                  one frame, then exit: the start-up to beat
//   vornash-bare --frames N [--fullscreen]
//                                 N frames as fast as they go; prints the
//                                 window's size and the frame times
//   vornash-bare --one-rectangle  also fills one small rectangle in each
//                                 frame: the least a program that draws
//                                 anything pays, as software OpenGL compiles
//                                 code for its first drawing
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame_times.h"
#include "raylib.h"

#if defined(PLATFORM_DESKTOP_SDL)
#include <SDL2/SDL.h>
#endif

namespace {

constexpr int WINDOW_SIDE = 1024;
// Left out of the figures, as the game's first frames are.
constexpr int SETTLING_FRAMES = 30;

int usage() {
    fprintf(stderr, "usage: vornash-bare [--frames N] [--fullscreen] [--one-rectangle]\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    int frames = 1;
    bool fullscreen = false;
    bool one_rectangle = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fullscreen") == 0) {
            fullscreen = true;
        } else if (std::strcmp(argv[i], "--one-rectangle") == 0) {
            one_rectangle = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
            if (frames < 1) return usage();
        } else {
            return usage();
        }
    }
    SetTraceLogLevel(LOG_ERROR);
#if defined(PLATFORM_DESKTOP_SDL)
    // Without a depth buffer, as the game's window has none (asked for the
    // same way, before raylib starts SDL).
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(WINDOW_SIDE, WINDOW_SIDE, "bare");
    InitAudioDevice();
    if (fullscreen) ToggleBorderlessWindowed();
    if (frames > 1) ClearWindowState(FLAG_VSYNC_HINT);
    FrameTimes times;
    for (int i = 0; i < frames; ++i) {
        BeginDrawing();
        ClearBackground(BLACK);
        if (one_rectangle) DrawRectangle(0, 0, 16, 16, RED);
        EndDrawing();
        times.mark(i > SETTLING_FRAMES);
    }
    if (frames > 1)
        printf("window %dx%d%s: bare median %.2f ms p95 %.2f ms\n", GetScreenWidth(), GetScreenHeight(),
               fullscreen ? " full screen" : "", times.median(), times.p95());
    CloseAudioDevice();
    CloseWindow();
    return 0;
}
