// Animation table and player, step clocks, the screen fade and ring pulses.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int ANIMATION_ROWS = 16;
constexpr int ANIMATION_MAX_FRAMES = 16;
constexpr int RING_COUNT = 32;

enum AnimationRow : int32_t {
    ANIM_NONE = 0,
    ANIM_PERSON_WALK = 1,
    ANIM_CAT_WALK = 2,
    ANIM_CAT_MEOW = 3,
    ANIM_WALKER_WALK = 4,
    ANIM_WALKER_HIT = 5,
};

// The cat sheet's column of the cat standing still, where a meow ends.
constexpr int32_t CAT_IDLE_COLUMN = 7;

struct AnimationRowData {
    int32_t columns[ANIMATION_MAX_FRAMES];
    int32_t rows[ANIMATION_MAX_FRAMES];
    int32_t durations[ANIMATION_MAX_FRAMES];
    int32_t frame_count;
};

struct Ring {
    uint8_t active;
    float x, y;
    float radius;
    float grow;
    float alpha;
    float alpha_step;
    float thickness;
    int32_t segments;
    int32_t delay;
    Color colour;
};

extern AnimationRowData animation_table[ANIMATION_ROWS];
extern float pulse_angle, wobble_clock, bob_angle, orbit_angle;
extern Ring rings[RING_COUNT];

// Fills the animation rows once at start-up.
void build_animation_table();
// Starts row anim on an entity from its first frame; loops extra repeats.
void set_anim(int32_t slot, int32_t anim, int32_t loops);
// Stops an entity's animation, leaving the frame it shows.
void clear_anim(int32_t slot);
// One step of every entity animation, the screen fade and the step clocks.
void step_animations();
// Moves fade_alpha by fade_step, stopping at 0 or 1.
void step_fade();
// Advances the step clocks and runs the banner timer down.
void step_clocks();
// Takes the first idle ring; returns its index, or -1 when all are busy.
int32_t spawn_ring(float x, float y, float radius, float thickness, int32_t delay, Color colour);
// Idles ring i, keeping its colour.
void reset_ring(int32_t i);
// One step of every ring: wait out its delay, then grow and fade.
void update_rings();
// The table unbuilt, the clocks and the rings as the program starts them.
void reset_animation_state();
