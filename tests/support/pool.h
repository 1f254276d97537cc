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

// For a test's lifetime: an empty pool with no cat; afterwards the pool is
// emptied again and the game record, the grid and the cat's slot are put back.
class ScopedEmptyPool {
public:
    ScopedEmptyPool() : saved_game_(game), saved_grid_(grid), saved_player_(player_slot) {
        clear_pool();
        player_slot = -1;
    }
    ~ScopedEmptyPool() {
        clear_pool();
        game = saved_game_;
        grid = saved_grid_;
        player_slot = saved_player_;
    }
    ScopedEmptyPool(const ScopedEmptyPool &) = delete;
    ScopedEmptyPool &operator=(const ScopedEmptyPool &) = delete;

private:
    GameRecord saved_game_;
    MapGrid saved_grid_;
    int32_t saved_player_;
};
