#include "shell/screen_flow.h"

#include "shell/frame.h"

int32_t screen_state = SCREEN_TITLE;
int32_t menu_selection = 0;
int32_t menu_count = 3;
int32_t stage_index = 0;
uint8_t stage_complete = 0;
uint8_t tutorial_triggers = 0;
int32_t joystick_mode = 0;
uint8_t nav_debug = 0;
int32_t banner_kind = -1;
float banner_timer = 0.0f;
Color fade_colour = {0, 0, 0, 255};
float fade_step = 0.0f;
float fade_alpha = 0.0f;

int run_screen_flow() {
    for (;;) next_frame();
    return 0;
}
void new_game_reset() {}
int32_t title_menu() { return 0; }
void play_stage() {}
void stage_summary() {}
