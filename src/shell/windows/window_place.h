// The game's window as Windows places it, for the full-screen switch: raylib
// there keeps its own idea of the window's size and position, which a
// switch made before the window's first frame, or the window's frame, leave
// wrong.
#pragma once

// Remembers where the window's frame is, before it fills the screen.
void remember_window_place();
// Puts the window's frame back where remember_window_place() found it.
void restore_window_place();
// The size of the window's drawing area, as Windows has it.
void window_client_size(int *width, int *height);
