/*
 * Holds the tunable rows of the stages and finds the loaded stage's row through grid.stage.
 */
#include "world/stage_table.h"

#include "world/grid.h"

StageRow stage_table[STAGE_COUNT];
// The main stage.
const StageRow MAIN_STAGE_ROW = {
    .drain_interval = 600,
    .house_spawn_range = 500,
    .shack_spawn_range = 4000,
    .cop_roll_range = 100,
    .people_cap = 400,
    .thug_cap = 10,
    .cop_cap = 3,
    .bomb_crowd = 5,
    .start_x = 200,
    .start_y = 600,
    .meter_food = 100,
};

void reset_stage_table() {
    for (StageRow &row : stage_table) row = StageRow{};
}

const StageRow &current_stage_row() {
    // Static because the function returns a reference, which must stay valid after the call.
    static const StageRow none{};
    // The cast makes a negative stage fail the same test.
    if (static_cast<uint32_t>(grid.stage) >= STAGE_COUNT) return none;
    return stage_table[grid.stage];
}
