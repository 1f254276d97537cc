/*
 * Draws the stage list screen from stage_list_view, which the drawing only reads. The title
 * picture and the panel go down first, and then the view's problems decide the middle: with none,
 * the about line and a window of rows starting at first_shown; otherwise the problem lines,
 * wrapped to the panel's text width. Rows and problem lines share the same first line and pitch,
 * and the two help lines close the screen in either case.
 */
#include "draw/stage_list_draw.h"

#include "draw/panels.h"
#include "draw/screens.h"
#include "raylib.h"
#include "shell/assets.h"

StageListView stage_list_view{};

void reset_stage_list_view() { stage_list_view = StageListView{}; }

namespace {

constexpr Rectangle LIST_PANEL = {52, 150, 920, 724};
constexpr float ABOUT_Y = 272.0f;
constexpr float ROWS_Y = 316.0f;
constexpr float ROW_PITCH = 40.0f;
constexpr float TITLE_X = 92.0f;
constexpr float SIZE_X = 560.0f;
constexpr float BEST_X = 740.0f;
constexpr float HIGHLIGHT_RIGHT = 940.0f;
constexpr float HELP_Y = 772.0f;
constexpr float HELP_PITCH = 40.0f;
constexpr float TEXT_WIDTH = LIST_PANEL.width - 2 * (TITLE_X - LIST_PANEL.x);
constexpr int32_t PROBLEM_LINES_SHOWN = 11;

// 512 is the panel's middle, 52 + 920 / 2. Half the width is cut to a whole number so that the
// text starts on a whole pixel: a width of 301 gives 512 - 150 = 362.
void draw_centred_row(const std::string &text, float y, Color colour) {
    draw_row_text(text.c_str(), 512.0f - static_cast<float>(static_cast<int>(row_text_width(text.c_str()) / 2)), y,
                  colour);
}

// Small arrows at the panel's right edge when rows lie above or below.
void draw_scroll_marks(const StageListView &view) {
    const float x = HIGHLIGHT_RIGHT - 14;
    if (view.first_shown > 0) {
        // DrawTriangle takes its corners counter-clockwise; in the other order the arrow would be
        // culled.
        DrawTriangle(Vector2{x, ROWS_Y - 22}, Vector2{x - 10, ROWS_Y - 6}, Vector2{x + 10, ROWS_Y - 6}, ORANGE);
    }
    // With 12 rows the lower arrow shows at first_shown 0, as 0 + 11 < 12, and goes at first_shown
    // 1.
    if (view.first_shown + STAGE_LIST_ROWS_SHOWN < static_cast<int32_t>(view.rows.size())) {
        const float y = ROWS_Y + ROW_PITCH * STAGE_LIST_ROWS_SHOWN;
        DrawTriangle(Vector2{x - 10, y - 8}, Vector2{x, y + 8}, Vector2{x + 10, y - 8}, ORANGE);
    }
}

void draw_rows(const StageListView &view) {
    if (view.rows.empty()) {
        draw_centred_row("NO STAGES FOUND", ROWS_Y, WHITE);
        return;
    }
    for (int32_t i = 0; i < STAGE_LIST_ROWS_SHOWN; ++i) {
        const int32_t index = view.first_shown + i;
        // A list shorter than the panel ends here, and a negative first_shown draws no rows.
        if (index < 0 || index >= static_cast<int32_t>(view.rows.size())) break;
        const StageListRow &row = view.rows[static_cast<size_t>(index)];
        const float y = ROWS_Y + ROW_PITCH * static_cast<float>(i);
        const bool chosen = index == view.chosen;
        if (chosen) DrawRectangleRec(stage_list_row_rect(i), PANEL_ROW_HIGHLIGHT);
        draw_row_text(row.title.c_str(), TITLE_X, y, chosen ? WHITE : ORANGE);
        draw_row_text(row.size.c_str(), SIZE_X, y, WHITE);
        draw_row_text(row.best.c_str(), BEST_X, y, row.best == "NEW" ? YELLOW : WHITE);
    }
    draw_scroll_marks(view);
}

void draw_problems(const StageListView &view) {
    draw_centred_row(view.problems_title + " CANNOT BE PLAYED", ABOUT_Y, YELLOW);
    const std::vector<std::string> lines = wrapped_lines(view.problems, TEXT_WIDTH);
    const int32_t count = static_cast<int32_t>(lines.size());
    // When the lines overflow, the last row is given up to the count of the rest: 11 lines are all
    // shown, while 12 show 10 and then "AND 2 LINES MORE".
    const int32_t shown = count > PROBLEM_LINES_SHOWN ? PROBLEM_LINES_SHOWN - 1 : count;
    for (int32_t i = 0; i < shown; ++i) {
        draw_row_text(lines[static_cast<size_t>(i)].c_str(), TITLE_X, ROWS_Y + ROW_PITCH * static_cast<float>(i),
                      WHITE);
    }
    if (shown < count) {
        const std::string more = "AND " + std::to_string(count - shown) + " LINES MORE";
        draw_row_text(more.c_str(), TITLE_X, ROWS_Y + ROW_PITCH * static_cast<float>(shown), ORANGE);
    }
}

// Splits one line at spaces into pieces no wider than width; a word wider
// than the width on its own is cut.
void wrap_into(const std::string &line, float width, std::vector<std::string> *out) {
    std::string piece;
    size_t at = 0;
    while (at < line.size()) {
        size_t end = line.find(' ', at);
        if (end == std::string::npos) end = line.size();
        std::string word = line.substr(at, end - at);
        at = end + 1;
        const std::string joined = piece.empty() ? word : piece + " " + word;
        if (row_text_width(joined.c_str()) <= width) {
            piece = joined;
            continue;
        }
        if (!piece.empty()) out->push_back(piece);
        // At least one character is taken each time, even when it alone is wider than width, so
        // the loop comes to an end. The rest stays in word and begins the next piece, where later
        // words may join it.
        while (word.size() > 1 && row_text_width(word.c_str()) > width) {
            size_t fits = word.size() - 1;
            while (fits > 1 && row_text_width(word.substr(0, fits).c_str()) > width) --fits;
            out->push_back(word.substr(0, fits));
            word.erase(0, fits);
        }
        piece = word;
    }
    if (!piece.empty()) out->push_back(piece);
}

}  // namespace

Rectangle stage_list_panel_rect() { return LIST_PANEL; }

Rectangle stage_list_row_rect(int32_t shown_row) {
    const float y = ROWS_Y + ROW_PITCH * static_cast<float>(shown_row);
    return Rectangle{TITLE_X - 16, y - 8, HIGHLIGHT_RIGHT - TITLE_X, 36};
}

std::vector<std::string> wrapped_lines(const std::vector<std::string> &lines, float width) {
    std::vector<std::string> out;
    // Pieces of different lines are never joined, and an empty line adds nothing.
    for (const std::string &line : lines) wrap_into(line, width, &out);
    return out;
}

void draw_stage_list_screen() {
    const StageListView &view = stage_list_view;
    DrawTextureEx(tex_title_bg, Vector2{0, 0}, 0.0f, 2.0f, WHITE);
    draw_panel(LIST_PANEL, "MORE STAGES");
    if (view.problems.empty()) {
        draw_centred_row(view.about, ABOUT_Y, YELLOW);
        draw_rows(view);
    } else {
        draw_problems(view);
    }
    draw_text_centred(view.help[0].c_str(), HELP_Y, font_3x_square, YELLOW, 4, 4.0f);
    draw_text_centred(view.help[1].c_str(), HELP_Y + HELP_PITCH, font_3x_square, WHITE, 4, 4.0f);
}
