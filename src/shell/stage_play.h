// One stage played from a new game's start to its summary, which every
// screen that starts a stage uses (the title, the stage list, a dropped
// stage, a watched run), and the panel that says why a stage cannot be
// played.
#pragma once

#include <string>
#include <vector>

#include "shell/results_choices.h"

// Everything back to a new game's start: pool, world tables, meter, cooldowns, flags.
void new_game_reset();
// A new game's reset that keeps stage_index, to play the same stage afresh.
void restart_stage();
// Plays stage_index until it is won, then shows the summary; returns the
// choice taken there.
ResultChoice play_stage();
// Fades in the summary, waits for a confirm and its release; returns the
// highlighted choice.
ResultChoice stage_summary();
// J switches the steering to the gamepad, K back to the keyboard, each
// when it is let go.
void check_device_keys();
// Shows a stage's problems until a confirm or back is pressed and let go.
void show_stage_problems(const std::string &name, const std::vector<std::string> &lines);
