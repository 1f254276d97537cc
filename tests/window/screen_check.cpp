// screen_check OUT.png [X Y W H [--hud]]: saves what the X display shows
// (frames and desktop included) as a PNG. Given the client rectangle of the
// game's window, also checks the letterbox a player sees there: the window
// lies on the screen, the largest centred square shows the picture (with the
// HUD's gauges in its bottom-left corner when --hud is given) and whatever of
// the window it leaves is black. Prints what it found; exit 1 on a failure.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "raylib.h"
#include "window/x_screen.h"

namespace {

struct Area {
    int x, y, w, h;
};

int luma(const ScreenPixels &s, int x, int y) {
    const unsigned char *p = &s.rgb[(static_cast<size_t>(y) * s.width + x) * 3];
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// Share of the area's on-screen pixels brighter than `threshold`.
double bright_share(const ScreenPixels &s, Area a, int threshold) {
    long bright = 0, total = 0;
    for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x) {
            if (x < 0 || y < 0 || x >= s.width || y >= s.height) continue;
            ++total;
            bright += luma(s, x, y) > threshold;
        }
    return total == 0 ? 0.0 : static_cast<double>(bright) / static_cast<double>(total);
}

int failures = 0;

void expect(bool ok, const char *what, double value) {
    std::printf("%s %s (%.3f)\n", ok ? "ok  " : "FAIL", what, value);
    failures += !ok;
}

}  // namespace

int main(int argc, char **argv) {
    const bool check_hud = argc == 7 && std::string(argv[6]) == "--hud";
    if (argc != 2 && argc != 6 && !check_hud) {
        std::fprintf(stderr, "usage: screen_check OUT.png [X Y W H [--hud]]\n");
        return 2;
    }
    ScreenPixels screen;
    if (!grab_x_screen(&screen)) {
        std::fprintf(stderr, "screen_check: could not read the X display\n");
        return 1;
    }
    SetTraceLogLevel(LOG_WARNING);
    const Image image = {screen.rgb.data(), screen.width, screen.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8};
    if (!ExportImage(image, argv[1])) {
        std::fprintf(stderr, "screen_check: could not write %s\n", argv[1]);
        return 1;
    }
    if (argc == 2) return 0;

    const Area window = {std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    expect(window.x >= 0 && window.y >= 0 && window.x + window.w <= screen.width &&
               window.y + window.h <= screen.height,
           "the window lies wholly on the screen", 0);
    const int side = window.w < window.h ? window.w : window.h;
    const Area picture = {window.x + (window.w - side) / 2, window.y + (window.h - side) / 2, side, side};
    // In picture pixels of 1024: the action gauges in the bottom-left corner.
    const auto scaled = [&](int v) { return v * side / 1024; };
    const Area hud = {picture.x + scaled(10), picture.y + scaled(910), scaled(260), scaled(100)};
    const double shown = bright_share(screen, picture, 12);
    expect(shown > 0.8, "the picture fills its square", shown);
    if (check_hud) {
        const double gauges = bright_share(screen, hud, 40);
        expect(gauges > 0.3, "the HUD's gauges are drawn in the bottom-left corner", gauges);
    }
    const Area bars[] = {
        {window.x, window.y, picture.x - window.x, window.h},
        {picture.x + side, window.y, window.x + window.w - picture.x - side, window.h},
        {window.x, window.y, window.w, picture.y - window.y},
        {window.x, picture.y + side, window.w, window.y + window.h - picture.y - side},
    };
    for (const Area &bar : bars) {
        if (bar.w <= 0 || bar.h <= 0) continue;
        const double lit = bright_share(screen, bar, 8);
        expect(lit == 0.0, "a letterbox bar is black", lit);
    }
    return failures == 0 ? 0 : 1;
}
