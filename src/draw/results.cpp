/*
 * Draws the results and choices of the won-stage summary and the extra lines of the title, and
 * gives the areas where those choices and lines can be clicked. Step counts become text in
 * stage_time_text, which time_against_best also uses for differences. The drawing reads shared
 * state: title_best_steps, results_view and won_stage. draw_choices takes its bars from
 * result_choice_rect, so the bars shown and the areas given out come from one calculation.
 */
#include "draw/results.h"

#include <cstdio>
#include <string>

#include "draw/screens.h"
#include "player/input_device.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/stage_results.h"

int32_t title_best_steps = 0;
ResultsView results_view{};

namespace {

constexpr int32_t STEPS_PER_SECOND = 60;
constexpr float TITLE_OPTIONS_Y = 818.0f;
constexpr float TITLE_STAGES_Y = 842.0f;
constexpr float TITLE_BEST_Y = 876.0f;
constexpr float STAGE_TITLE_Y = 448.0f;
constexpr float CHOICES_Y = 878.0f;
constexpr float CHOICE_HEIGHT = 51.0f;
constexpr float CHOICE_GAP = 16.0f;
constexpr float CHOICE_PADDING = 20.0f;
constexpr float RESULTS_Y = 520.0f;
constexpr float RESULTS_PITCH = 56.0f;
constexpr float LABEL_RIGHT = 500.0f;
constexpr float VALUE_LEFT = 540.0f;
constexpr int RESULTS_SCALE = 2;
// Measuring and drawing must use the same spacing, or centred and right-aligned text lands off its
// place.
constexpr float TEXT_SPACING = 2.0f;
constexpr Color SHADOW = {0, 0, 0, 190};
// Spans 190 to 834 across, centred on 512, and 500 to 850 down: the six lines start between 520
// and 800, and the choices begin below it at 878.
constexpr Rectangle RESULTS_BACKING = {190, 500, 644, 350};
constexpr Color BACKING = {0, 0, 0, 150};

void draw_shadowed(const char *text, float x, float y, int scale, Color colour) {
    const float size = static_cast<float>(font_16x_bubble.baseSize * scale);
    DrawTextEx(font_16x_bubble, text, Vector2{x + 3, y + 3}, size, TEXT_SPACING, SHADOW);
    DrawTextEx(font_16x_bubble, text, Vector2{x, y}, size, TEXT_SPACING, colour);
}

void draw_centred_shadowed(const char *text, float y, int scale, Color colour) {
    const float size = static_cast<float>(font_16x_bubble.baseSize * scale);
    const float width = MeasureTextEx(font_16x_bubble, text, size, TEXT_SPACING).x;
    // Half the width is cut to a whole number, so the text starts on a whole pixel: a width of 301
    // gives 512 - 150 = 362.
    draw_shadowed(text, 512.0f - static_cast<float>(static_cast<int>(width * 0.5f)), y, scale, colour);
}

// A line of the results: its name right-aligned before the middle, its value after.
void draw_result(int line, const char *label, const std::string &value, Color colour) {
    const float y = RESULTS_Y + RESULTS_PITCH * static_cast<float>(line);
    const float size = static_cast<float>(font_16x_bubble.baseSize * RESULTS_SCALE);
    const float width = MeasureTextEx(font_16x_bubble, label, size, TEXT_SPACING).x;
    draw_shadowed(label, LABEL_RIGHT - width, y, RESULTS_SCALE, ORANGE);
    draw_shadowed(value.c_str(), VALUE_LEFT, y, RESULTS_SCALE, colour);
}

}  // namespace

// Works in whole numbers, rounding down: 5730 steps are 95 seconds with 30 steps over, and 30 *
// 100 / 60 is 50, giving "01:35.50". Negative counts read as zero. Minutes are not carried into
// hours, and even the largest int32_t needs only 12 characters of the buffer's 16.
TimeText stage_time_text(int32_t steps) {
    TimeText out{};
    if (steps < 0) steps = 0;
    const int32_t seconds = steps / STEPS_PER_SECOND;
    const int32_t hundredths = steps % STEPS_PER_SECOND * 100 / STEPS_PER_SECOND;
    std::snprintf(out.text, sizeof out.text, "%02d:%02d.%02d", seconds / 60, seconds % 60, hundredths);
    return out;
}

namespace {

// Must measure at the size draw_choices draws with, as the bars' widths come from it.
float label_width(const char *label) {
    const float size = static_cast<float>(font_16x_bubble.baseSize * RESULTS_SCALE);
    return MeasureTextEx(font_16x_bubble, label, size, TEXT_SPACING).x;
}

// The choices as a row of bars, the chosen one lit.
void draw_choices() {
    if (!results_view.shown) return;
    for (size_t i = 0; i < results_view.labels.size(); ++i) {
        const bool chosen = static_cast<int32_t>(i) == results_view.chosen;
        const Rectangle bar = result_choice_rect(static_cast<int32_t>(i));
        DrawRectangleRec(bar, chosen ? ORANGE : Fade(BLACK, 0.6f));
        draw_shadowed(results_view.labels[i].c_str(), bar.x + CHOICE_PADDING, CHOICES_Y + 10, RESULTS_SCALE,
                      chosen ? RED : GRAY);
    }
}

}  // namespace

