#include "scenes.h"

#include "player/actions.h"
#include "shell/frame.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "stage/stage_loading.h"
#include "world/stage_table.h"

namespace {

constexpr int32_t MAIN_STAGE = 1;
constexpr int32_t MEOW_PERIOD = 150;
constexpr int32_t FILL_STEP_LIMIT = 5000;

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

// A point 60 pixels ahead of a random walker, where it will meet what is
// dropped there.
void point_ahead_of_a_walker(float *x, float *y) {
    for (;;) {
        const Entity &w = entities[1 + random_below(ENTITY_COUNT - 1)];
        if (!w.active || w.kind != KIND_PERSON || (w.vx == 0.0f && w.vy == 0.0f)) continue;
        *x = w.x + (w.vx > 0.0f ? 60.0f : w.vx < 0.0f ? -60.0f : 0.0f);
        *y = w.y + (w.vy > 0.0f ? 60.0f : w.vy < 0.0f ? -60.0f : 0.0f);
        return;
    }
}

void build_worst_case_scene() {
    start_main_stage();
    // Walkers first, then the drops in their way, then walkers in the rest
    // of the pool: turned walkers' icons then have no free slot but the
    // overflow one.
    for (int32_t i = 0; i < FILL_STEP_LIMIT && live_entities() < ENTITY_COUNT - 160; ++i) fixed_step();
    float x = 0;
    float y = 0;
    for (int32_t i = 0; i < 40; ++i) {
        point_ahead_of_a_walker(&x, &y);
        spawn_attractor(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    for (int32_t i = 0; i < 60; ++i) {
        point_ahead_of_a_walker(&x, &y);
        spawn_repulser(static_cast<int32_t>(x), static_cast<int32_t>(y));
    }
    for (int32_t i = 0; i < 20; ++i) {
        point_ahead_of_a_walker(&x, &y);
        spawn_bomb(x, y);
    }
    fill_by_doors();
}

void worst_case_step(int32_t step) {
    if (step % MEOW_PERIOD == 0) cat_meow();
    fixed_step();
}

void build_title_scene() { new_game_reset(); }
