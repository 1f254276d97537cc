// The choices of the summary screen once it has faded in: play the stage
// again, the next stage, back to the stage list, or the title. Z takes the
// highlighted one when it goes down, as it always continued the summary;
// unless the player moves the highlight it rests on what Z did before the
// choices existed (the main stage after the tutorial, else the title or
// the stage list).
#pragma once

#include <cstdint>
#include <vector>

enum ResultChoice : int32_t {
    RESULT_RETRY = 0,
    RESULT_NEXT = 1,
    RESULT_LIST = 2,
    RESULT_TITLE = 3,
};

// What the stage being played may lead to; set before it is played.
struct ResultsOffer {
    bool next;               // there is a next stage
    bool list;               // it was chosen from the stage list
    ResultChoice resting;    // highlighted at first
};

extern ResultsOffer results_offer;

// The entries offered, in order: RETRY, NEXT when there is one, STAGE LIST
// when the stage came from it, TITLE.
std::vector<ResultChoice> offered_results(const ResultsOffer &offer);
const char *result_label(ResultChoice choice);

// Shows the choices and runs frames until a confirm goes down (a left or
// right press moves the highlight); returns the highlighted choice.
ResultChoice choose_result();
// Takes the choices off the screen.
void hide_results_choices();
// Nothing offered yet, as the program starts.
void reset_results_offer();
