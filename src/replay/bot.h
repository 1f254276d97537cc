// A scripted player for tests and demos: it plays through the same inputs a
// person would, choosing them each frame from what the game shows. On the
// title it picks the menu entries of its plan in turn; in a stage it walks the
// cat to the road below the pumpkin patch's gate, meows and drops attractors
// there so that walkers turn in to be fed; on the summary it continues.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/replay.h"

struct BotPlan {
    std::vector<int32_t> menu_choices;   // title-menu entries, one per visit of the title
    float frame_time = 1.0f / 60.0f;     // seconds each frame reports
    int64_t frame_limit = 0;             // the run ends after this many frames (0: never)
};

// Drives the seam with the bot; frames are also appended to `record` if given.
void install_bot_seam(const BotPlan &plan, Replay *record);
// The bot as the program starts it: no plan, no route, nothing seen yet.
void reset_bot();
