// Pause and fast-forward. A paused game shows the picture of the moment it
// stopped, dimmed, under a panel (the pause panel or the options screen) and
// runs no fixed steps at all, so nothing moves, no random number is drawn and
// resuming brings no burst of missed steps.
#pragma once

#include <cstdint>

enum FrozenPanel : int32_t {
    PANEL_NONE = 0,   // the game runs
    PANEL_PAUSE = 1,
    PANEL_OPTIONS = 2,
};

constexpr int32_t FAST_FORWARD_STEPS = 3;

// The panel over the frozen picture; PANEL_NONE while the game runs.
extern int32_t frozen_panel;
// Whether the current frame runs its steps at fast-forward.
extern bool fast_forward_on;

// The fixed steps each step of frame time runs this frame: three while Tab or
// a shoulder button is held in a stage, otherwise one.
int32_t steps_per_step();
// The frame time the frame driver counts: a frame's real time, except that
// the first frame after a pause counts as one step however long it took.
float counted_frame_time(float real_time);

// Starts watching the window's focus afresh (a stage begins).
void watch_focus();
// True when the pause key or Start has just been pressed, or the window has
// just lost focus or been minimised.
bool pause_requested();
// Stops the game under the pause panel until the pause key or Start resumes it.
void run_pause();