// Each bar is as wide as its word, the row centred across the screen.
Rectangle result_choice_rect(int32_t choice) {
    const std::vector<std::string> &labels = results_view.labels;
    // Leaving here on an empty list also keeps labels.size() - 1 below from wrapping round.
    if (choice < 0 || static_cast<size_t>(choice) >= labels.size()) return Rectangle{};
    auto bar_width = [&](size_t i) { return label_width(labels[i].c_str()) + 2 * CHOICE_PADDING; };
    float total = CHOICE_GAP * static_cast<float>(labels.size() - 1);
    for (size_t i = 0; i < labels.size(); ++i) total += bar_width(i);
    // Words 100 and 60 wide make bars of 140 and 100, 256 in all with the gap; the row starts at
    // 512 - 128 = 384 and the second bar at 384 + 140 + 16 = 540.
    float x = static_cast<float>(static_cast<int>(512.0f - total / 2));
    for (size_t i = 0; i < static_cast<size_t>(choice); ++i) x += bar_width(i) + CHOICE_GAP;
    return Rectangle{x, CHOICES_Y, bar_width(static_cast<size_t>(choice)), CHOICE_HEIGHT};
}

std::string time_against_best(int32_t steps, int32_t best) {
    const int32_t difference = steps - best;
    // The sign is added here because stage_time_text turns negatives into zero: 5520 against 5730
    // is -210 steps, so "-00:03.50". An equal time gives "+00:00.00".
    return (difference < 0 ? "-" : "+") + std::string(stage_time_text(difference < 0 ? -difference : difference).text);
}

const char *stage_list_line(InputDevice device) {
    switch (device) {
        case DEVICE_GAMEPAD: return "Y - MORE STAGES";
        case DEVICE_TOUCH: return "TAP HERE - MORE STAGES";
        default: return "L / Y - MORE STAGES";
    }
}

const char *options_line(InputDevice device) {
    switch (device) {
        case DEVICE_GAMEPAD: return "SELECT - OPTIONS";
        case DEVICE_TOUCH: return "TAP HERE - OPTIONS";
        default: return "O / SELECT - OPTIONS";
    }
}

// Ends at 810 + 24 = 834, where the stage list's area starts, so the two meet without overlapping.
Rectangle options_line_rect() { return Rectangle{256, TITLE_OPTIONS_Y - 8, 512, TITLE_STAGES_Y - TITLE_OPTIONS_Y}; }

Rectangle stage_list_line_rect() {
    // Wide and tall enough for a finger.
    return Rectangle{256, TITLE_STAGES_Y - 8, 512, 32};
}

void draw_title_extras() {
    draw_centred_shadowed(options_line(input_device()), TITLE_OPTIONS_Y, 1, WHITE);
    draw_centred_shadowed(stage_list_line(input_device()), TITLE_STAGES_Y, 1, WHITE);
    if (title_best_steps <= 0) return;
    const std::string line = std::string("BEST TIME ") + stage_time_text(title_best_steps).text;
    draw_centred_shadowed(line.c_str(), TITLE_BEST_Y, 2, YELLOW);
}

void draw_summary_results() {
    if (const char *title = banner_text(BANNER_STAGE)) draw_centred_shadowed(title, STAGE_TITLE_Y, RESULTS_SCALE, WHITE);
    DrawRectangleRounded(RESULTS_BACKING, 0.1f, 8, BACKING);
    const StageResults &r = won_stage.results;
    draw_result(0, "TIME", stage_time_text(r.steps).text, WHITE);
    draw_result(1, "PEOPLE FED", std::to_string(r.fed), WHITE);
    draw_result(2, "DROPS USED", std::to_string(r.drops_used), WHITE);
    draw_result(3, "BOMBS USED", std::to_string(r.bombs_used), WHITE);
    draw_result(4, "BEST TIME", stage_time_text(won_stage.best_steps).text, won_stage.new_best ? YELLOW : WHITE);
    const float against_y = RESULTS_Y + RESULTS_PITCH * 5;
    const int32_t earlier = won_stage.earlier_best;
    // With no earlier time there is nothing to compare, so a first best gets the bare words; a
    // slower or equal run is measured against the standing best instead.
    if (won_stage.new_best && earlier > 0) {
        const std::string line = "NEW BEST! " + time_against_best(r.steps, earlier);
        draw_centred_shadowed(line.c_str(), against_y, RESULTS_SCALE, YELLOW);
    } else if (won_stage.new_best) {
        draw_centred_shadowed("NEW BEST!", against_y, RESULTS_SCALE, YELLOW);
    } else {
        draw_result(5, "OVER BEST", time_against_best(r.steps, won_stage.best_steps), WHITE);
    }
    draw_choices();
}

void reset_title_best() { title_best_steps = 0; }

// Besides hiding the choices, this empties the labels, so result_choice_rect gives an empty
// rectangle for any index.
void reset_results_view() { results_view = ResultsView{}; }
