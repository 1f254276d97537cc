#include "shell/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "raylib.h"
#include "shell/asset_loaders.h"
#include "shell/assets.h"
#include "shell/data_folder.h"
#include "shell/seam.h"

#if defined(PLATFORM_DESKTOP_SDL)
#include <SDL2/SDL.h>
#endif
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#if defined(_WIN32)
#include "shell/windows/pad_library.h"
#include "shell/windows/window_place.h"
#endif

#if defined(__EMSCRIPTEN__)
// The page's own full screen, which shows the whole page.
EM_JS(void, page_full_screen, (int on), {
    if (Module.setFullScreen) Module.setFullScreen(on !== 0);
});
#endif

namespace {

constexpr int SMALLEST_SIDE = 256;
constexpr const char *WINDOW_TITLE = "QT-417 - VORNASH";

#if defined(PLATFORM_DESKTOP_SDL)
SDL_Window *sdl_window() { return static_cast<SDL_Window *>(GetWindowHandle()); }

ScreenRect work_area() {
    SDL_Rect r{0, 0, GetMonitorWidth(GetCurrentMonitor()), GetMonitorHeight(GetCurrentMonitor())};
    const int display = SDL_GetWindowDisplayIndex(sdl_window());
    if (display >= 0) SDL_GetDisplayUsableBounds(display, &r);
    return ScreenRect{r.x, r.y, r.w, r.h};
}

// The window's frame as the window manager has drawn it so far: none until
// it frames the mapped window, and never on a desktop without one.
FrameBorders frame_borders() {
    FrameBorders b{0, 0, 0, 0};
    if (SDL_GetWindowBordersSize(sdl_window(), &b.top, &b.left, &b.bottom, &b.right) != 0) return FrameBorders{};
    return b;
}

// Without a display to reach (no DISPLAY, the X server gone) SDL falls back
// to a driver that draws off any screen, and the game would run unseen and
// unstoppable. Such a driver counts only when asked for by name.
constexpr const char *NO_DISPLAY_MESSAGE =
    "vornash: no display to open the game's window on; start it from a desktop (is DISPLAY set?)";

bool on_a_screen(const char *driver) {
    const char *asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') return true;
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// raylib hands SDL an RGBA picture with its channel masks in the wrong byte
// order, so the icon is given to SDL directly.
void apply_icon(Image &icon) {
    ImageFormat(&icon, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.data, icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(sdl_window(), surface);
    SDL_FreeSurface(surface);
}
#elif !defined(__EMSCRIPTEN__)
// Without SDL the work area is not known: keep room for a panel and a frame.
ScreenRect work_area() {
    const int monitor = GetCurrentMonitor();
    const Vector2 origin = GetMonitorPosition(monitor);
    return ScreenRect{static_cast<int>(origin.x), static_cast<int>(origin.y), GetMonitorWidth(monitor),
                      GetMonitorHeight(monitor) - 48};
}

FrameBorders frame_borders() { return FrameBorders{32, 2, 2, 2}; }

void apply_icon(Image &icon) { SetWindowIcon(icon); }
#endif

}  // namespace

ScreenRect place_square_window(ScreenRect work, FrameBorders borders, int side) {
    const int room_w = work.width - borders.left - borders.right;
    const int room_h = work.height - borders.top - borders.bottom;
    const int fitted = std::max(SMALLEST_SIDE, std::min({side, room_w, room_h}));
    // Centred; a window larger than the work area keeps its title bar on it.
    const int x = work.x + std::max(0, (work.width - (fitted + borders.left + borders.right)) / 2) + borders.left;
    const int y = work.y + std::max(0, (work.height - (fitted + borders.top + borders.bottom)) / 2) + borders.top;
    return ScreenRect{x, y, fitted, fitted};
}

#if defined(__EMSCRIPTEN__)
// The browser's tab shows the page's own title, which raylib sets from the
// window's.
constexpr const char *PAGE_TITLE = "VORNASH";

// In a page the canvas keeps the picture's size; the page lays it out, and
// the browser has its own full screen and icon.
void open_game_window() {
    SetConfigFlags(FLAG_VSYNC_HINT);
    InitWindow(SCREEN_PIXELS, SCREEN_PIXELS, PAGE_TITLE);
}

void fit_window_to_screen() {}
void follow_window_frame() {}
void set_window_icon(const char *) {}
bool fullscreen_key_pressed() { return false; }
#else
void open_game_window() {
#if defined(PLATFORM_DESKTOP_SDL)
    // The game draws in 2-D only and needs no depth buffer. Without one,
    // software OpenGL fills untinted textured rectangles on the window on its
    // fast path, which is most of what presenting the picture costs there.
    // SDL takes the request once its video is up; raylib's own start of SDL
    // then finds it running and keeps the request.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !on_a_screen(SDL_GetCurrentVideoDriver())) {
        std::printf("%s\n", NO_DISPLAY_MESSAGE);
        std::fflush(stdout);
        // Nothing is saved yet; the files being decoded meanwhile are dropped.
        std::_Exit(1);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
#endif
    SetConfigFlags(FLAG_VSYNC_HINT | FLAG_WINDOW_RESIZABLE);
    InitWindow(SCREEN_PIXELS, SCREEN_PIXELS, WINDOW_TITLE);
    SetWindowMinSize(SMALLEST_SIDE, SMALLEST_SIDE);
#ifdef _WIN32
    keep_pad_library_loaded();
#endif
}

namespace {

// The window is placed at once with the frame known then; a window manager
// frames it a moment later (or only when it leaves a full screen it started
// in), and it is placed again when its frame first shows. On a busy machine
// that can take seconds, so the frame is looked for until it shows: every
// frame at first, then a few times a second, since each look asks the X
// server.
constexpr double EAGER_LOOK_SECONDS = 0.5;
constexpr double LOOK_INTERVAL_SECONDS = 0.25;
bool waiting_for_frame = false;
double frame_wait_started = 0.0;
double last_frame_look = 0.0;
bool placed_with_frame = false;

bool has_frame(FrameBorders b) { return (b.top | b.left | b.bottom | b.right) != 0; }

void wait_for_frame() {
    waiting_for_frame = true;
    frame_wait_started = GetTime();
}

bool time_to_look_for_frame() {
    const double now = GetTime();
    if (now - frame_wait_started > EAGER_LOOK_SECONDS && now - last_frame_look < LOOK_INTERVAL_SECONDS) return false;
    last_frame_look = now;
    return true;
}

void place_window(FrameBorders borders) {
    const ScreenRect place = place_square_window(work_area(), borders, SCREEN_PIXELS);
    SetWindowSize(place.width, place.height);
    SetWindowPosition(place.x, place.y);
    placed_with_frame = has_frame(borders);
    if (placed_with_frame) {
        waiting_for_frame = false;
    } else {
        wait_for_frame();
    }
}

}  // namespace

void fit_window_to_screen() { place_window(frame_borders()); }

void follow_window_frame() {
    if (!waiting_for_frame || is_fullscreen() || !time_to_look_for_frame()) return;
    const FrameBorders borders = frame_borders();
    if (has_frame(borders)) place_window(borders);
}

void set_window_icon(const char *file) {
    Image icon = load_image_checked(data_path(file).c_str());
    if (icon.data == nullptr) return;
    apply_icon(icon);
    UnloadImage(icon);
}

bool fullscreen_key_pressed() {
    if (!IsWindowReady()) return false;
    const bool alt = IsKeyDown(KEY_LEFT_ALT) || IsKeyDown(KEY_RIGHT_ALT);
    const bool enter = IsKeyPressed(KEY_ENTER) || IsKeyPressed(KEY_KP_ENTER);
    return IsKeyPressed(KEY_F11) || (alt && enter);
}
#endif

bool is_fullscreen() { return IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE); }

void set_fullscreen(bool on) {
#if defined(__EMSCRIPTEN__)
    // In a browser the page fills the screen, the picture letterboxed in it.
    page_full_screen(on ? 1 : 0);
#else
    if (on == is_fullscreen()) return;
#if defined(_WIN32)
    if (on) remember_window_place();
#endif
    ToggleBorderlessWindowed();
#if defined(_WIN32)
    // raylib on Windows brings a window back one title bar lower than it
    // was, and misses the new size of a switch made before the first frame,
    // drawing the picture in a corner of the screen.
    if (!on) restore_window_place();
    int width = GetScreenWidth(), height = GetScreenHeight();
    window_client_size(&width, &height);
    if (width != GetScreenWidth() || height != GetScreenHeight()) SetWindowSize(width, height);
#endif
    if (!on && !placed_with_frame) wait_for_frame();
#endif
}
