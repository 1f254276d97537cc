// Pool helpers for unit tests.
#pragma once

#include "sim/entity.h"

// Empties every slot, as a new game does.
inline void clear_pool() {
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
}

// Fills slots 1..719 with plain entities.
inline void fill_pool() {
    for (int i = 1; i < ENTITY_COUNT; ++i) spawn_entity(0, 0, 0, 0, 0, 0, 0);
}
