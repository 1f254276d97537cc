// window_shot WINDOW_ID FILE.png: saves what an X window shows as a picture.
#include <cstdio>
#include <string>

#include "raylib.h"
#include "x11_capture.h"

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_shot WINDOW_ID FILE.png\n");
        return 2;
    }
    Capture capture;
    if (!capture_window(argv[1], &capture)) {
        std::fprintf(stderr, "window_shot: cannot read window %s\n", argv[1]);
        return 1;
    }
    SetTraceLogLevel(LOG_WARNING);
    const Image picture{capture.rgb.data(), capture.width, capture.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8};
    return ExportImage(picture, argv[2]) ? 0 : 1;
}
