// Rocks, bombs and the blast.
#pragma once

#include <cstdint>

void update_rock_or_bomb(int32_t slot);
void bomb_burst(int32_t slot);
void bomb_blast(int32_t slot);
void shatter_rock(int32_t slot);
