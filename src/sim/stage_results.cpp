/*
 * Holds the stage tallies and clears them to zero together.
 */
#include "sim/stage_results.h"

StageResults stage_results{};
WonStage won_stage{};

void reset_stage_results() {
    stage_results = StageResults{};
    won_stage = WonStage{};
}
