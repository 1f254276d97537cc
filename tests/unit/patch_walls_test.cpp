#include <gtest/gtest.h>

#include "player/cat.h"

namespace {

// The beds round the pumpkin are given on the patch picture and lose their
// top three picture rows; every wall must come out as the world rectangle
// the cat collides with.
TEST(PatchWalls, AllTenInWorldPixelsFromThePatchCorner) {
    const Rectangle expected[PATCH_WALL_COUNT] = {
        {16, 32, 988, 92},   {16, 132, 140, 56},  {16, 196, 84, 808},  {96, 920, 316, 84},  {920, 132, 84, 780},
        {612, 920, 392, 84}, {192, 252, 640, 68}, {192, 376, 640, 320}, {192, 748, 216, 64}, {620, 748, 212, 64},
    };
    for (int i = 0; i < PATCH_WALL_COUNT; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(patch_walls[i].x, expected[i].x);
        EXPECT_EQ(patch_walls[i].y, expected[i].y);
        EXPECT_EQ(patch_walls[i].width, expected[i].width);
        EXPECT_EQ(patch_walls[i].height, expected[i].height);
    }
}

}  // namespace
