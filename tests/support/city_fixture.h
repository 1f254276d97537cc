// Shared set-up for tests of the walking city: an empty pool, a seeded
// random source, the tile kinds and a small hand-written block grid.
#pragma once

#include <gtest/gtest.h>

#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "support/pool.h"
#include "support/test_seam.h"
#include "world/grid.h"

class CityTest : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    EmptyPool pool;

    void SetUp() override {
        fill_tile_kinds();
        clear_world_grids();
        grid.map_w = 4;
        grid.map_h = 4;
        seed_rng_with(77);
    }

    // A fully visible walker of a kind and state, heading dir at speed 2.
    static int32_t walker(int32_t kind, int32_t state, float x, float y, int32_t dir) {
        const int32_t slot = place_entity(kind, state, x, y);
        Entity &e = entities[slot];
        e.dir = dir;
        heading_velocity(dir, 2.0f, &e.vx, &e.vy);
        e.walk_steps = 0;
        e.state_timer = 0;
        return slot;
    }

    static int32_t place_cat(float x, float y) {
        player_slot = spawn_cat(static_cast<int32_t>(x), static_cast<int32_t>(y), 0);
        return player_slot;
    }

    static int32_t count_icons_of(int32_t slot) {
        int32_t n = 0;
        for (const Entity &e : entities) n += (e.active && e.parent_slot == slot) ? 1 : 0;
        return n;
    }
};
