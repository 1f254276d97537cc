// The replay runner's command line, read into plain options. Every argument
// is checked whole: a number that does not parse or is out of range, a
// missing value, an unknown option or a mix of modes is refused with a
// message naming it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "replay/bot.h"

struct RunnerOptions {
    std::string replay_path;                // play this replay
    std::string record_path;                // write what is played to this file
    std::string stage_path;                 // a custom stage's map picture to play first
    std::string data_dir;                   // where settings and progress are read and saved
    bool use_bot = false;                   // let the scripted player play
    BotPlan bot;
    bool seed_given = false;
    uint64_t seed = 0;
    std::map<int64_t, std::string> shots;   // frame number -> picture file
};

constexpr const char *RUNNER_USAGE =
    "usage: vornash-replay REPLAY [--stage MAP.png] [--shot N:FILE.png]... [--data-dir DIR]\n"
    "       vornash-replay --record FILE [--stage MAP.png] [--shot N:FILE.png]... [--data-dir DIR]\n"
    "       vornash-replay --bot ENTRY[,ENTRY...] [--frames N] [--frame-time S] [--seed N]\n"
    "                      [--stage MAP.png] [--record FILE] [--shot N:FILE.png]... [--data-dir DIR]\n"
    "ENTRY is tutorial, start or exit.\n";

// False, with the reason in `error`, when the command line is not a valid run.
bool parse_runner_options(int argc, const char *const *argv, RunnerOptions *out, std::string *error);
