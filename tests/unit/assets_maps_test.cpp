// The shipped stage maps, loaded through the game's own stage loader, must fit
// the content the game places by hand: crossings on the right corners of real
// junctions, rocks and tutorial entities on open ground, every door on a road
// that runs west-east, and a way along the roads to the patch gate.
#include <gtest/gtest.h>

#include <queue>
#include <string>
#include <vector>

#include "player/cat.h"
#include "shell/assets.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/test_seam.h"
#include "world/grid.h"
#include "stage/stage_loading.h"
#include "stage/stage_check.h"

namespace {

constexpr int N = ROAD_NORTH, S = ROAD_SOUTH, W = ROAD_WEST, E = ROAD_EAST;

class ShippedMap : public ::testing::TestWithParam<int> {
protected:
    ScopedTestSeam test_seam;

    void SetUp() override {
        seed_rng_with(11);
        new_game_reset();
        game.pumpkin_slot = -1;
        game.smile_slot = -1;
        map_images[stage()] = LoadImage(shipped_map_path(stage()).c_str());
        ASSERT_GT(map_images[stage()].width, 0) << "cannot read " << shipped_map_path(stage());
        reset_stage(stage());
    }
    int stage() const { return GetParam(); }

    static std::vector<Rectangle> solid_boxes() {
        std::vector<Rectangle> boxes;
        for (int row = 0; row < grid.map_h; ++row)
            for (int col = 0; col < grid.map_w; ++col)
                if (grid.building[col][row] != 0)
                    boxes.push_back({col * 256.0f, (row - 1) * 256.0f, 512.0f, 512.0f});
        for (const Rectangle &w : patch_walls)
            boxes.push_back({grid.patch_x * 256.0f + w.x, grid.patch_y * 256.0f + w.y, w.width, w.height});
        return boxes;
    }

    static int tile_at(float x, float y) {
        int bx = (int)(x / 256), by = (int)(y / 256);
        if (x < 0 || y < 0 || bx >= grid.map_w || by >= grid.map_h) return -1;
        return grid.tile[bx][by];
    }

    // Where the cat (a 32 x 12 box) could stand: inside the map, off parks
    // (whose trees are placed at random) unless allowed, and clear of every
    // solid box.
    static std::string blocked(Rectangle box, bool park_allowed = false) {
        Vector2 centre{box.x + box.width / 2, box.y + box.height / 2};
        int code = tile_at(centre.x, centre.y);
        if (code < 0) return "outside the map";
        if (code == TILE_PARK && !park_allowed) return "on a park block";
        for (const Rectangle &s : solid_boxes())
            if (CheckCollisionRecs(box, s)) return "inside a building or the patch fence";
        return "";
    }
    static std::string cat_blocked_at(float x, float y) { return blocked({x - 16, y - 6, 32, 12}); }
};

// The zebra is painted over the arm of road it crosses, and walkers use it:
// the block's own zone k sits at the crossing's corner and another zone
// waits across the road.
TEST_P(ShippedMap, CrossingsLinkTwoCornersOfARealJunction) {
    int seen = 0;
    for (int bx = 0; bx < grid.map_w; ++bx)
        for (int by = 0; by < grid.map_h; ++by)
            for (int k = 0; k < 4; ++k) {
                Crossing c = grid.crossing[bx][by][k];
                if (c.corner == -1) continue;
                ++seen;
                EXPECT_EQ(crossing_problem(bx, by, k, c.corner, c.vertical), "")
                    << "stage " << stage() << " block (" << bx << ", " << by << ") code " << grid.tile[bx][by];
            }
    EXPECT_EQ(seen, stage() == 0 ? 3 : 15);
}

TEST_P(ShippedMap, RocksStandOnOpenRoadsideGround) {
    int rocks = 0;
    for (int i = 0; i < ENTITY_COUNT; ++i) {
        const Entity &e = entities[i];
        if (!e.active || e.kind != KIND_ROCK) continue;
        ++rocks;
        SCOPED_TRACE("rock at " + std::to_string((int)e.x) + ", " + std::to_string((int)e.y));
        EXPECT_NE(road_arms(tile_at(e.x, e.y)), 0) << "not on a road block";
        EXPECT_EQ(blocked({e.x - 35, e.y - 30, 90, 38}), "");
    }
    EXPECT_EQ(rocks, stage() == 0 ? 1 : 2);
}

TEST_P(ShippedMap, TheCatStartsOnOpenGround) {
    int code = tile_at(200, 600);
    EXPECT_TRUE(code == TILE_NONE || road_arms(code) != 0) << "code " << code;
    EXPECT_EQ(cat_blocked_at(200, 600), "");
}

TEST_P(ShippedMap, EveryDoorOpensOntoAWestEastRoad) {
    int buildings = 0, shacks = 0;
    for (int bx = 0; bx < grid.map_w; ++bx)
        for (int by = 0; by < grid.map_h; ++by) {
            if (grid.building[bx][by] == 0) continue;
            ++buildings;
            shacks += grid.building[bx][by] == 1;
            // Walkers appear 10 pixels into the block below the anchor and
            // walk off left or right along its top sidewalk.
            int code = tile_at(bx * 256 + 128.0f, (by + 1) * 256 + 10.0f);
            EXPECT_EQ(road_arms(code) & (W | E), W | E) << "door of the building at (" << bx << ", " << by << ")";
        }
    EXPECT_EQ(shacks, 1);
    EXPECT_GE(buildings - shacks, stage() == 0 ? 2 : 6) << "too few houses to feed the pumpkin";
}

TEST_P(ShippedMap, ThePatchGateCanBeReachedFromEveryDoor) {
    int gx = grid.patch_x + 1, gy = grid.patch_y + 4;
    ASSERT_EQ(grid.tile[gx][gy], TILE_PATCH_GATE_L);
    ASSERT_EQ(grid.tile[gx + 1][gy], TILE_PATCH_GATE_R);
    // Flood the road network from the gate along matching arms.
    std::vector<std::vector<bool>> seen(grid.map_w, std::vector<bool>(grid.map_h, false));
    std::queue<std::pair<int, int>> todo;
    todo.push({gx, gy});
    seen[gx][gy] = true;
    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0}, out[4] = {N, S, W, E}, in[4] = {S, N, E, W};
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop();
        for (int d = 0; d < 4; ++d) {
            int nx = x + dx[d], ny = y + dy[d];
            if (!(road_arms(grid.tile[x][y]) & out[d]) || nx < 0 || ny < 0 || nx >= grid.map_w || ny >= grid.map_h) continue;
            if (seen[nx][ny] || !(road_arms(grid.tile[nx][ny]) & in[d])) continue;
            seen[nx][ny] = true;
            todo.push({nx, ny});
        }
    }
    for (int bx = 0; bx < grid.map_w; ++bx)
        for (int by = 0; by + 1 < grid.map_h; ++by)
            if (grid.building[bx][by] != 0)
                EXPECT_TRUE(seen[bx][by + 1]) << "no road from the door of the building at (" << bx << ", " << by << ")";
}

