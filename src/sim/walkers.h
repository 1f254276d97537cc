// People, cops and thugs.
#pragma once

#include <cstdint>

constexpr int HIT_REACH = 32;

// One step of a person, cop or thug in any of its states.
void update_walker(int32_t slot);
// A cop or thug knocks flying the first victim within reach.
void walker_attack(int32_t slot);
// The walker floats away into the pumpkin, which gains one food.
void feed_pumpkin(int32_t slot);
// Sends a walker flying as spinning remains.
void fling_body(int32_t slot);
