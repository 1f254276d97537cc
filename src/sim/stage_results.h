// What the player did in the stage being played, shown on the summary.
#pragma once

#include <cstdint>

struct StageResults {
    int32_t steps;        // fixed steps played until the stage was won
    int32_t fed;          // walkers fed to the pumpkin
    int32_t drops_used;   // attractors and repulsers the cat dropped
    int32_t bombs_used;
};

// Cleared when a stage is loaded.
extern StageResults stage_results;

// The stage last won, as the summary shows it.
struct WonStage {
    StageResults results;
    int32_t best_steps;      // the stage's best time, this one included
    int32_t earlier_best;    // the best before this run; 0 for none
    bool new_best;           // this time is the best (or the first)
};

extern WonStage won_stage;

// Nothing played and nothing won, as the program starts.
void reset_stage_results();
