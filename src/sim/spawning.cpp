#include "sim/spawning.h"

void spawn_walkers() {}
int32_t first_free_spark() { return 0; }
