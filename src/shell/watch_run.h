// A stage's best run played back in the game's window, from the stage list.
#pragma once

#include "shell/results_choices.h"
#include "shell/stage_list.h"

// Plays the stage's best run in the window: P pauses and resumes it, Tab
// held runs it fast, Backspace stops it; its summary follows, and the
// choice taken there is returned (RESULT_LIST when the run was stopped or
// cannot be watched, the reason then shown).
ResultChoice watch_best_run(const ListedStage &stage);

// Nothing watched, as the program starts.
void reset_watched_run();
