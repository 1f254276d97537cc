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
// The unseeded all-zero state the program starts with.
void reset_rng();
// A draw from 0 to n - 1 for n >= 1; every call advances the source.
int32_t random_below(int32_t n);

// v moved linearly from the range a..b to c..d (not clamped).
float remap(float v, float a, float b, float c, float d);
// Eases from `from` to `to` as t runs from t0 to t1, overshooting by k; 0 when t0 == t1.
float ease_out_back(float t, float t0, float t1, float from, float to, float k);
// Distance between two points, truncated.
int32_t int_distance(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// int_distance between two entities' ground points truncated to whole pixels.
int32_t whole_distance(const Entity &a, const Entity &b);
// Distance between two entities' ground points.
float entity_distance(int32_t a, int32_t b);
// Active entities of a kind.
int32_t count_kind(int32_t kind);
// Other active entities of a kind within radius whole pixels of slot.
int32_t count_kind_near(int32_t slot, int32_t radius, int32_t kind);
// The heading nearest the direction from a to b.
int32_t direction_to(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// Reverse of a heading: up <-> down, left <-> right.
int32_t reverse_heading(int32_t heading);
// Velocity of a walker for a heading at the given speed (walkers start at 1);
// (0, 0) outside 0..3.
void heading_velocity(int32_t dir, float speed, float *vx, float *vy);
