// How many fixed steps of 1/60 s a displayed frame runs: its time in steps,
// the fraction carried to the next frame, the most a stall may catch up, a
// frame after a pause counted as one step, and fast-forward.
#pragma once

#include <cstdint>

// The length of one fixed step.
inline constexpr float STEP_SECONDS = 0.016666668f;
// The most steps one frame runs: 10 s of game, the longest frame a replay
// may hold.
constexpr int32_t MAX_CATCH_UP_STEPS = 600;

extern float step_scale;
extern float step_carry;
extern int32_t step_count;
// The step clock as the program starts it, no resumed pause pending.
void reset_frame_time();

// The fixed steps a frame of real_time seconds runs, fast-forward included.
int32_t frame_steps(float real_time);
// The steps a frame of t seconds runs, updating step_scale and step_carry.
int32_t steps_for_frame_time(float t);
// The fixed steps each step of frame time runs this frame: three while Tab or
// a shoulder button is held in a stage, otherwise one.
int32_t steps_per_step();
// The frame time the frame driver counts: a frame's real time, except that
// the first frame after a pause counts as one step however long it took.
float counted_frame_time(float real_time);
// A pause has just ended: the next frame counts as one step.
void count_next_frame_as_one_step();
