#include "shell/pointer.h"

#include "draw/touch_layout.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "shell/seam.h"
#include "sim/game_record.h"

Pointer pointer{};

namespace {

// Frames of a still mouse after which the cursor leaves the picture in play.
constexpr int32_t CURSOR_IDLE_FRAMES = 120;

Vector2 last_mouse{};
bool last_mouse_placed = false;
bool mouse_was_down = false;
bool finger_was_down = false;
int32_t still_frames = 0;
bool cursor_shown = false;   // hidden at start-up

// Where the picture is in the window; without a window (tests, the replay
// runner's first frame) a window the picture's size.
Rectangle picture_in_window() {
    const int width = IsWindowReady() ? GetScreenWidth() : SCREEN_PIXELS;
    const int height = IsWindowReady() ? GetScreenHeight() : SCREEN_PIXELS;
    return picture_on_window(width, height);
}

void show_cursor(bool shown) {
    if (shown == cursor_shown) return;
    cursor_shown = shown;
    seam.show_cursor(shown);
}

void follow_cursor(bool mouse_moved) {
    still_frames = mouse_moved ? 0 : still_frames + 1;
    const bool in_play = screen_state == SCREEN_PLAYING && frozen_panel == PANEL_NONE;
    if (mouse_moved) show_cursor(true);
    if (in_play && still_frames >= CURSOR_IDLE_FRAMES) show_cursor(false);
}

}  // namespace

void hide_cursor_after_first_frame() {
    if (!cursor_shown) seam.show_cursor(false);
}

void forget_pointer() {
    pointer = Pointer{};
    last_mouse = Vector2{};
    last_mouse_placed = false;
    mouse_was_down = false;
    finger_was_down = false;
    still_frames = 0;
    cursor_shown = false;
}

Vector2 window_to_picture(Vector2 p) {
    const Rectangle shown = picture_in_window();
    if (shown.width <= 0) return p;
    const float k = static_cast<float>(SCREEN_PIXELS) / shown.width;
    return Vector2{(p.x - shown.x) * k, (p.y - shown.y) * k};
}

Vector2 picture_to_window(Vector2 p) {
    const Rectangle shown = picture_in_window();
    if (shown.width <= 0) return p;
    const float k = shown.width / static_cast<float>(SCREEN_PIXELS);
    return Vector2{shown.x + p.x * k, shown.y + p.y * k};
}

void read_pointer() {
    PointerSample fingers[MAX_TOUCHES];
    const int finger_count = seam.touches(fingers);
    const PointerSample mouse = seam.mouse();
    const Vector2 mouse_at{mouse.x, mouse.y};
    // The first place the system gives the mouse is where it rests, not a
    // move: a window opened under a still mouse highlights nothing.
    const bool mouse_moved =
        mouse.placed && last_mouse_placed && (mouse_at.x != last_mouse.x || mouse_at.y != last_mouse.y);
    if (mouse.placed) {
        last_mouse = mouse_at;
        last_mouse_placed = true;
    }
    const bool finger_down = finger_count > 0;
    // A finger counts over the mouse (a browser moves its mouse with a single finger too).
    if (finger_down || finger_was_down) {
        if (finger_down) pointer.at = window_to_picture(Vector2{fingers[0].x, fingers[0].y});
        pointer.finger = true;
        pointer.pressed = finger_down && !finger_was_down;
        pointer.released = !finger_down && finger_was_down;
        pointer.down = finger_down;
        pointer.moved = pointer.pressed;
        follow_cursor(false);
    } else {
        pointer.at = window_to_picture(mouse_at);
        pointer.finger = false;
        pointer.pressed = mouse.down && !mouse_was_down;
        pointer.released = !mouse.down && mouse_was_down;
        pointer.down = mouse.down;
        pointer.moved = mouse_moved;
        follow_cursor(mouse_moved || pointer.pressed);
    }
    finger_was_down = finger_down;
    mouse_was_down = mouse.down;
}

int32_t row_under_pointer(const Rectangle *rows, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (CheckCollisionPointRec(pointer.at, rows[i])) return i;
    }
    return -1;
}

int32_t pick_row(RowPicker &picker, const Rectangle *rows, int32_t count, int32_t *highlight) {
    const int32_t under = row_under_pointer(rows, count);
    if (highlight && under >= 0 && (pointer.moved || pointer.pressed)) *highlight = under;
    if (pointer.pressed) picker.pressed_row = under;
    if (!pointer.released) return -1;
    const int32_t chosen = under >= 0 && under == picker.pressed_row ? under : -1;
    picker.pressed_row = -1;
    return chosen;
}

bool pointer_clicked(RowPicker &picker) {
    const Rectangle everywhere = {-1e6f, -1e6f, 2e6f, 2e6f};
    return pick_row(picker, &everywhere, 1, nullptr) == 0;
}
