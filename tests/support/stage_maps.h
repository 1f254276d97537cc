// Small map images drawn from text for map decoding tests.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"
#include "world/grid.h"

// A colour outside the map palette, close to red as a slip of the brush.
constexpr Color OFF_PALETTE_RED = {250, 0, 0, 255};

// One character per block: W road, R patch, B building, K crack shack,
// G park, ? a colour outside the palette, anything else open ground.
inline Color map_colour(char c) {
    switch (c) {
        case 'W': return MAP_WHITE;
        case 'R': return MAP_RED;
        case 'B': return MAP_BLUE;
        case 'K': return MAP_BLACK;
        case 'G': return MAP_GREEN;
        case '?': return OFF_PALETTE_RED;
        default: return MAP_GROUND;
    }
}

// The rows of text as an image, one pixel per character; the caller unloads it.
inline Image map_from_rows(const std::vector<std::string> &rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h > 0 ? static_cast<int>(rows[0].size()) : 0;
    Image image = GenImageColor(w, h, map_colour('.'));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) ImageDrawPixel(&image, x, y, map_colour(rows[y][x]));
    }
    return image;
}

// An empty map of the given size.
inline Image blank_map(int w, int h) { return GenImageColor(w, h, map_colour('.')); }
