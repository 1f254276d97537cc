// The frame driver: one displayed frame becomes zero or more fixed steps of
// 1/60 s, then one draw; while paused, a frame runs no step and shows the
// frozen picture.
#pragma once

#include <cstdint>


extern uint8_t vsync_key_latch;
extern uint8_t fps_key_latch;
// The latches and drawing as the program starts them.
void reset_frame_driver();

// Ends the process on a close request, otherwise runs one frame.
void next_frame();
// One frame without the close check: keys, fixed steps, draw.
void run_frame();
// The fixed steps of this frame's time, then the tutorial's trigger check.
void update_steps();
// The step count starts afresh, as at start-up, with no part of a step
// carried in from earlier frames: a run recorded to be replayed starts so.
void restart_frame_steps();
// One fixed step of the whole game, in the fixed order.
void fixed_step();
// At ten lit segments: the stage is complete, the success banner shows and the picture fades to black.
void end_of_stage_check();

// Test hooks.
// Unit tests run frames without a window and switch the draw pass off.
extern bool drawing_enabled;
