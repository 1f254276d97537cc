// Reads what an X window shows, for tests of programs the test cannot ask
// for their own screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Capture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

// Captures the window with the given X id ("0x..." or decimal) on $DISPLAY;
// false when there is no display or no such window.
bool capture_window(const std::string &window_id, Capture *capture);
