// Checks the screenshots of the view test for what must be on them.
//
//   view_shot_check title TITLE.png ENTRY
//   view_shot_check stage FIRST.png SETTLED.png MOVED.png
//   view_shot_check hud SHOT.png TEX_UI.png
//   view_shot_check notice SHOT.png SHOWN
//   view_shot_check panel SHOT.png
//   view_shot_check filled SHOT.png
//
// FIRST is the stage's first frame (still under the fade-in), SETTLED a frame
// after the fade with the cat at its start (200, 600), MOVED the same view
// after the cat walked 150 pixels to the left. At zoom 1 the camera is
// clamped to x = 512, so the map's left edge is the picture's left edge and
// the cat's ground point is at (200, 512), then at (50, 512).
//
// HUD checks that a stage is being played: its people icon, cell (128, 0) of
// the tex_ui sheet drawn four times as large at (674, 950), shows in SHOT.
//
// NOTICE checks that the line about an unreadable map is on SHOT (SHOWN 1)
// or is not (SHOWN 0): its letters in their own colour on the first line.
//
// PANEL checks that a panel (the options or the pause panel) is drawn over
// the frozen picture: its orange border down the left side.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw/map_notice.h"
#include "raylib.h"

namespace {

int failures = 0;

void check(bool ok, const std::string &what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    if (!ok) ++failures;
}

struct Picture {
    Image image{};
    Color *pixels = nullptr;

    explicit Picture(const char *path) {
        image = LoadImage(path);
        if (image.data != nullptr) pixels = LoadImageColors(image);
    }
    ~Picture() {
        if (pixels != nullptr) UnloadImageColors(pixels);
        UnloadImage(image);
    }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    bool loaded() const { return pixels != nullptr && image.width == 1024 && image.height == 1024; }
    Color at(int x, int y) const { return pixels[y * image.width + x]; }
};

struct Area {
    int x, y, w, h;
};

constexpr Area WHOLE = {0, 0, 1024, 1024};

bool is_black(Color c) { return c.r < 8 && c.g < 8 && c.b < 8; }

double black_share(const Picture &p, Area a) {
    long black = 0;
    for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) black += is_black(p.at(x, y));
    }
    return static_cast<double>(black) / (static_cast<double>(a.w) * a.h);
}

double mean_brightness(const Picture &p, Area a) {
    double sum = 0;
    for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) {
            const Color c = p.at(x, y);
            sum += (c.r + c.g + c.b) / 3.0;
        }
    }
    return sum / (static_cast<double>(a.w) * a.h);
}

// Share of pixels of an area that differ clearly between two pictures.
double changed_share(const Picture &a, const Picture &b, Area area) {
    long changed = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
        for (int x = area.x; x < area.x + area.w; ++x) {
            const Color p = a.at(x, y);
            const Color q = b.at(x, y);
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 48;
        }
    }
    return static_cast<double>(changed) / (static_cast<double>(area.w) * area.h);
}

// The sprite stands on its ground point: look at the 64 x 64 pixels above it.
Area above(int ground_x, int ground_y) { return {ground_x - 32, ground_y - 64, 64, 64}; }

// The menu bars are 68 pixels apart from y = 612; the lower half of a bar
// holds no text, so only the bar's own colour shows there.
Area menu_bar_below_text(int entry) { return {264, 612 + 68 * entry + 38, 496, 12}; }

int check_title(const char *path, int selected) {
    const Picture title(path);
    check(title.loaded(), std::string(path) + " is a 1024 x 1024 picture");
    if (!title.loaded()) return 1;
    check(black_share(title, WHOLE) < 0.5, "the title background covers the screen");
    for (int entry = 0; entry < 3; ++entry) {
        const double lit = mean_brightness(title, menu_bar_below_text(entry));
        if (entry == selected) {
            check(lit > 100.0, "menu entry " + std::to_string(entry) + " is highlighted");
        } else {
            check(lit < mean_brightness(title, menu_bar_below_text(selected)) * 0.5,
                  "menu entry " + std::to_string(entry) + " is not highlighted");
        }
    }
    return failures;
}

int check_stage(const char *first_path, const char *settled_path, const char *moved_path) {
    const Picture first(first_path);
    const Picture settled(settled_path);
    const Picture moved(moved_path);
    check(first.loaded() && settled.loaded() && moved.loaded(), "three 1024 x 1024 pictures");
    if (!first.loaded() || !settled.loaded() || !moved.loaded()) return 1;

    check(black_share(settled, WHOLE) < 0.25, "the map fills the view");
    // Unclamped, the view would start 312 pixels left of the map.
    check(black_share(settled, {0, 200, 64, 600}) < 0.25, "the camera keeps the map's left edge on screen");
    check(mean_brightness(first, WHOLE) < mean_brightness(settled, WHOLE) * 0.5,
          "the first frame is still dark from the fade-in");
    check(changed_share(settled, moved, above(200, 512)) > 0.05, "the cat stood at its start and walked away");
    check(changed_share(settled, moved, above(50, 512)) > 0.05, "the cat arrived 150 pixels to the left");
    return failures;
}

