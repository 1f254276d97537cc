// A lost display connection (the window killed from outside, the X server
// gone) makes Xlib print errors and exit with status 1, and anything that
// still talks to the display then fails again. The game ends such a run like
// a close request instead, through the seam's exit, without touching the
// display again.
#pragma once

// Installs the handler; does nothing where the window is not an X11 one.
void watch_display_connection();
// True once the connection is gone: the window must not be closed then.
bool display_connection_lost();
