#include "shell/frame_time.h"

#include <cmath>

#include "raylib.h"
#include "shell/screen_state.h"
#include "shell/seam.h"

float step_scale = 1.0f;
float step_carry = 0.0f;
int32_t step_count = 0;

namespace {

bool resumed = false;

bool fast_forward_held() {
    return seam.key_down(KEY_TAB) || seam.gamepad_button_down(0, GAMEPAD_BUTTON_LEFT_TRIGGER_1) ||
           seam.gamepad_button_down(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_1);
}

}  // namespace

void reset_frame_time() {
    step_scale = 1.0f;
    step_carry = 0.0f;
    step_count = 0;
    resumed = false;
}

int32_t frame_steps(float real_time) { return steps_for_frame_time(counted_frame_time(real_time)) * steps_per_step(); }

int32_t steps_for_frame_time(float t) {
    // A clock that reports nothing usable (not a number, infinite, negative)
    // leaves the frame without a step and the timing as it was.
    if (!std::isfinite(t) || t < 0.0f) {
        step_count = 0;
        return step_count;
    }
    // Only a frame after one that measured no time at all (the first frame of
    // a run) counts as exactly one step: that frame's time holds the loading,
    // not play. Every other frame is timed, however short.
    step_scale = step_scale > 0.0f ? t / STEP_SECONDS : 1.0f;
    const float s = step_scale + step_carry;
    if (s >= static_cast<float>(MAX_CATCH_UP_STEPS + 1)) {
        // A stall longer than any replay frame (a resumed laptop): catch up
        // the most a frame may run and let the rest of the time go.
        step_count = MAX_CATCH_UP_STEPS;
        step_carry = 0.0f;
        return step_count;
    }
    step_count = static_cast<int32_t>(s);
    step_carry = static_cast<float>(std::fmod(static_cast<double>(s), 1.0));
    return step_count;
}

int32_t steps_per_step() {
    fast_forward_on = screen_state == SCREEN_PLAYING && fast_forward_held();
    return fast_forward_on ? FAST_FORWARD_STEPS : 1;
}

float counted_frame_time(float real_time) {
    if (!resumed) return real_time;
    resumed = false;
    return STEP_SECONDS;
}

void count_next_frame_as_one_step() { resumed = true; }
