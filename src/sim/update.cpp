#include "sim/update.h"

void update_entities() {}
void update_entity(int32_t) {}
void fade_and_kill(int32_t, double) {}
void attach_to_parents() {}
