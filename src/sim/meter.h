// The pumpkin meter and the stage goal.
#pragma once

#include <cstdint>

// Lit segments of a full meter: the stage is won.
constexpr int32_t METER_SEGMENT_COUNT = 10;
// The meter moves by at most one segment per this many steps.
constexpr int32_t METER_STEPS_PER_SEGMENT = 180;

// One step of the meter: count the people, move the lit segments towards the
// food, digest.
void update_meter();
