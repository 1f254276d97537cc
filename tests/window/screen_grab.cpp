// screen_grab OUT.png: saves what the X display shows (the whole root
// window, every window's frame and the desktop included) as a PNG, so window
// tests can check the picture a player sees rather than the game's own.
#include <cstdio>

#include "raylib.h"
#include "window/x_screen.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_grab OUT.png\n");
        return 2;
    }
    ScreenPixels screen;
    if (!grab_x_screen(&screen)) {
        std::fprintf(stderr, "screen_grab: could not read the X display\n");
        return 1;
    }
    SetTraceLogLevel(LOG_WARNING);
    const Image image = {screen.rgb.data(), screen.width, screen.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8};
    if (!ExportImage(image, argv[1])) {
        std::fprintf(stderr, "screen_grab: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
