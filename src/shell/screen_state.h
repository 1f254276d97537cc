// What the screen shows: the screen flow's screen and menu, the banner, the
// full-screen fade, the panel over a paused picture and the debug flags. The
// shell writes them; the draw pass reads them to draw the screen it is on.
#pragma once

#include <cstdint>

#include "raylib.h"

enum ScreenState : int32_t {
    SCREEN_TITLE = 0,
    // Below SCREEN_PLAYING, as the title is: the cat neither walks nor acts.
    SCREEN_STAGE_LIST = 1,
    SCREEN_PLAYING = 2,
    SCREEN_SUMMARY = 3,
};

enum MenuEntry : int32_t {
    MENU_TUTORIAL = 0,
    MENU_START = 1,
    MENU_EXIT = 2,
};

enum BannerKind : int {
    BANNER_SUCCESS = 0,
    BANNER_STAGE = 1,
};

extern int32_t screen_state;
extern int32_t menu_selection;
extern int32_t menu_count;
extern int32_t stage_index;
extern uint8_t stage_complete;
extern uint8_t tutorial_triggers;
extern uint8_t nav_debug;
extern int32_t banner_kind;   // a BannerKind, -1 for none
extern float banner_timer;
// The full-screen fade: fade_alpha moves by fade_step each step until it
// reaches 0 or 1, then fade_step is cleared.
extern Color fade_colour;
extern float fade_step;
extern float fade_alpha;
// F1's FPS counter and debug labels.
extern uint8_t debug_overlay;

// Pause and fast-forward: the panel over the frozen picture (PANEL_NONE
// while the game runs) and whether this frame's steps run fast.
enum FrozenPanel : int32_t {
    PANEL_NONE = 0,
    PANEL_PAUSE = 1,
    PANEL_OPTIONS = 2,
};
constexpr int32_t FAST_FORWARD_STEPS = 3;
extern int32_t frozen_panel;
extern bool fast_forward_on;

// Starts the full-screen fade in colour from alpha, moving by step each step
// (negative: fading the picture in).
void start_fade(Color colour, float alpha, float step);

// The screen, menu, banner, fade, panel and debug flags as the program
// starts them.
void reset_screen_state();
