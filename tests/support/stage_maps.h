// Small map images drawn from text for map decoding tests.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

// One character per block: W road, R patch, B building, K crack shack,
// G park, anything else empty ground.
inline Color map_colour(char c) {
    switch (c) {
        case 'W': return {255, 255, 255, 255};
        case 'R': return {255, 0, 0, 255};
        case 'B': return {0, 0, 255, 255};
        case 'K': return {0, 0, 0, 255};
        case 'G': return {0, 255, 0, 255};
        default: return {90, 90, 90, 255};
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
