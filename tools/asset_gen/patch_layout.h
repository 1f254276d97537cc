// The solid parts of the pumpkin patch: the cat collides with these ten
// rectangles (world pixels from the patch's top-left, the patch picture is
// shown 4 times enlarged), so the picture draws its fence, crates and vine
// beds exactly over them and bare earth everywhere else inside the fence.
#pragma once

namespace gen {

struct PatchRect {
    int x0, y0, x1, y1;   // picture pixels, inclusive
};

constexpr PatchRect from_world(int x, int y, int w, int h) {
    return PatchRect{x / 4, y / 4, (x + w) / 4 - 1, (y + h) / 4 - 1};
}

// Top fence, crates, left fence, bottom-left fence, right fence,
// bottom-right fence, the vine row behind the pumpkin, the bed it sits on,
// and the two beds either side of its mouth.
inline constexpr PatchRect patch_walls_picture[10] = {
    from_world(16, 32, 988, 92),  from_world(16, 132, 140, 56), from_world(16, 196, 84, 808),
    from_world(96, 920, 316, 84), from_world(920, 132, 84, 780), from_world(612, 920, 392, 84),
    from_world(192, 252, 640, 68), from_world(192, 376, 640, 320), from_world(192, 748, 216, 64),
    from_world(620, 748, 212, 64),
};

}  // namespace gen