TEST_P(ShippedMap, EveryRoadPixelIsAPieceOfRoad) {
    // Dead ends and 2 x 2 squares of road pixels decode to nothing and would
    // show as holes in the street.
    for (int x = 0; x < grid.map_w; ++x)
        for (int y = 0; y < grid.map_h; ++y) {
            Color p = GetImageColor(map_images[stage()], x, y);
            if (p.r == 255 && p.g == 255 && p.b == 255)
                EXPECT_NE(grid.tile[x][y], TILE_NONE) << "road pixel (" << x << ", " << y << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedMap, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param == 0 ? std::string("Tutorial") : std::string("Main"); });

// The tutorial's hand-placed entities and its pumpkin.
class AssetsTutorialMap : public ShippedMap {};

TEST_P(AssetsTutorialMap, HandPlacedEntitiesStandWhereTheCatCanReachThem) {
    int placed = 0;
    for (int i = 0; i < ENTITY_COUNT; ++i) {
        const Entity &e = entities[i];
        if (!e.active) continue;
        if (e.kind != KIND_MARKER && e.kind != KIND_DROP && e.kind != KIND_COP && e.kind != KIND_THUG) continue;
        ++placed;
        // Drops may stand among the trees: the cat only has to get near them.
        const bool park_allowed = e.kind == KIND_DROP;
        EXPECT_EQ(blocked({e.x - 16, e.y - 6, 32, 12}, park_allowed), "")
            << "kind " << e.kind << " at " << e.x << ", " << e.y;
    }
    EXPECT_EQ(placed, 9);
}

TEST_P(AssetsTutorialMap, ThePumpkinSitsAboveTheTutorialMarkers) {
    ASSERT_NE(game.pumpkin_slot, -1);
    EXPECT_EQ(grid.patch_x, 4);
    EXPECT_EQ(grid.patch_y, 2);
    EXPECT_FLOAT_EQ(entities[game.pumpkin_slot].x, 1536.0f);
    EXPECT_FLOAT_EQ(entities[game.pumpkin_slot].y, 1280.0f);
}

INSTANTIATE_TEST_SUITE_P(Assets, AssetsTutorialMap, ::testing::Values(0));

}  // namespace
