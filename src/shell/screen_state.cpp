/*
 * Holds the screen state as plain globals and puts them all back to their starting values in one
 * call. Each starting value is written twice, at the definition and in reset_screen_state, so a
 * change to one must be made in the other.
 */
#include "shell/screen_state.h"

int32_t screen_state = SCREEN_TITLE;
int32_t menu_selection = 0;
int32_t menu_count = 3;
int32_t stage_index = 0;
uint8_t stage_complete = 0;
uint8_t tutorial_triggers = 0;
uint8_t nav_debug = 0;
int32_t banner_kind = -1;
float banner_timer = 0.0f;
Color fade_colour = {0, 0, 0, 255};
float fade_step = 0.0f;
float fade_alpha = 0.0f;
uint8_t debug_overlay = 0;
int32_t frozen_panel = PANEL_NONE;
bool fast_forward_on = false;

// Overwrites all three fade values together, so nothing of an earlier fade carries over.
void start_fade(Color colour, float alpha, float step) {
    fade_colour = colour;
    fade_alpha = alpha;
    fade_step = step;
}

void reset_screen_state() {
    screen_state = SCREEN_TITLE;
    menu_selection = 0;
    menu_count = 3;
    stage_index = 0;
    stage_complete = 0;
    tutorial_triggers = 0;
    nav_debug = 0;
    banner_kind = -1;
    banner_timer = 0.0f;
    fade_colour = {0, 0, 0, 255};
    fade_step = 0.0f;
    fade_alpha = 0.0f;
    debug_overlay = 0;
    frozen_panel = PANEL_NONE;
    fast_forward_on = false;
}
