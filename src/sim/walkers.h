// People, cops and thugs.
#pragma once

#include <cstdint>

constexpr int HIT_REACH = 32;

void update_walker(int32_t slot);
void walker_attack(int32_t slot);
void feed_pumpkin(int32_t slot);
void fling_body(int32_t slot);
