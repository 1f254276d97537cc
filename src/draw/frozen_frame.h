// The frame of a paused game: the picture of the moment it stopped, dimmed,
// with the open panel over it.
#pragma once

// Keeps the last finished picture as the frozen one (needs a window).
void freeze_picture();
void draw_frozen_frame();
