// The game record: the plain fields of a stage in play that several
// subsystems share (the pumpkin's and the tutorial's entities, the meter,
// spawning, the cat's cooldowns), and the view the world is drawn through.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int SPARK_COUNT = 64;

struct MeterSpark {
    float x, y, alpha;
};

struct GameRecord {
    // The pumpkin (placed at the patch).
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

// The record, camera and shake as the program starts them.
void reset_game_record();

// The view: the camera the world is drawn through (the cat's zoom keys
// change its zoom) and the steps of screen shake left (a blast starts it).
extern Camera2D camera;
extern int32_t screen_shake;
