// The player's progress: the best time of each stage, kept in progress.ini
// between runs under the same rules as the settings. The tutorial and the
// main stage keep theirs under their names; every other stage under the
// checksum of its map picture and stage file, so a changed stage starts
// afresh.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int PROGRESS_STAGES = 2;   // the tutorial and the main stage

struct Progress {
    int32_t best_steps[PROGRESS_STAGES];   // fixed steps of 1/60 s; 0: not won yet
    std::map<uint32_t, int32_t> stage_best_steps;   // by the stage files' checksum
};

Progress parse_progress(const std::string &text, std::vector<std::string> *problems);
std::string format_progress(const Progress &progress);

extern Progress progress;
// No stage won, as before progress.ini is read.
void reset_progress();

// Reads progress.ini into progress; a file that could not be used in full is
// reported in one line and left as it is until there is progress to save.
void load_progress();
// A stage's best time in steps; 0 when it has not been won (or is no stage).
int32_t best_stage_time(int32_t stage);
// A won stage's time: true when it beats the best (or is the first), which is
// then saved at once.
bool record_stage_time(int32_t stage, int32_t steps);
// The same for a stage known by its files' checksum.
int32_t best_checksum_time(uint32_t checksum);
bool record_checksum_time(uint32_t checksum, int32_t steps);
