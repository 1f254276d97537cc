// The scripted player plays the game from the title with the shipped maps,
// the tutorial and then the main stage, for half an hour of game time. Run
// under the sanitizers it must stay clean; in both builds the heap must stay
// flat once the main stage is under way, and no walker may leave the map.
#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "replay/bot.h"
#include "shell/replay.h"
#include "replay/summary.h"
#include "shell/asset_loaders.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/test_seam.h"

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes the program holds on the heap now (freed blocks kept back by the
// address sanitizer do not count).
size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// Half an hour of game time: 18000 frames of 0.1 s, 6 steps each.
constexpr int64_t SOAK_FRAMES = 18000;
constexpr float SOAK_FRAME_TIME = 0.1f;
constexpr int64_t SAMPLE_EVERY = 500;

std::vector<size_t> heap_samples;
int32_t most_outside = 0;

void sample_frame() {
    platform.clear_sounds();   // the test platform's own log of sounds would grow
    most_outside = std::max(most_outside, walkers_outside_map());
    if (replay_frames_started() % SAMPLE_EVERY == 0) heap_samples.push_back(heap_in_use());
}

TEST(BotSoak, PlaysHalfAnHourWithAFlatHeap) {
    ScopedTestSeam test_seam;
    for (int stage = 0; stage < 2; ++stage) map_images[stage] = load_image_checked(shipped_map_path(stage).c_str());
    BotPlan plan;
    plan.menu_choices.assign(200, MENU_START);
    plan.menu_choices.front() = MENU_TUTORIAL;
    plan.frame_time = SOAK_FRAME_TIME;
    plan.frame_limit = SOAK_FRAMES;
    install_bot_seam(plan, nullptr);
    seam.frame_drawn = sample_frame;
    drawing_enabled = false;
    heap_samples.clear();
    heap_samples.reserve(SOAK_FRAMES / SAMPLE_EVERY + 1);
    most_outside = 0;
    seed_rng_with(1818);
    const std::string printed = capture_stdout([] {
        try {
            run_screen_flow();
        } catch (const ProcessExit &) {
        }
    });
    const int64_t frames = replay_frames_started();
    const std::string summary = game_summary(frames);

    EXPECT_EQ(frames, SOAK_FRAMES) << "the run ended early: " << summary;
    EXPECT_EQ(most_outside, 0) << summary;
    ASSERT_GT(heap_samples.size(), 8u);
    // The first quarter (the tutorial, the main stage filling up) settles
    // what the game keeps; from then on the heap may move by the bot's
    // route search but not grow.
    const auto settled = heap_samples.begin() + static_cast<long>(heap_samples.size() / 4);
    const size_t low = *std::min_element(settled, heap_samples.end());
    const size_t high = *std::max_element(settled, heap_samples.end());
    std::printf("heap in use: %zu bytes at least, %zu at most, %zu at the end; %s\n", low, high,
                heap_samples.back(), summary.c_str());
    EXPECT_LT(high - low, 64u * 1024u) << "the heap grows while the game plays";
    if (HasFailure()) std::fputs(printed.c_str(), stderr);
}

}  // namespace
