// The game's one pseudo-random source (xoshiro256+) and the small numeric
// helpers shared by simulation and drawing.
#pragma once

#include <cstdint>

struct Entity;

// Degrees to radians as the simulation converts them: pi / 180 rounded to
// single precision, multiplied in double.
constexpr double DEGREES_TO_RADIANS = 0.017453293005625408;

struct RngState {
    uint64_t s[4];
};

extern RngState rng_state;

// Seeds from the wall clock; the game calls it once at start-up.
void seed_rng();
// Seeds through the same SplitMix64 expansion from a fixed value (tests, replays).
void seed_rng_with(uint64_t seed);
int32_t random_below(int32_t n);

float remap(float v, float a, float b, float c, float d);
float ease_out_back(float t, float t0, float t1, float from, float to, float k);
int32_t int_distance(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// int_distance between two entities' ground points truncated to whole pixels.
int32_t whole_distance(const Entity &a, const Entity &b);
float entity_distance(int32_t a, int32_t b);
int32_t count_kind(int32_t kind);
int32_t count_kind_near(int32_t slot, int32_t radius, int32_t kind);
int32_t direction_to(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// Reverse of a heading: up <-> down, left <-> right.
int32_t reverse_heading(int32_t heading);
// Velocity of a walker for a heading at the given speed (walkers start at 1);
// (0, 0) outside 0..3.
void heading_velocity(int32_t dir, float speed, float *vx, float *vy);
