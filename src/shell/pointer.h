// The mouse and a finger on the touch screen as the screens see them: one
// pointer in pixels of the square picture, mapped through where the picture
// sits in the window, with its press and release this frame. Each screen
// hands over its rows' rectangles (picture pixels) and gets back the row to
// highlight and the row chosen.
#pragma once

#include <cstdint>

#include "raylib.h"

struct Pointer {
    Vector2 at;       // picture pixels; outside 0..1024 over the window's bars
    bool down;        // the mouse's left button, or a finger on the screen
    bool pressed;     // went down this frame
    bool released;    // went up this frame
    bool moved;       // the mouse moved this frame (a finger counts when it goes down)
    bool finger;      // a finger, not the mouse
};

extern Pointer pointer;

// Once a frame, before the screens look: the pointer, and the cursor shown
// while the mouse moves and hidden in play after a moment still.
void read_pointer();

// The cursor is taken as hidden from the start but is hidden only once the
// first frame is shown: hides it then, unless the mouse has moved since.
void hide_cursor_after_first_frame();

// Forgets where the pointer was and takes the cursor as hidden, as at
// start-up (for a new run of the game, as tests make).
void forget_pointer();

// A point of the window as a point of the picture, and back.
Vector2 window_to_picture(Vector2 window_point);
Vector2 picture_to_window(Vector2 picture_point);

// Hover and click on a list of rows: the row under a moving pointer becomes
// the highlighted one; a press and a release on the same row choose it.
struct RowPicker {
    int32_t pressed_row = -1;
};
// The row under the pointer, or -1.
int32_t row_under_pointer(const Rectangle *rows, int32_t count);
// Moves *highlight (when not null) and returns the row chosen this frame, or -1.
int32_t pick_row(RowPicker &picker, const Rectangle *rows, int32_t count, int32_t *highlight);
// A press and release anywhere (the summary, a text box): true on the release.
bool pointer_clicked(RowPicker &picker);
