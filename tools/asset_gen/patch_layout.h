// The solid parts of the pumpkin patch: the cat collides with the game's ten
// wall rectangles (world pixels from the patch's top-left, the patch picture
// is shown 4 times enlarged), so the picture draws its fence, crates and vine
// beds exactly over them and bare earth everywhere else inside the fence.
#pragma once

#include <array>

#include "player/cat.h"

namespace gen {

struct PatchRect {
    int x0, y0, x1, y1;   // picture pixels, inclusive
};

inline PatchRect from_world(const Rectangle &w) {
    const int x = static_cast<int>(w.x), y = static_cast<int>(w.y);
    const int width = static_cast<int>(w.width), height = static_cast<int>(w.height);
    return PatchRect{x / 4, y / 4, (x + width) / 4 - 1, (y + height) / 4 - 1};
}

// Top fence, crates, left fence, bottom-left fence, right fence,
// bottom-right fence, the vine row behind the pumpkin, the bed it sits on,
// and the two beds either side of its mouth, in picture pixels.
inline std::array<PatchRect, PATCH_WALL_COUNT> patch_walls_picture() {
    std::array<PatchRect, PATCH_WALL_COUNT> walls{};
    for (int i = 0; i < PATCH_WALL_COUNT; ++i) walls[i] = from_world(patch_walls[i]);
    return walls;
}

}  // namespace gen
