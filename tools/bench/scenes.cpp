#include "scenes.h"

#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "world/grid.h"
#include "world/stage.h"

namespace {

constexpr int32_t MAIN_STAGE = 1;
constexpr int32_t MEOW_PERIOD = 150;
constexpr int32_t FILL_STEP_LIMIT = 5000;

// A random point on a road block of the map, where walkers and drops belong.
void random_road_point(float *x, float *y) {
    for (;;) {
        const int32_t bx = random_below(game.map_w);
        const int32_t by = random_below(game.map_h);
        const int32_t code = game.tile[bx][by];
        if (code != TILE_CROSS && code != TILE_ROAD_H && code != TILE_ROAD_V) continue;
        *x = static_cast<float>(BLOCK_PIXELS * bx + 16 + random_below(BLOCK_PIXELS - 32));
        *y = static_cast<float>(BLOCK_PIXELS * by + 16 + random_below(BLOCK_PIXELS - 32));
        return;
    }
}

void start_main_stage() {
    new_game_reset();
    stage_index = MAIN_STAGE;
    StageRow &row = stage_table[MAIN_STAGE];
    row.people_cap = ENTITY_COUNT;
    row.house_spawn_range = 2;
    reset_stage(MAIN_STAGE);
    screen_state = SCREEN_PLAYING;
}

// Steps until the doors have filled every slot (or a bound is reached).
void fill_by_doors() {
    for (int32_t i = 0; i < FILL_STEP_LIMIT && find_free_slot() != 0; ++i) fixed_step();
}

}  // namespace

int32_t live_entities() {
    int32_t live = 0;
    for (const Entity &e : entities) live += e.active;
    return live;
}

void build_full_pool_scene() {
    start_main_stage();
    fill_by_doors();
}

void build_worst_case_scene() {
    start_main_stage();
    float x = 0;
    float y = 0;
    for (int32_t i = 0; i < 40; ++i) {
        random_road_point(&x, &y);
        spawn_attractor(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    for (int32_t i = 0; i < 60; ++i) {
        random_road_point(&x, &y);
        spawn_repulser(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    for (int32_t i = 0; i < 20; ++i) {
        random_road_point(&x, &y);
        spawn_bomb(x, y);
    }
    fill_by_doors();
}

void worst_case_step(int32_t step) {
    if (step % MEOW_PERIOD == 0) meow(player_slot);
    fixed_step();
}

void build_title_scene() { new_game_reset(); }
