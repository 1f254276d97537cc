#include "sim/walkers.h"

void update_walker(int32_t) {}
void person_look(int32_t) {}
void walker_attack(int32_t) {}
void feed_pumpkin(int32_t) {}
void fling_body(int32_t) {}
void pumpkin_check(int32_t) {}
