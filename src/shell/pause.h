// Pause and fast-forward. A paused game shows the picture of the moment it
// stopped, dimmed, under a panel (the pause panel or the options screen) and
// runs no fixed steps at all, so nothing moves, no random number is drawn and
// resuming brings no burst of missed steps.
#pragma once

#include <cstdint>


// Starts watching the window's focus afresh (a stage begins).
void watch_focus();
// Start up and the window focused, as the program starts.
void reset_pause_watch();
// True when the pause key or Start has just been pressed, or the window has
// just lost focus or been minimised.
bool pause_requested();
// Stops the game under the pause panel until the pause key or Start resumes
// it; the options screen can be opened from there.
void run_pause();
