#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "draw/world_draw.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "support/pool.h"
#include "world/grid.h"

namespace {

// Puts the keys into the draw list with their index as slot, sorts the range
// and hands back the entries.
std::vector<DrawListEntry> sort_keys(const std::vector<int32_t> &keys) {
    for (size_t i = 0; i < keys.size(); ++i) draw_list[i] = {keys[i], static_cast<int32_t>(i)};
    sort_draw_list(0, static_cast<int32_t>(keys.size()) - 1);
    return {draw_list, draw_list + keys.size()};
}

void expect_sorted_permutation(const std::vector<int32_t> &keys, const std::vector<DrawListEntry> &sorted) {
    std::vector<int32_t> expected = keys;
    std::sort(expected.begin(), expected.end());
    std::vector<bool> seen(keys.size(), false);
    for (size_t i = 0; i < sorted.size(); ++i) {
        ASSERT_EQ(sorted[i].key, expected[i]) << "position " << i;
        // Each entry keeps its own slot: the pair moves as one.
        const auto slot = static_cast<size_t>(sorted[i].slot);
        ASSERT_LT(slot, keys.size());
        ASSERT_FALSE(seen[slot]) << "slot " << slot << " twice";
        seen[slot] = true;
        ASSERT_EQ(keys[slot], sorted[i].key);
    }
}

TEST(DrawListSort, MatchesAReferenceSortOnRandomKeys) {
    std::mt19937 gen(1234);
    for (int round = 0; round < 400; ++round) {
        const int n = std::uniform_int_distribution<int>(1, ENTITY_COUNT)(gen);
        // Narrow ranges give many equal keys, wide ones mostly distinct keys.
        const int spread = std::uniform_int_distribution<int>(0, 1)(gen) ? 4 : 3000;
        std::uniform_int_distribution<int32_t> key(-1, spread);
        std::vector<int32_t> keys(static_cast<size_t>(n));
        for (int32_t &k : keys) k = key(gen);
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << n << " keys");
        expect_sorted_permutation(keys, sort_keys(keys));
    }
}

TEST(DrawListSort, SmallAndDegenerateArrays) {
    const std::vector<std::vector<int32_t>> cases = {
        {5},
        {2, 1},
        {1, 2},
        {3, 3},
        {-1, -1, -1},
        {7, 7, 7, 7, 7, 7, 7},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        {5, -1, 5, -1, 5, -1},
        {1, 0, 1, 0, 1, 0, 1},
    };
    for (const auto &keys : cases) {
        SCOPED_TRACE(testing::PrintToString(keys));
        expect_sorted_permutation(keys, sort_keys(keys));
    }
}

TEST(DrawListSort, TwoEqualKeysStayInPlace) {
    const auto sorted = sort_keys({4, 4});
    EXPECT_EQ(sorted[0].slot, 0);
    EXPECT_EQ(sorted[1].slot, 1);
}

TEST(DrawListSort, SortsOnlyTheGivenRange) {
    for (int i = 0; i < 10; ++i) draw_list[i] = {10 - i, i};
    sort_draw_list(3, 6);
    const int32_t expected[10] = {10, 9, 8, 4, 5, 6, 7, 3, 2, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(draw_list[i].key, expected[i]) << "position " << i;
}

// The sort as written once, partition by partition: equal keys are left in
// whatever order it leaves them, and the draw order of sprites at the same
// y depends on that, so the sort in use must leave exactly this order.
void reference_sort(std::vector<DrawListEntry> &list, int32_t lo, int32_t hi) {
    while (hi > lo) {
        if (hi == lo + 1) {
            if (list[lo].key > list[hi].key) std::swap(list[lo], list[hi]);
            return;
        }
        std::swap(list[(lo + hi) / 2], list[hi]);
        const int32_t pivot = list[hi].key;
        int32_t i = lo;
        int32_t j = hi - 1;
        for (;;) {
            if (list[i].key <= pivot && i <= j) {
                ++i;
                continue;
            }
            if (list[i].key > pivot && i <= j && list[j].key > pivot) {
                while (j >= i && list[j].key > pivot) --j;
            }
            if (i >= j) break;
            std::swap(list[i], list[j]);
        }
        std::swap(list[i], list[hi]);
        reference_sort(list, lo, i - 1);
        lo = i + 1;
    }
}

// Lists as frames build them: empty slots (-1, -1) among entities whose
// keys often repeat (a crowd on one sidewalk, a drop one pixel under the cat).
TEST(DrawListSort, LeavesEqualKeysInTheOrderOfThePartitionSort) {
    struct Case {
        const char *name;
        int32_t live;        // entities among the 720 slots
        int32_t key_range;   // their keys are drawn from 0..key_range - 1
    };
    const Case cases[] = {
        {"title: the cat alone", 1, 2000},       {"a few at the same y", 12, 3},
        {"half full, crowded rows", 360, 40},    {"full pool, one row", 720, 1},
        {"full pool, crowded rows", 720, 25},    {"full pool, spread out", 720, 3000},
        {"no one", 0, 1},
    };
    std::mt19937 random(17);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 0; round < 20; ++round) {
            std::vector<int32_t> live_slots(ENTITY_COUNT);
            for (int32_t i = 0; i < ENTITY_COUNT; ++i) live_slots[i] = i;
            std::shuffle(live_slots.begin(), live_slots.end(), random);
            live_slots.resize(c.live);
            std::vector<DrawListEntry> list(ENTITY_COUNT, DrawListEntry{-1, -1});
            for (int32_t slot : live_slots) list[slot] = {static_cast<int32_t>(random() % c.key_range), slot};
            std::copy(list.begin(), list.end(), draw_list);
            reference_sort(list, 0, ENTITY_COUNT - 1);
            sort_draw_list(0, ENTITY_COUNT - 1);
            for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
                ASSERT_EQ(draw_list[i].slot, list[i].slot) << "position " << i << ", round " << round;
                ASSERT_EQ(draw_list[i].key, list[i].key) << "position " << i << ", round " << round;
            }
        }
    }
}

