// The screen flow: new game, title menu, stage loop, summary.
#pragma once

#include <cstdint>

#include "raylib.h"

enum ScreenState : int32_t {
    SCREEN_TITLE = 0,
    SCREEN_PLAYING = 2,
    SCREEN_SUMMARY = 3,
};

enum MenuEntry : int32_t {
    MENU_TUTORIAL = 0,
    MENU_START = 1,
    MENU_EXIT = 2,
};

extern int32_t screen_state;
extern int32_t menu_selection;
extern int32_t menu_count;
extern int32_t stage_index;
extern uint8_t stage_complete;
extern uint8_t tutorial_triggers;
extern int32_t joystick_mode;
extern uint8_t nav_debug;
extern int32_t banner_kind;
extern float banner_timer;
extern Color fade_colour;
extern float fade_step;
extern float fade_alpha;

// Runs the game until EXIT is chosen; returns the exit status (0).
int run_screen_flow();
void new_game_reset();
// The title menu: returns the confirmed entry after the confirm delay.
int32_t title_menu();
// Plays stage_index until it is won, then shows the summary.
void play_stage();
void stage_summary();
