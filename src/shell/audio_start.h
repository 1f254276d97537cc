// Opens the sound device without the libraries' noise: on a machine without
// one, the player reads a single line saying the game plays silently.
#pragma once

#include <functional>

// Starts opening the sound device; where there are threads, on one of its
// own, so that the window opens meanwhile.
void start_opening_audio_device();
// Waits until the device is open, or known to be missing, and says so then.
void finish_opening_audio_device();
// Runs the sound loads, quietly when there is no device to play them on.
void load_sounds_quietly(const std::function<void()> &load);
