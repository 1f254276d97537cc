// The stage list screen over the title's picture: the stages with their
// sizes and best times, scrolled to keep the chosen one in view; or, when a
// stage cannot be played, its problems as the checker words them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

struct StageListRow {
    std::string title;
    std::string size;
    std::string best;
};

struct StageListView {
    std::vector<StageListRow> rows;
    int32_t chosen;
    int32_t first_shown;             // the row at the top of the panel
    std::string about;               // where the chosen stage comes from
    std::string help[2];
    std::string problems_title;      // the stage whose problems are shown
    std::vector<std::string> problems;   // non-empty: shown instead of the list
};

constexpr int32_t STAGE_LIST_ROWS_SHOWN = 11;

extern StageListView stage_list_view;
// An empty list, as the program starts.
void reset_stage_list_view();

// Where the list's panel is, in picture pixels.
Rectangle stage_list_panel_rect();
// Where the i-th row shown (0 at the top of the panel) is, in picture pixels.
Rectangle stage_list_row_rect(int32_t shown_row);

// The problems' lines broken at spaces to fit the panel, each at most
// `width` pixels wide in the row font.
std::vector<std::string> wrapped_lines(const std::vector<std::string> &lines, float width);
void draw_stage_list_screen();
