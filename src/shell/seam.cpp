#include "shell/seam.h"

#include <cstdlib>

#include "raylib.h"
#include "shell/sound.h"

namespace {

bool raylib_key_down(int key) { return IsKeyDown(key); }
bool raylib_key_pressed(int key) { return IsKeyPressed(key); }
bool raylib_button_down(int gamepad, int button) { return IsGamepadButtonDown(gamepad, button); }
const char *raylib_gamepad_name(int gamepad) { return GetGamepadName(gamepad); }
int raylib_axis_count(int gamepad) { return GetGamepadAxisCount(gamepad); }
float raylib_frame_time() { return GetFrameTime(); }
bool raylib_should_close() { return WindowShouldClose(); }
void raylib_play(int slot) { PlaySound(sounds[slot]); }
void raylib_volume(int slot, float volume) { SetSoundVolume(sounds[slot], volume); }
void raylib_pitch(int slot, float pitch) { SetSoundPitch(sounds[slot], pitch); }
void process_exit(int status) { std::exit(status); }

}  // namespace

Seam raylib_seam() {
    return Seam{raylib_key_down,     raylib_key_pressed, raylib_button_down, raylib_gamepad_name,
                raylib_axis_count,   raylib_frame_time,  raylib_should_close, raylib_play,
                raylib_volume,       raylib_pitch,       process_exit,       nullptr};
}

Seam seam = raylib_seam();
