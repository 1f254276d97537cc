// People, cops and thugs.
#pragma once

#include <cstdint>

constexpr int HIT_REACH = 32;

void update_walker(int32_t slot);
void person_look(int32_t slot);
void walker_attack(int32_t slot);
void feed_pumpkin(int32_t slot);
void fling_body(int32_t slot);
// Feeds the walker if its ground point is in the pumpkin's mouth.
void pumpkin_check(int32_t slot);
