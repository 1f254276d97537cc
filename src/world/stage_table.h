// The stage table: what each stage's spawning, meter and start are tuned to.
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

// The stage table empty, as before start-up fills it.
void reset_stage_table();
// The stage table row of the loaded stage (an all-zero row if out of range).
const StageRow &current_stage_row();
