// The stage table and stage loading with each stage's hand-made content.
#pragma once

#include <cstdint>

constexpr int STAGE_COUNT = 4;

struct StageRow {
    int32_t drain_interval;
    int32_t house_spawn_range;
    int32_t shack_spawn_range;
    int32_t cop_roll_range;
    int32_t people_cap;
    int32_t thug_cap;
    int32_t cop_cap;
    int32_t bomb_crowd;
    int32_t start_x;
    int32_t start_y;
    int32_t meter_food;
};

extern StageRow stage_table[STAGE_COUNT];
// The main stage's row, which a custom stage starts from.
extern const StageRow MAIN_STAGE_ROW;

// The stage table's values.
void fill_stage_table();
// Empties the world but the cat, loads the stage and fades it in from black.
void reset_stage(int32_t stage);
// Decodes the map, places the hand-made content, spawns from the grid, puts
// the cat at the start and starts the stage banner.
void load_stage(int32_t stage);
// The stage's hand-placed crossings and rocks, and the tutorial's entities.
void populate_stage(int32_t stage);
// Buildings, park props and rocks from the decoded grid.
void spawn_map_objects();
// The stage table row of the loaded stage (an all-zero row if out of range).
const StageRow &current_stage_row();
