// The stage list screen, opened from the title with L or the gamepad's Y:
// Up and Down choose a stage, a confirm (on its release) checks and plays
// it, O, Backspace or the gamepad's Select or B go back to the title. A
// stage that cannot be played shows its problems instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/pointer.h"
#include "shell/results_choices.h"
#include "shell/stage_list.h"

// True when L or the gamepad's Y has just been pressed, or the title's line
// naming them clicked or tapped.
bool stage_list_requested(RowPicker &picker);
// Whether the stage list has any stage to offer as the next one.
bool stage_list_has_stages();
// Runs the stage list until the player goes back or a stage's summary leads
// to the title; with play_first (not -1) that entry is played at once, with
// `dropped` (a map's path) that stage. A stage dropped onto the list is
// checked and played. The game is reset to a new game's title before it
// returns.
void run_stage_list(int32_t play_first = -1, const std::string &dropped = "");

// Plays the list's stage at *index and whatever its summary leads to (a
// retry, the next stage); returns RESULT_LIST or RESULT_TITLE, with *index
// at the stage last played. A stage that cannot be played shows its
// problems and gives RESULT_LIST.
ResultChoice play_listed_stages(const std::vector<ListedStage> &list, size_t *index);
// The first row shown so that `chosen` stays in view.
int32_t scrolled_first_row(int32_t first, int32_t chosen, int32_t rows_shown);
// The gamepad's Y as not yet pressed, as the program starts.
void reset_stage_list_screen();
