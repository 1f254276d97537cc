/*
 * Fills the table of function pointers the game calls for input, time, sound, the clipboard and
 * exit with thin wrappers around raylib and the C runtime. raylib_seam builds the table, and the
 * global `seam` starts as its result, which a test or replay can overwrite. In SDL builds the left
 * mouse button has state of its own: an event watch and the regular look at the mouse share a
 * flag, so very short clicks still count.
 */
#include "shell/seam.h"

#include <cstdlib>

#include "raylib.h"
#include "shell/sound.h"

#if defined(PLATFORM_DESKTOP_SDL)
#include <SDL2/SDL.h>
#endif

namespace {

#if defined(PLATFORM_DESKTOP_SDL)
// A click shorter than a frame (a slow frame, a quick tap on a touchpad)
// goes down and up between two looks at the button, and raylib then sees
// neither. Its press is kept here until the next look reports the button
// down, so the release follows a frame later.
bool left_press_unseen = false;
bool watching_clicks = false;
bool mouse_placed_once = false;

// SDL calls this as an event is added to its queue, so it sees a press even when the release
// follows before raylib is asked. SDL ignores a watch's return value.
int SDLCALL keep_left_press(void *, SDL_Event *event) {
    if (event->type == SDL_MOUSEBUTTONDOWN && event->button.button == SDL_BUTTON_LEFT) left_press_unseen = true;
    return 0;
}

// Each look clears the kept press, so a quick tap reads as down once and as up at the next look.
// Looking twice in a frame would use the press up early. watching_clicks keeps the watch from
// being added twice.
bool left_button_down() {
    if (!watching_clicks && IsWindowReady()) {
        SDL_AddEventWatch(keep_left_press, nullptr);
        watching_clicks = true;
    }
    const bool down = IsMouseButtonDown(MOUSE_BUTTON_LEFT) || left_press_unseen;
    left_press_unseen = false;
    return down;
}
// SDL knows where the mouse is once it has come over the window; before
// that the position is a default, and its first real value no movement.
bool mouse_placed() {
    if (SDL_GetMouseFocus() != nullptr) mouse_placed_once = true;
    return mouse_placed_once;
}
#else
bool left_button_down() { return IsMouseButtonDown(MOUSE_BUTTON_LEFT); }
bool mouse_placed() { return true; }
#endif

bool raylib_key_down(int key) { return IsKeyDown(key); }
bool raylib_key_pressed(int key) { return IsKeyPressed(key); }
bool raylib_button_down(int gamepad, int button) { return IsGamepadButtonDown(gamepad, button); }
bool raylib_gamepad_available(int gamepad) { return IsGamepadAvailable(gamepad); }
const char *raylib_gamepad_name(int gamepad) { return GetGamepadName(gamepad); }
int raylib_axis_count(int gamepad) { return GetGamepadAxisCount(gamepad); }
float raylib_axis(int gamepad, int axis) { return GetGamepadAxisMovement(gamepad, axis); }
PointerSample raylib_mouse() {
    const Vector2 at = GetMousePosition();
    return PointerSample{at.x, at.y, left_button_down(), 0, mouse_placed()};
}
// `out` needs room for MAX_TOUCHES samples; the loop stops there however many fingers raylib
// counts.
int raylib_touches(PointerSample *out) {
    int count = 0;
    for (int i = 0; i < GetTouchPointCount() && count < MAX_TOUCHES; ++i) {
        const Vector2 at = GetTouchPosition(i);
        out[count++] = PointerSample{at.x, at.y, true, GetTouchPointId(i)};
    }
    return count;
}
// The paths are copied into strings because UnloadDroppedFiles frees raylib's list. It also clears
// the drop, so the same files are not handed out again by the next call.
std::vector<std::string> raylib_dropped_files() {
    std::vector<std::string> paths;
    if (!IsFileDropped()) return paths;
    FilePathList dropped = LoadDroppedFiles();
    for (unsigned int i = 0; i < dropped.count; ++i) paths.emplace_back(dropped.paths[i]);
    UnloadDroppedFiles(dropped);
    return paths;
}
void raylib_copy_text(const char *text) { SetClipboardText(text); }
void raylib_show_cursor(bool shown) {
    if (shown) {
        ShowCursor();
    } else {
        HideCursor();
    }
}
float raylib_frame_time() { return GetFrameTime(); }
bool raylib_should_close() { return WindowShouldClose(); }
bool raylib_focused() { return IsWindowFocused() && !IsWindowMinimized(); }
// Indexes the table without a range test, as the volume and pitch wrappers do; play_sound and
// set_sound turn away slots past 31 before calling through the seam.
void raylib_play(int slot) { PlaySound(sounds[slot]); }
void raylib_volume(int slot, float volume) { SetSoundVolume(sounds[slot], volume); }
void raylib_pitch(int slot, float pitch) { SetSoundPitch(sounds[slot], pitch); }
void raylib_pause_sounds(bool paused) {
    for (Sound &sound : sounds) {
        // A slot with no frames has no sound loaded, so there is nothing to hold or resume.
        if (sound.frameCount == 0) continue;
        if (paused) {
            PauseSound(sound);
        } else {
            ResumeSound(sound);
        }
    }
}
void raylib_master_volume(float volume) { SetMasterVolume(volume); }
void process_exit(int status) { std::exit(status); }

}  // namespace

Seam raylib_seam() {
    Seam s{};
    s.key_down = raylib_key_down;
    s.key_pressed = raylib_key_pressed;
    s.gamepad_button_down = raylib_button_down;
    s.gamepad_available = raylib_gamepad_available;
    s.gamepad_name = raylib_gamepad_name;
    s.gamepad_axis_count = raylib_axis_count;
    s.gamepad_axis = raylib_axis;
    s.mouse = raylib_mouse;
    s.touches = raylib_touches;
    s.take_dropped_files = raylib_dropped_files;
    s.copy_text = raylib_copy_text;
    s.show_cursor = raylib_show_cursor;
    s.frame_time = raylib_frame_time;
    s.window_should_close = raylib_should_close;
    s.window_focused = raylib_focused;
    s.play_sound = raylib_play;
    s.set_sound_volume = raylib_volume;
    s.set_sound_pitch = raylib_pitch;
    s.pause_sounds = raylib_pause_sounds;
    s.set_master_volume = raylib_master_volume;
    s.exit_process = process_exit;
    s.frame_drawn = nullptr;
    return s;
}

// Building the table only stores function addresses, so it can run before main, when no window
// exists yet.
Seam seam = raylib_seam();
