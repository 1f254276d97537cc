// What the X display shows, as 8-bit RGB rows from the top-left corner.
#pragma once

#include <vector>

struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Reads the whole root window of $DISPLAY; false when there is none.
bool grab_x_screen(ScreenPixels *out);
// Reads what one window shows, by its X id; false when there is no display
// or no such window.
bool grab_x_window(unsigned long window, ScreenPixels *out);