// Share of the icon's opaque pixels that the picture shows, each as the
// centre of its 4 x 4 block.
double people_icon_match(const Picture &shot, const Picture &sheet) {
    constexpr int CELL_X = 128, CELL = 16, SCALE = 4, AT_X = 674, AT_Y = 950;
    long opaque = 0, matched = 0;
    for (int y = 0; y < CELL; ++y) {
        for (int x = 0; x < CELL; ++x) {
            const Color icon = sheet.at(CELL_X + x, y);
            if (icon.a < 255) continue;
            const Color drawn = shot.at(AT_X + x * SCALE + SCALE / 2, AT_Y + y * SCALE + SCALE / 2);
            ++opaque;
            matched += std::abs(icon.r - drawn.r) + std::abs(icon.g - drawn.g) + std::abs(icon.b - drawn.b) < 24;
        }
    }
    return opaque > 0 ? static_cast<double>(matched) / opaque : 0.0;
}

int check_hud(const char *shot_path, const char *sheet_path) {
    const Picture shot(shot_path);
    const Picture sheet(sheet_path);
    check(shot.loaded(), std::string(shot_path) + " is a 1024 x 1024 picture");
    check(sheet.pixels != nullptr && sheet.image.width >= 144 && sheet.image.height >= 16,
          std::string(sheet_path) + " holds the people icon");
    if (failures > 0) return failures;
    check(black_share(shot, WHOLE) < 0.25, "the map fills the view");
    check(people_icon_match(shot, sheet) > 0.9, "the HUD shows the people icon");
    return failures;
}

int check_notice(const char *shot_path, bool shown) {
    const Picture shot(shot_path);
    check(shot.loaded(), std::string(shot_path) + " is a 1024 x 1024 picture");
    if (!shot.loaded()) return 1;
    long lettered = 0;
    const int top = static_cast<int>(MAP_NOTICE_Y);
    for (int y = top; y < top + static_cast<int>(MAP_NOTICE_LINE) * 2; ++y) {
        for (int x = 0; x < shot.image.width; ++x) {
            const Color c = shot.at(x, y);
            lettered += c.r == MAP_NOTICE_COLOUR.r && c.g == MAP_NOTICE_COLOUR.g && c.b == MAP_NOTICE_COLOUR.b;
        }
    }
    // A line of some fifty letters colours well over a thousand pixels.
    check((lettered > 1000) == shown, std::string("the notice is ") + (shown ? "shown" : "not shown") + " (" +
                                          std::to_string(lettered) + " pixels of its colour)");
    return failures;
}

// A square window's picture of any size, in full screen: each quarter shows
// the game. A picture drawn at the window's old size leaves the quarter
// opposite its corner mostly black.
int check_filled(const char *shot_path) {
    Image shot = LoadImage(shot_path);
    check(shot.data != nullptr, std::string(shot_path) + " is a picture");
    if (shot.data == nullptr) return 1;
    Color *pixels = LoadImageColors(shot);
    const int half_w = shot.width / 2, half_h = shot.height / 2;
    const char *names[] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int x0 = (quarter % 2) * half_w, y0 = (quarter / 2) * half_h;
        long black = 0;
        for (int y = y0; y < y0 + half_h; ++y) {
            for (int x = x0; x < x0 + half_w; ++x) black += is_black(pixels[y * shot.width + x]);
        }
        check(black < static_cast<long>(half_w) * half_h * 4 / 10, std::string("the ") + names[quarter] +
                                                                       " quarter shows the game");
    }
    UnloadImageColors(pixels);
    UnloadImage(shot);
    return failures;
}

int check_panel(const char *shot_path) {
    const Picture shot(shot_path);
    check(shot.loaded(), std::string(shot_path) + " is a 1024 x 1024 picture");
    if (!shot.loaded()) return 1;
    // The border runs 6 pixels wide from (152, 150) to (152, 874).
    int orange = 0;
    for (int y = 160; y < 864; ++y) {
        const Color c = shot.at(155, y);
        orange += c.r > 230 && c.g > 140 && c.g < 180 && c.b < 30;
    }
    check(orange > 650, "a panel's border shows (" + std::to_string(orange) + " of 704 pixels orange)");
    return failures;
}

}  // namespace

int main(int argc, char **argv) {
    SetTraceLogLevel(LOG_WARNING);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "title" && argc == 4) return check_title(argv[2], std::atoi(argv[3])) ? 1 : 0;
    if (mode == "stage" && argc == 5) return check_stage(argv[2], argv[3], argv[4]) ? 1 : 0;
    if (mode == "hud" && argc == 4) return check_hud(argv[2], argv[3]) ? 1 : 0;
    if (mode == "panel" && argc == 3) return check_panel(argv[2]) ? 1 : 0;
    if (mode == "filled" && argc == 3) return check_filled(argv[2]) ? 1 : 0;
    if (mode == "notice" && argc == 4) return check_notice(argv[2], std::atoi(argv[3]) != 0) ? 1 : 0;
    std::fprintf(stderr, "usage: view_shot_check title TITLE.png ENTRY | stage FIRST.png SETTLED.png MOVED.png"
                         " | hud SHOT.png TEX_UI.png | notice SHOT.png SHOWN | panel SHOT.png | filled SHOT.png\n");
    return 2;
}
