// Walkers coming out of doors over time, and the meter sparks.
#pragma once

#include <cstdint>

void spawn_walkers();
int32_t first_free_spark();
