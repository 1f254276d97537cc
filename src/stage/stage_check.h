// The stage checker: everything that keeps a map picture and its stage file
// from playing as its designer meant, each with the block it is found at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "world/stage_file.h"

enum class ProblemKind {
    MAP_TOO_LARGE,
    OFF_PALETTE,
    NO_PATCH,
    PATCH_PAST_EDGE,
    BUILDING_PAST_EDGE,
    DOOR_NOT_ON_ROAD,
    ROAD_UNMATCHED,
    CROSSING_MISPLACED,
    ROCK_NOT_ON_GROUND,
    START_NOT_ON_GROUND,
    ROAD_UNREACHED,
    ROAD_INTO_NOWHERE,
    TOO_MANY_BUILDINGS,
    POOL_CROWDED,
    OPEN_GROUND_SHOWN,   // a warning only: the stage plays
};

struct StageProblem {
    ProblemKind kind;
    int32_t column, row;   // the block; -1 for the map as a whole
    int32_t line;          // the stage file's line, 0 when it comes from the map
    std::string what;
    bool warning = false;   // the stage plays as it is; it may not look as meant
};

// Checks the stage made of map and file. The stage is installed as the custom
// stage (a copy of map) and loaded into the game record as the game would
// load it; it stays installed. Problems come pass by pass: the picture's
// size, colours and markers in the map's scan order, then doors, road
// pixels, crossings, rocks and the cat's start, the road net's reach and
// arms, and the room left in the entity pool. Warnings, which do not keep
// the stage from being played, go to `warnings` when it is given.
std::vector<StageProblem> check_stage(Image map, const StageFile &file,
                                      std::vector<StageProblem> *warnings = nullptr);

// What is wrong with a crossing in entry `entry` of block (column, row) of
// the loaded stage; empty when it is painted over a road and the road
// piece's zone `entry` sits at the crossing's corner with another zone
// across the road, so that walkers use it.
std::string crossing_problem(int32_t column, int32_t row, int32_t entry, int32_t corner, int32_t vertical);

// "NAME:LINE: block (c, r): what" for the stage file's problems, otherwise
// "NAME: block (c, r): what", without the block for the map as a whole.
std::string format_problem(const StageProblem &problem, const std::string &map_name,
                           const std::string &stage_file_name);
