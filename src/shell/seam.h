// The one thin layer between the game and the platform: keys, gamepad,
// frame time, window focus, the close request, sound output and the process
// exit. The game
// reads and writes these only through `seam`, so tests and replays can script
// a run frame by frame. The default backend calls raylib.
#pragma once

#include <cstdint>

struct Seam {
    bool (*key_down)(int key);
    bool (*key_pressed)(int key);
    bool (*gamepad_button_down)(int gamepad, int button);
    bool (*gamepad_available)(int gamepad);
    const char *(*gamepad_name)(int gamepad);   // nullptr or "" when none
    int (*gamepad_axis_count)(int gamepad);
    float (*frame_time)();
    bool (*window_should_close)();
    // False while the window is without focus or minimised.
    bool (*window_focused)();
    void (*play_sound)(int slot);
    void (*set_sound_volume)(int slot, float volume);
    void (*set_sound_pitch)(int slot, float pitch);
    // Holds every playing sound where it is, or lets them all go on.
    void (*pause_sounds)(bool paused);
    // The loudness of everything, 0 to 1.
    void (*set_master_volume)(float volume);
    // Ends the process with the given status (never returns in the game).
    void (*exit_process)(int status);
    // Called right after each displayed frame has been drawn (replays take
    // screenshots here); may be nullptr.
    void (*frame_drawn)();
};

extern Seam seam;

// The backend that talks to raylib and the C runtime.
Seam raylib_seam();
