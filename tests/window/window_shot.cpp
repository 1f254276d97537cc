// window_shot WINDOW_ID FILE.png: saves what one X window shows as a picture.
#include <cstdio>
#include <cstdlib>

#include "raylib.h"
#include "window/x_screen.h"

// Grabs one X window into an RGB buffer and exports it through raylib; exits with 2 on wrong
// usage, 1 when reading or writing fails.
int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_shot WINDOW_ID FILE.png\n");
        return 2;
    }
    ScreenPixels shot;
    if (!grab_x_window(std::strtoul(argv[1], nullptr, 0), &shot)) {
        std::fprintf(stderr, "window_shot: cannot read window %s\n", argv[1]);
        return 1;
    }
    SetTraceLogLevel(LOG_WARNING);
    // Borrows shot's buffer, so it must not go to UnloadImage.
    const Image picture{shot.rgb.data(), shot.width, shot.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8};
    return ExportImage(picture, argv[2]) ? 0 : 1;
}
