// Checks that the window shows the drawn picture pixel for pixel: in a window
// of the picture's own size, and centred between black bars in a wider one;
// and that a background blitted into the picture from its screen copy is the
// very one drawn there as a quad. Needs an X screen of at least 1280 x 1024
// and no window manager, so that the window stands where it asks to.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "draw/blit.h"
#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "window/shot_program.h"
#include "window/x_screen.h"

namespace {

using shot_program::expect;

constexpr int WIDE_WINDOW = 1280;
constexpr int RESIZE_FRAMES = 120;

bool is_black(const unsigned char *rgb) { return rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0; }

// Draws one frame and compares it with what the X screen then shows.
void check_shown(const char *scene) {
    draw_world();
    const Image picture = shot_program::read_back();
    // The server shows the frame once it has handled the copy.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ScreenPixels screen;
    if (!grab_x_screen(&screen)) {
        expect(false, scene, "the X screen could not be read");
        UnloadImage(picture);
        return;
    }
    const Vector2 at = GetWindowPosition();
    const int left = static_cast<int>(at.x);
    const int top = static_cast<int>(at.y);
    const int width = GetScreenWidth();
    const int height = GetScreenHeight();
    const int bar = (width - picture.width) / 2;
    const auto *wanted = static_cast<const unsigned char *>(picture.data);
    long differing = 0, lit = 0, lit_bars = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = left + x, sy = top + y;
            if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) {
                ++differing;
                continue;
            }
            const unsigned char *shown = &screen.rgb[(static_cast<size_t>(sy) * screen.width + sx) * 3];
            const int px = x - bar;
            if (px < 0 || px >= picture.width) {
                lit_bars += !is_black(shown);
                continue;
            }
            const unsigned char *drawn = &wanted[(static_cast<size_t>(y) * picture.width + px) * 3];
            differing += shown[0] != drawn[0] || shown[1] != drawn[1] || shown[2] != drawn[2];
            lit += !is_black(drawn);
        }
    }
    expect(lit > picture.width * picture.height / 2, scene, "the picture has something on it (" + std::to_string(lit) +
                                                                " lit pixels)");
    expect(differing == 0, scene, "the window shows the picture exactly (" + std::to_string(differing) +
                                      " pixels differ)");
    expect(lit_bars == 0, scene, "the bars are black (" + std::to_string(lit_bars) + " lit pixels)");
    UnloadImage(picture);
}

bool same_pixels(const Image &a, const Image &b) {
    const size_t bytes = static_cast<size_t>(a.width) * a.height * 3;
    return a.width == b.width && a.height == b.height && std::memcmp(a.data, b.data, bytes) == 0;
}

// The background drawn over the whole picture as a quad, then copied in from
// its screen copy over a picture of another colour.
void check_background_copy(const Texture2D &picture, const char *scene) {
    BeginTextureMode(render_target);
    begin_unblended();
    DrawTextureEx(picture, Vector2{0, 0}, 0.0f, static_cast<float>(SCREEN_PIXELS) / picture.width, WHITE);
    end_unblended();
    EndTextureMode();
    Image drawn = shot_program::read_back();
    BeginTextureMode(render_target);
    ClearBackground(MAGENTA);
    const bool copied = blit_over_target(screen_copy(picture), render_target);
    EndTextureMode();
    Image blitted = shot_program::read_back();
    expect(copied, scene, "the background is copied in with a blit");
    expect(same_pixels(drawn, blitted), scene, "the copy has the very pixels the quad draws");
    UnloadImage(drawn);
    UnloadImage(blitted);
}

}  // namespace

int main(int argc, char **argv) {
    if (!shot_program::open(argc, argv, "shown_picture_check", "shown picture")) return 2;
    check_background_copy(tex_title_bg, "the title background");
    check_background_copy(tex_summary_bg, "the summary background");
    screen_state = SCREEN_TITLE;
    check_shown("a window of the picture's size");

    // The whole wider window must stay on the screen to be read. raylib
    // takes the new size at once but draws to it only once the window
    // system has reported it.
    SetWindowPosition(0, 0);
    SetWindowSize(WIDE_WINDOW, SCREEN_PIXELS);
    for (int i = 0; i < RESIZE_FRAMES && GetRenderWidth() != WIDE_WINDOW; ++i) draw_world();
    expect(GetRenderWidth() == WIDE_WINDOW, "a wider window", "the window took its new width");
    check_shown("a wider window");
    return shot_program::close();
}
