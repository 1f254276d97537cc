// Walkers coming out of doors over time, and the meter sparks.
#pragma once

#include <cstdint>

// One step of spawning: people, cops and thugs come out of doors up to the stage's caps.
void spawn_walkers();
// The first faded meter spark, or 0 when all are lit.
int32_t first_free_spark();
