// The game's window can go from outside the game: destroyed by another
// program (as `xdotool windowclose` does), or with the whole display
// connection (the window killed, as xkill does, or the X server gone). Left
// to Xlib, either ends the run with X errors and status 1, and anything that
// still talks to the window then fails again. The game ends such a run like
// a close request instead.
#pragma once

// Installs the handlers; does nothing where the window is not an X11 one.
void watch_display_connection();
// True once the window or the connection is gone: the window must not be
// closed then.
bool game_window_gone();
