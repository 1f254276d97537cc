#include "sim/bombs.h"

void update_rock_or_bomb(int32_t) {}
void bomb_burst(int32_t) {}
void bomb_blast(int32_t) {}
void shatter_rock(int32_t) {}
