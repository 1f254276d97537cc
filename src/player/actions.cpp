#include "player/actions.h"

uint8_t action_latch[4];
void cat_actions() {}
void drop_attractor() {}
void tick_cooldowns() {}
void cat_meow_part() {}
