// The screen flow: new game, title menu, stage loop, summary.
#pragma once

#include <cstdint>


// Z, Enter, Space or the gamepad's lower face button, in either input mode:
// the menus take a confirm when it is let go of.
bool confirm_down();
// Runs the game until EXIT is chosen; returns the exit status (0). An
// opening stage (not -1) is played first, without the title, which follows
// once it is won.
int run_screen_flow(int32_t opening_stage = -1);
// Everything back to a new game's start: pool, world tables, meter, cooldowns, flags.
void new_game_reset();
// The title menu: returns the confirmed entry after the confirm delay.
int32_t title_menu();
// Plays stage_index until it is won, then shows the summary.
void play_stage();
// Fades in the summary, waits for a confirm and its release.
void stage_summary();