TEST(DrawList, InactiveSlotsSortBeforeEveryEntity) {
    clear_pool();
    const int32_t low = spawn_entity(0, 900.7f, 0, 0, 0, 0, 0);
    const int32_t high = spawn_entity(0, 100.2f, 0, 0, 0, 0, 0);
    const int32_t edge = spawn_entity(0, -0.5f, 0, 0, 0, 0, 0);
    build_draw_list();
    EXPECT_EQ(draw_list[low].key, 900);
    EXPECT_EQ(draw_list[edge].key, 0) << "y = -0.5 truncates to 0, not to the empty key";
    EXPECT_EQ(draw_list[0].slot, -1);
    EXPECT_EQ(draw_list[0].key, -1);

    sort_draw_list(0, ENTITY_COUNT - 1);
    const int first_entity = ENTITY_COUNT - 3;
    for (int i = 0; i < first_entity; ++i) ASSERT_EQ(draw_list[i].slot, -1) << "position " << i;
    EXPECT_EQ(draw_list[first_entity].slot, edge);
    EXPECT_EQ(draw_list[first_entity + 1].slot, high);
    EXPECT_EQ(draw_list[first_entity + 2].slot, low);
}

// What the world pass may skip: only what lies wholly outside the camera's
// view, with the margin round it.
TEST(CameraView, CoversTheWindowAtEveryZoomAndShake) {
    struct Case {
        const char *name;
        Vector2 offset, target;
        float zoom, rotation;
        Rectangle seen;   // the window's area in world pixels, before the margin
    };
    const Case cases[] = {
        {"zoom 1", {512, 512}, {600, 700}, 1.0f, 0.0f, {88, 188, 1024, 1024}},
        {"far zoom", {512, 512}, {1024, 1024}, 0.5f, 0.0f, {0, 0, 2048, 2048}},
        {"near zoom", {512, 512}, {800, 800}, 2.0f, 0.0f, {544, 544, 512, 512}},
        {"shaken", {500, 527}, {600, 700}, 1.0f, 0.0f, {100, 173, 1024, 1024}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        camera.offset = c.offset;
        camera.target = c.target;
        camera.zoom = c.zoom;
        camera.rotation = c.rotation;
        const Rectangle view = camera_view();
        EXPECT_FLOAT_EQ(view.x, c.seen.x - 8);
        EXPECT_FLOAT_EQ(view.y, c.seen.y - 8);
        EXPECT_FLOAT_EQ(view.width, c.seen.width + 16);
        EXPECT_FLOAT_EQ(view.height, c.seen.height + 16);
    }
    camera.rotation = 10.0f;
    EXPECT_LT(camera_view().x, -1e20f) << "a turned camera counts as seeing everything";
    // Outside the world pass nothing is culled.
    EXPECT_TRUE(in_view({-1e6f, -1e6f, 1, 1}));
}

// Blue-first twins (software OpenGL's fast path) only at zooms where its
// fixed-point texture steps are exact; the zoom keys step by 0.0075 from 1.
TEST(WorldPictures, TwinsOnlyAtZoomsTheFastPathStepsExactly) {
    struct Case {
        float zoom;
        bool exact;
    };
    const Case cases[] = {{1.0f, true},     {2.0f, true},     {0.5f, true},  {0.25f, true}, {1.25f, false},
                          {1.0075f, false}, {0.9925f, false}, {3.0f, false}, {0.0f, false}, {-1.0f, false}};
    for (const Case &c : cases) EXPECT_EQ(fast_path_exact_at(c.zoom), c.exact) << "zoom " << c.zoom;
    // Outside the world pass no twin is given.
    EXPECT_FALSE(world_twins_exact());
    EXPECT_EQ(world_picture(Texture2D{7, 1, 1, 1, 0}).id, 7u);
}

TEST(Crossings, AWildCornerDrawsNothingAndReadsNothingPastItsTables) {
    // Run under the address sanitizer this catches a look-up with the corner.
    grid = MapGrid{};
    for (const int32_t corner : {4, 100, -2, INT32_MIN, INT32_MAX}) {
        for (const int32_t vertical : {0, 1}) {
            grid.crossing[3][2][1] = {corner, vertical};
            draw_crossing(3, 2, 1);
        }
    }
}

class CameraClamp : public ::testing::Test {
protected:
    void SetUp() override {
        clear_pool();
        game = GameRecord{};
        grid = MapGrid{};
        player_slot = spawn_entity(0, 0, 0, 0, 0, 0, 0);
        camera = Camera2D{{512, 512}, {512, 512}, 0.0f, 1.0f};
        screen_shake = 0;
    }
    Vector2 target_for(float cat_x, float cat_y, int32_t map_w, int32_t map_h, float zoom) {
        grid.map_w = map_w;
        grid.map_h = map_h;
        camera.zoom = zoom;
        move_entity(entities[player_slot], cat_x, cat_y);
        place_camera();
        return camera.target;
    }
};

TEST_F(CameraClamp, KeepsTheViewInsideTheMap) {
    struct Case {
        float cat_x, cat_y;
        int32_t map_w, map_h;
        float zoom;
        float target_x, target_y;
    };
    const Case cases[] = {
        {200, 600, 8, 8, 1.0f, 512, 600},      // no space left of the map shows
        {2000, 2000, 8, 8, 1.0f, 1536, 1536},  // nor right of or below it
        {900, 700, 8, 8, 1.0f, 900, 700},      // inside: the cat is centred
        {300, 300, 8, 8, 0.5f, 1024, 1024},    // view as wide as the map: fixed
        {300, 300, 3, 3, 1.0f, 256, 256},      // map smaller than the view: upper bound wins
        {100, 100, 8, 8, 2.0f, 256, 256},
        {1900, 100, 8, 8, 2.0f, 1792, 256},
        {500, 500, 8, 8, 0.75f, 682, 682},     // 512 / 0.75 truncated
    };
    for (const Case &c : cases) {
        const Vector2 target = target_for(c.cat_x, c.cat_y, c.map_w, c.map_h, c.zoom);
        EXPECT_FLOAT_EQ(target.x, c.target_x) << "cat " << c.cat_x << " zoom " << c.zoom;
        EXPECT_FLOAT_EQ(target.y, c.target_y) << "cat " << c.cat_y << " zoom " << c.zoom;
        EXPECT_FLOAT_EQ(camera.offset.x, 512);
        EXPECT_FLOAT_EQ(camera.offset.y, 512);
    }
}

TEST_F(CameraClamp, ShakeJumpsUpToFifteenPixelsAndFadesOut) {
    grid.map_w = grid.map_h = 8;
    SetRandomSeed(7);
    screen_shake = 180;
    float widest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        place_camera();
        widest = std::max({widest, std::abs(camera.offset.x - 512), std::abs(camera.offset.y - 512)});
        ASSERT_LE(std::abs(camera.offset.x - 512), 15.0f);
        ASSERT_LE(std::abs(camera.offset.y - 512), 15.0f);
    }
    EXPECT_GT(widest, 0.0f);
    EXPECT_EQ(screen_shake, 160);

    // Below 12 frames the amplitude is 0, yet the timer still runs out.
    screen_shake = 11;
    for (int frame = 0; frame < 11; ++frame) {
        place_camera();
        ASSERT_FLOAT_EQ(camera.offset.x, 512);
        ASSERT_FLOAT_EQ(camera.offset.y, 512);
    }
    EXPECT_EQ(screen_shake, 0);
    place_camera();
    EXPECT_EQ(screen_shake, 0);
}

}  // namespace
