// The game window on the desktop: opened at the picture's size or the largest
// square the monitor's work area holds, centred, resizable, with the game's
// icon, and switched between a window and borderless full screen.
#pragma once

struct ScreenRect {
    int x, y, width, height;
};

struct FrameBorders {
    int top, left, bottom, right;
};

// Where a window whose client area is a square of at most `side` pixels goes
// in the work area, its frame included: the client rectangle.
ScreenRect place_square_window(ScreenRect work_area, FrameBorders borders, int side);

// Opens the window at the picture's full size (the size the game reports as
// opened at); fit_window_to_screen then gives it its place, with the frame
// the window manager has given it so far.
void open_game_window();
void fit_window_to_screen();
// Once a frame: places the window again when the window manager first
// frames it, however long after start-up that is.
void follow_window_frame();
// The window's icon, from a picture in the game's data.
void set_window_icon(const char *file);

bool is_fullscreen();
// Borderless full screen over the whole monitor, or back to the window.
void set_fullscreen(bool on);
// F11 or Alt+Enter pressed this frame, the full-screen keys (the browser
// keeps F11 for itself, so never in a page).
bool fullscreen_key_pressed();

