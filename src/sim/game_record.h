// The game record: the plain fields of world, stage and meter that several
// subsystems share, and the game-state globals (screen, menu, stage, banner,
// fade and debug flags) that every layer may read.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int GRID_SIZE = 32;
constexpr int BLOCK_PIXELS = 256;
constexpr int ROCK_LIST_SIZE = 16;
constexpr int SPARK_COUNT = 64;

struct Crossing {
    int32_t corner;     // -1: no crossing in this entry
    int32_t vertical;   // 0: walked left-right, otherwise up-down
};

struct RockPlacement {
    int32_t column, row, corner;   // column -1: empty entry
};

struct MeterSpark {
    float x, y, alpha;
};

struct GameRecord {
    // World (map decoding).
    int32_t stage;
    int32_t map_w, map_h;
    int32_t tile[GRID_SIZE][GRID_SIZE];       // [column][row]
    int32_t building[GRID_SIZE][GRID_SIZE];   // [column][row]
    Crossing crossing[GRID_SIZE][GRID_SIZE][4];
    RockPlacement rock_list[ROCK_LIST_SIZE];
    int32_t patch_x, patch_y;
    int32_t pumpkin_slot, smile_slot;
    // Tutorial entities (stage loading).
    int32_t tutorial_cop, tutorial_thug, tutorial_rock;
    // The meter.
    float food;
    int32_t meter_segments;
    int32_t meter_step_timer;
    int32_t drain_timer;
    int32_t people_count;
    // Spawning over time.
    int32_t cop_count, thug_count;
    MeterSpark meter_sparks[SPARK_COUNT];
    // Cat actions: attract, repel, bomb, meow.
    float action_cooldown[4];
    float action_cooldown_rate[4];
};

extern GameRecord game;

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

enum BannerKind : int {
    BANNER_SUCCESS = 0,
    BANNER_STAGE = 1,
};

// Game state of the screen flow.
extern int32_t screen_state;
extern int32_t menu_selection;
extern int32_t menu_count;
extern int32_t stage_index;
extern uint8_t stage_complete;
extern uint8_t tutorial_triggers;
extern int32_t joystick_mode;
extern uint8_t nav_debug;
extern int32_t banner_kind;   // a BannerKind, -1 for none
extern float banner_timer;
// The full-screen fade: fade_alpha moves by fade_step each step until it
// reaches 0 or 1, then fade_step is cleared.
extern Color fade_colour;
extern float fade_step;
extern float fade_alpha;
// The view: the camera the world is drawn through (the cat's zoom keys
// change its zoom) and the steps of screen shake left (a blast starts it).
extern Camera2D camera;
extern int32_t screen_shake;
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
