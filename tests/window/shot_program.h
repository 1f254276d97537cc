// What the screenshot programs share: a window with the game's catalogue
// loaded, one frame of the game's own draw pass read back upright and saved
// as a PNG, pixel counts, and the "ok"/"FAIL" lines with the verdict.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "sim/animation.h"
#include "sim/rng.h"

namespace shot_program {

inline std::string out_dir;
inline int failures = 0;

inline void expect(bool ok, const char *scene, const std::string &what) {
    std::printf("%s %s: %s\n", ok ? "ok  " : "FAIL", scene, what.c_str());
    if (!ok) ++failures;
}

// The pixels of `area` that are `wanted`; the part outside the picture counts none.
inline int count_pixels(const Image &image, Rectangle area, bool (*wanted)(Color)) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            if (x >= 0 && y >= 0 && x < image.width && y < image.height) n += wanted(GetImageColor(image, x, y));
        }
    }
    return n;
}

// The last drawn frame, read back upright. The render target keeps the alpha
// of translucent draws; the window shows it over black, so the copy drops it.
inline Image read_back() {
    Image picture = LoadImageFromTexture(render_target.texture);
    ImageFlipVertical(&picture);
    ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    return picture;
}

inline void save(const Image &picture, const char *name) {
    const std::string path = out_dir + "/" + name + ".png";
    if (!ExportImage(picture, path.c_str())) expect(false, name, "could not write " + path);
}

// One drawn frame of the game, read back and saved as OUT_DIR/name.png.
inline Image draw_and_save(const char *name) {
    draw_world();
    Image picture = read_back();
    save(picture, name);
    return picture;
}

// Reads OUT_DIR from the command line and opens the window with the game's
// assets; false (after a usage line) when the command line is wrong.
inline bool open(int argc, char **argv, const char *program, const char *title) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", program);
        return false;
    }
    out_dir = argv[1];
    std::filesystem::create_directories(out_dir);
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(SCREEN_PIXELS, SCREEN_PIXELS, title);
    render_target = LoadRenderTexture(SCREEN_PIXELS, SCREEN_PIXELS);
    load_catalogue();
    build_animation_table();
    seed_rng_with(1);
    return true;
}

// Closes the window, prints the verdict and gives the exit status.
inline int close() {
    CloseWindow();
    std::printf("%s\n", failures == 0 ? "PASS" : "FAILED");
    return failures == 0 ? 0 : 1;
}

}  // namespace shot_program
