// The screen flow: new game, title menu, the built-in stages, the stage list.
#pragma once

#include <cstdint>

// Runs the game until EXIT is chosen; returns the exit status (0). An
// opening stage (not -1) is played first, without the title, which follows
// once it is won.
int run_screen_flow(int32_t opening_stage = -1);
// The title menu: returns the confirmed entry after the confirm delay.
int32_t title_menu();
// Plays stage_index (the tutorial, the main stage or a custom stage given at
// start-up) and whatever the summary's choices lead to, until they lead
// back to the title.
void play_built_in_stages();
