// The screen flow: new game, title menu, stage loop, summary.
#pragma once

#include <cstdint>

#include "shell/results_choices.h"

// Runs the game until EXIT is chosen; returns the exit status (0). An
// opening stage (not -1) is played first, without the title, which follows
// once it is won.
int run_screen_flow(int32_t opening_stage = -1);
// Everything back to a new game's start: pool, world tables, meter, cooldowns, flags.
void new_game_reset();
// The title menu: returns the confirmed entry after the confirm delay.
int32_t title_menu();
// Plays stage_index (the tutorial, the main stage or a custom stage given at
// start-up) and whatever the summary's choices lead to, until they lead
// back to the title.
void play_built_in_stages();
// A new game's reset that keeps stage_index, to play the same stage afresh.
void restart_stage();
// Plays stage_index until it is won, then shows the summary; returns the
// choice taken there.
ResultChoice play_stage();
// Fades in the summary, waits for a confirm and its release; returns the
// highlighted choice.
ResultChoice stage_summary();
