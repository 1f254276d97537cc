// The game record: the plain fields of world, stage and meter that several
// subsystems share.
#pragma once

#include <cstdint>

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
