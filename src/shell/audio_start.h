// Opens the sound device without the libraries' noise: on a machine without
// one, the player reads a single line saying the game plays silently.
#pragma once

#include <functional>

void open_audio_device();
// Runs the sound loads, quietly when there is no device to play them on.
void load_sounds_quietly(const std::function<void()> &load);
