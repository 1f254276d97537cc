#include "sim/meter.h"

#include <cstdint>

#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "world/stage_table.h"

namespace {


// Segments the food in the pumpkin is worth, truncated towards zero.
int32_t meter_target(float food, int32_t meter_food) {
    // A stage without a food goal (an empty table row) has nothing to show.
    if (meter_food <= 0) return 0;
    const float target = remap(food, 0.0f, static_cast<float>(meter_food), 0.0f, static_cast<float>(METER_SEGMENT_COUNT));
    return static_cast<int32_t>(target);
}

// The meter follows its target one segment at a time, at most one per 180 steps.
void move_meter_towards(int32_t target) {
    if (game.meter_step_timer != 0) return;
    if (game.meter_segments < target) {
        game.meter_step_timer = METER_STEPS_PER_SEGMENT;
        ++game.meter_segments;
    } else if (game.meter_segments > target) {
        game.meter_step_timer = METER_STEPS_PER_SEGMENT;
        --game.meter_segments;
    }
}

// The pumpkin digests one unit of food per drain interval; an empty pumpkin
// leaves the timer at 0, so the next unit fed is digested at once.
void drain_food(int32_t drain_interval) {
    if (game.drain_timer > 0) {
        --game.drain_timer;
    } else if (game.food > 0.0f) {
        game.food = game.food - 1.0f;
        game.drain_timer = drain_interval;
    }
}

}  // namespace

void update_meter() {
    const StageRow &row = current_stage_row();
    game.people_count = count_kind(KIND_PERSON);
    if (game.meter_step_timer > 0) --game.meter_step_timer;
    move_meter_towards(meter_target(game.food, row.meter_food));
    drain_food(row.drain_interval);
}
