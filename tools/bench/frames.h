// Frames under the machine's OpenGL (software rendering on a machine without
// a graphics card): the game's full scene and its title against a bare frame
// of the same size, timed in turns in one process.
#pragma once

// Opens the game's window, then prints the frame figures.
void bench_frames();
