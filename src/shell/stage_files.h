// A custom stage on disk: its map picture and, beside it, the stage file of
// the same name ending in ".stage". Both are untrusted: every problem becomes
// a message that names the file (and its line) instead of a crash.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "world/stage_file.h"

// A map picture larger than this is refused unread: a real one is tiny.
constexpr uintmax_t MAP_FILE_MAX_BYTES = 4 * 1024 * 1024;

struct StageOnDisk {
    std::string map_path;
    std::string stage_path;   // where the stage file is looked for
    Image map{};              // the caller unloads it
    StageFile file;           // default_stage_file() when there is none
    uint32_t checksum = 0;    // over the picture's and the stage file's bytes
};

// The checksum replays and best times know a stage by: of the picture's
// bytes followed by the stage file's.
uint32_t stage_checksum(const std::string &map_bytes, const std::string &stage_bytes);

// The stage file's path for a map picture's path.
std::string stage_file_path(const std::string &map_path);

// Reads the picture and the stage file; false (with every reason in errors)
// when either cannot be used.
bool read_stage_files(const std::string &map_path, StageOnDisk *out, std::vector<std::string> *errors);

// How the checker's lines name the files: by the paths given, or by the
// files' names alone (short enough for the screen).
enum class ProblemNames { PATHS, FILE_NAMES };

// Reads and checks a stage, adding one line per problem to `lines`; true
// when there is none, and the stage is then installed as the custom stage
// and its checksum kept in custom_stage_checksum. `checksum` (may be
// nullptr) receives the files' checksum whenever they could be read.
bool check_stage_files(const std::string &map_path, ProblemNames names, std::vector<std::string> *lines,
                       uint32_t *checksum);
// The checksum of the custom stage last installed by a check that passed:
// its best time is kept under it.
extern uint32_t custom_stage_checksum;
void forget_custom_stage_checksum();

// Reads and checks a stage, writing one line per problem to `out`; true when
// there is none. The stage is left installed as the custom stage when it
// could be read.
bool read_and_check_stage(const std::string &map_path, FILE *out, uint32_t *checksum);

// vornash --stage MAP: reads and checks the stage and leaves it installed
// as the custom stage; false, after printing every problem to standard
// error, when it cannot be played.
bool prepare_stage_to_play(const std::string &map_path, uint32_t *checksum);

// vornash --check-stage MAP: prints every problem, then a closing line;
// returns 0 when there was none, 1 otherwise.
int check_stage_command(const std::string &map_path);
