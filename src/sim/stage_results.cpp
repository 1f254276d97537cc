/*
 * Holds the current stage's tallies and the last win, zeroed at start-up.
 */
#include "sim/stage_results.h"

StageResults stage_results{};
WonStage won_stage{};
