// The one thin layer between the game and the platform: keys, gamepad, the
// mouse and the touch screen, frame time, window focus, the close request, sound output and the process
// exit. The game
// reads and writes these only through `seam`, so tests and replays can script
// a run frame by frame. The default backend calls raylib.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A mouse or a finger on the touch screen, in window pixels.
struct PointerSample {
    float x, y;
    bool down;   // the mouse's left button; always true for a finger
    int id;      // a finger's own number while it stays down; 0 for the mouse
    // The system has said where the mouse is: until it first comes over the
    // window its place is only a default.
    bool placed = true;
};

// The most fingers the game follows at once.
constexpr int MAX_TOUCHES = 4;

struct Seam {
    bool (*key_down)(int key);
    bool (*key_pressed)(int key);
    bool (*gamepad_button_down)(int gamepad, int button);
    bool (*gamepad_available)(int gamepad);
    const char *(*gamepad_name)(int gamepad);   // nullptr or "" when none
    int (*gamepad_axis_count)(int gamepad);
    // A stick's axis, -1 to 1.
    float (*gamepad_axis)(int gamepad, int axis);
    PointerSample (*mouse)();
    // The fingers down now (at most MAX_TOUCHES), each written to `out`.
    int (*touches)(PointerSample *out);
    // The paths of the files dropped onto the window since the last call.
    std::vector<std::string> (*take_dropped_files)();
    // Puts text on the system's clipboard.
    void (*copy_text)(const char *text);
    // Shows or hides the mouse cursor over the window.
    void (*show_cursor)(bool shown);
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
