// The player's results: the summary's list under "SUCCESS!" and the best
// time and options key on the title.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/input_device.h"
#include "raylib.h"

struct TimeText {
    char text[16];
};
// Fixed steps as minutes, seconds and hundredths: "01:35.50".
TimeText stage_time_text(int32_t steps);

// The main stage's best time in steps, which the title shows; 0 for none.
extern int32_t title_best_steps;
// No best time shown, as the program starts.
void reset_title_best();
// No choices on the summary, as the program starts.
void reset_results_view();

// The summary's choices, filled in by the screen flow once it has faded in.
struct ResultsView {
    bool shown;
    std::vector<std::string> labels;
    int32_t chosen;
};
extern ResultsView results_view;
// Where choice i's bar is, in picture pixels.
Rectangle result_choice_rect(int32_t choice);

// "+00:03.50" for a time behind the best, "-00:01.20" for one that beat it.
std::string time_against_best(int32_t steps, int32_t best);

// The title's line that names the way to the stage list on a device, and
// where a click or a tap on it opens the list.
const char *stage_list_line(InputDevice device);
// The title's line for the options screen, and where a click or a tap on it opens them.
const char *options_line(InputDevice device);
Rectangle options_line_rect();
Rectangle stage_list_line_rect();

void draw_title_extras();
void draw_summary_results();
