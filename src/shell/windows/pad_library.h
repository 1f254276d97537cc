// The gamepad library SDL loads on Windows, kept loaded until the game ends.
#pragma once

// SDL unloads the XInput library it found when it shuts down, as the game
// closes its window, while a thread the library started may still be running
// its code (wine's does): on a busy machine that thread then faults in the
// unloaded library and the game ends in a crash instead of with status 0.
// Pinning the library keeps its code in place until the process ends. Call
// once the window is open, when SDL has loaded it.
void keep_pad_library_loaded();
