// The pumpkin's tentacles: procedural curves laid as chains of discs. Each
// step moves their phases; the discs of the last step's curve are laid when
// they are next drawn.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int TENTACLE_SLOTS = 16;
constexpr int TENTACLE_MAX_CIRCLES = 256;

using DiscDrawer = void (*)(float x, float y, float radius, float alpha, Color colour);

struct TentacleCircle {
    float x, y, r;
};

struct Tentacle {
    float root_x, root_y;
    float alpha;
    float phase_b_step;
    float wave_amp;
    float bend_step;
    float bend_from, bend_to;
    float length;
    float root_radius, tip_radius;
    float outline_width;
    float heading;
    float phase_a, phase_b;
    float phase_a_speed, phase_b_speed;
    int32_t circle_count;
    uint8_t outline_on;
    uint8_t ready;
    // The phases of the last step's curve, laid as discs when it is next
    // drawn (curve_due) rather than on every step.
    uint8_t curve_due;
    float curve_phase_a, curve_phase_b;
    Color body_colour;
    Color outline_colour;
    DiscDrawer body_drawer, outline_drawer, sucker_drawer;
    TentacleCircle circles[TENTACLE_MAX_CIRCLES];
};

extern Tentacle *tentacle_list[TENTACLE_SLOTS];

// A zeroed tentacle record on the heap, or nullptr when memory runs out;
// free_tentacles releases every record held in tentacle_list.
Tentacle *allocate_tentacle();
// A fresh tentacle rooted at (x, y) pointing along heading (degrees); 0 for nullptr.
int32_t init_tentacle(Tentacle *t, float x, float y, float heading);
// Lays the chain of discs along the tentacle's current curve.
void build_tentacle(Tentacle *t);
// One step of every tentacle: takes its curve at the current phases (laid
// later by lay_due_discs), then advances the phases.
void update_tentacles();
// Lays the discs of the curve the last step took, if not laid yet: the
// discs are only looked at when drawn, so a frame of many steps lays them once.
void lay_due_discs(Tentacle *t);
// Frees every record in tentacle_list and empties it.
void free_tentacles();

// Test hooks.
// Records allocated and not yet freed: a leak check.
int32_t live_tentacle_records();
