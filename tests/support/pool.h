// Pool helpers for unit tests.
#pragma once

#include "sim/entity.h"
#include "sim/game_record.h"
#include "world/grid.h"

// Empties every slot, as a new game does.
inline void clear_pool() {
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
}

// Fills slots 1..719 with plain entities.
inline void fill_pool() {
    for (int i = 1; i < ENTITY_COUNT; ++i) spawn_entity(0, 0, 0, 0, 0, 0, 0);
}

// A plain entity of a kind and state, standing still at (x, y).
inline int32_t place_entity(int32_t kind, int32_t state, float x, float y) {
    const int32_t slot = spawn_entity(x, y, 0, 0, 0, 0, 0);
    entities[slot].kind = kind;
    entities[slot].state = state;
    return slot;
}

// A test's start: every slot emptied as a new game empties it (not the
// all-zero records the program starts with), and no cat.
struct EmptyPool {
    EmptyPool() {
        clear_pool();
        player_slot = -1;
    }
};
