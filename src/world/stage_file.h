// A custom stage's text file: what its map picture cannot say. Plain
// `key value` lines with `#` comments: the cat's start, zebra crossings,
// rocks, a title for the stage banner and the stage-table values a designer
// may tune.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/stage_table.h"

// A zebra crossing: entry `entry` of block (column, row), as in the game's
// own stages. `line` is where the stage file placed it.
struct StageCrossing {
    int32_t column, row, entry, corner, vertical;
    int32_t line;
};

struct StageRock {
    int32_t column, row, corner;
    int32_t line;
};

struct StageFile {
    std::string title;   // empty: the usual "STAGE 02" banner
    bool has_start = false;
    int32_t start_column = 0, start_row = 0, start_line = 0;
    std::vector<StageCrossing> crossings;
    std::vector<StageRock> rocks;
    StageRow row{};   // the main stage's row, with the file's values in it
};

// A stage-table value the stage file may set, with the values it accepts.
struct StageSetting {
    const char *key;
    int32_t StageRow::*field;
    int32_t min, max;
};
extern const StageSetting stage_settings[];
extern const int stage_setting_count;

constexpr size_t STAGE_FILE_MAX_BYTES = 64 * 1024;
constexpr size_t STAGE_TITLE_MAX = 24;

// "top-left", "top-right", "bottom-right" or "bottom-left".
const char *corner_name(int32_t corner);

// The stage file's content with nothing in it: the main stage's row.
StageFile default_stage_file();

// Reads the text of a stage file into `out` (which starts as
// default_stage_file()). Every bad line adds "NAME:LINE: why" to `errors`;
// returns true when there was none.
bool parse_stage_file(const std::string &text, const std::string &name, StageFile *out,
                      std::vector<std::string> *errors);
