// The real game's frames as a player sees them: the game's own start-up and
// window (full screen when asked), the title for a while, then the main
// stage played by the scripted player. Each frame is timed from the end of
// one shown frame to the end of the next: steps, drawing and presenting.
#pragma once

// Plays, prints the window's size and the title's and main stage's frame
// times, and ends the process.
[[noreturn]] void bench_play(bool fullscreen);
