// The best run of each stage played from the stage list, kept as a replay
// beside the saved progress (runs/<checksum>.replay) to be watched in the
// game's window (shell/watch_run.h). A run starts from a seed of its own
// and fresh frame steps, so that its recording replays exactly from the
// stage's start.
#pragma once

#include <cstdint>
#include <string>

// The file of a stage's best run; empty when saving is switched off.
std::string best_run_path(uint32_t checksum);
bool has_best_run(uint32_t checksum);

// Starts recording the stage about to be played (after the new game's
// reset, before the stage loads): a seed of its own (drawn from the random
// source) and fresh frame steps, then every frame's input. Under the replay
// runner, whose run is a recording or a replay already, only the seed and
// the steps.
void begin_stage_run(const std::string &map_path, uint32_t checksum);
// The stage was won (won_stage filled in): recording stops, and the run is
// kept when its time is the stage's new best. A run in which the mouse or a
// finger was used is not kept: recordings hold neither.
void end_stage_run();

// Nothing recorded, as the program starts.
void reset_best_runs();
