#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "player/cat.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/nearby.h"
#include "sim/rng.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/grid.h"
#include "world/stage_table.h"
#include "stage/stage_loading.h"

#include <gtest/gtest.h>
#include "support/source_assets.h"

namespace {

constexpr int TEN_MINUTES = 36000;

// A 12 x 12 city: roads on rows and columns 0, 3, 8 and 11, the patch in the
// middle with its gate on the road below it, houses and one crack shack.
Image generated_city() {
    constexpr int SIZE = 12;
    Image image = GenImageColor(SIZE, SIZE, Color{128, 128, 128, 255});
    const std::set<int> roads = {0, 3, 8, 11};
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            if (roads.count(x) || roads.count(y)) ImageDrawPixel(&image, x, y, WHITE);
        }
    }
    ImageDrawPixel(&image, 4, 4, Color{255, 0, 0, 255});
    // Each house stands right above a road, where its door opens.
    for (int py : {1, 6, 9}) {
        for (int px : {1, 4, 6, 9}) {
            if (px >= 4 && px <= 7 && py >= 4 && py <= 7) continue;
            const bool shack = px == 9 && py == 9;
            ImageDrawPixel(&image, px, py, shack ? Color{0, 0, 0, 255} : Color{0, 0, 255, 255});
        }
    }
    return image;
}

std::string main_map_path() { return shipped_map_path(1); }

bool is_walker(const Entity &e) { return e.kind == KIND_PERSON || e.kind == KIND_COP || e.kind == KIND_THUG; }

// The index of where entities stand agrees with the records: every slot is
// found near the point it stands on. A write of a position that bypassed
// the index would leave its slot filed where it stood before.
int32_t first_slot_filed_elsewhere() {
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        const SlotSet near = slots_near(entities[slot], 1);
        if (next_slot(near, slot) != slot) return slot;
    }
    return -1;
}

// Scripted play: the cat walks a square and uses each action now and then.
void script_keys(int step) {
    static constexpr int MOVE_KEYS[4] = {KEY_RIGHT, KEY_DOWN, KEY_LEFT, KEY_UP};
    platform.keys_down.clear();
    platform.keys_down.insert(MOVE_KEYS[(step / 240) % 4]);
    if (step % 400 < 2) platform.keys_down.insert(KEY_V);
    if (step % 700 == 0) platform.keys_down.insert(KEY_Z);
    if (step % 1100 == 0) platform.keys_down.insert(KEY_X);
    if (step % 1700 == 0) platform.keys_down.insert(KEY_C);
}

class CityRun : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;

    // Plays the map as stage 1; the map is the test's to free with the rest.
    void run_ten_minutes(Image map, uint64_t seed) {
        map_images[1] = map;
        seed_rng_with(seed);
        new_game_reset();
        stage_index = 1;
        reset_stage(1);
        screen_state = SCREEN_PLAYING;
        const float right = static_cast<float>(grid.map_w * BLOCK_PIXELS);
        const float bottom = static_cast<float>(grid.map_h * BLOCK_PIXELS);

        int most_walkers = 0;
        std::set<int32_t> states_seen;
        for (int step = 0; step < TEN_MINUTES; ++step) {
            script_keys(step);
            fixed_step();
            ASSERT_EQ(first_slot_filed_elsewhere(), -1) << "step " << step;
            int walkers = 0;
            for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
                const Entity &e = entities[slot];
                if (!e.active) continue;
                states_seen.insert(e.state);
                if (e.parent_slot != -1) {
                    ASSERT_TRUE(valid_slot(e.parent_slot)) << "slot " << slot << " step " << step;
                    ASSERT_TRUE(entities[e.parent_slot].active || e.state == STATE_ORPHANED)
                        << "slot " << slot << " rides on a free slot, step " << step;
                }
                if (!is_walker(e) || e.state == STATE_FED) continue;
                ++walkers;
                ASSERT_GE(e.x, 0.0f) << "slot " << slot << " step " << step;
                ASSERT_LT(e.x, right) << "slot " << slot << " step " << step;
                ASSERT_GE(e.y, 0.0f) << "slot " << slot << " step " << step;
                ASSERT_LT(e.y, bottom) << "slot " << slot << " step " << step;
            }
            ASSERT_GE(game.people_count, 0);
            ASSERT_LE(game.people_count, ENTITY_COUNT);
            ASSERT_LE(game.cop_count, current_stage_row().cop_cap);
            ASSERT_LE(game.thug_count, current_stage_row().thug_cap);
            if (walkers > most_walkers) most_walkers = walkers;
        }
        // The run did something: the city filled, walkers were fed, knocked
        // flying and turned back, and the meow lured someone.
        EXPECT_GT(most_walkers, 20);
        for (int32_t state : {STATE_FED, STATE_FLUNG, STATE_TURNED, STATE_EMOTE_RISE}) {
            EXPECT_TRUE(states_seen.count(state)) << "state " << state << " never reached";
        }
    }

    // The diagnostics a run prints are shown only when it fails, along with
    // the failure messages caught with them.
    void run_quietly(Image map, uint64_t seed) {
        const std::string printed = capture_stdout([&] { run_ten_minutes(map, seed); });
        if (HasFailure()) std::fputs(printed.c_str(), stderr);
    }
};

TEST_F(CityRun, GeneratedCityKeepsThePoolSoundForTenMinutes) {
    run_quietly(generated_city(), 20261221);
}

TEST_F(CityRun, MainStageKeepsThePoolSoundForTenMinutes) {
    Image map = LoadImage(main_map_path().c_str());
    if (map.width == 0) {
        UnloadImage(map);
        GTEST_SKIP() << "no main stage map at " << main_map_path();
    }
    run_quietly(map, 7);
}

}  // namespace
