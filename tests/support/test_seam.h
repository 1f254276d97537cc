// A scripted platform for unit tests: keys, buttons, frame time, focus and the
// close request are set by the test; sounds and the process exit are recorded.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/seam.h"

// Thrown by the scripted exit_process instead of ending the program, so nothing after the exit
// call runs and a test can catch it and check the status.
struct ProcessExit {
    int status;
};

struct TestPlatform {
    std::set<int> keys_down;
    std::set<int> keys_pressed;
    std::set<int> buttons_down;   // gamepad 0
    bool gamepad_connected = false;
    std::array<float, 6> axes{};           // gamepad 0's sticks
    PointerSample mouse{};                 // window pixels
    std::vector<std::string> dropped;      // files dropped, taken by the next look
    std::string clipboard;
    std::vector<PointerSample> fingers;    // window pixels
    bool cursor_shown = true;
    float frame_time = 1.0f / 60.0f;
    bool close_requested = false;
    bool focused = true;
    bool sounds_paused = false;
    float master_volume = 1.0f;
    std::vector<int> sounds_played;
    // Sound slots index this array and pitch directly, so they must lie in 0 to 31; a later call
    // for the same slot overwrites the earlier value.
    std::array<float, 32> volume{};
    std::array<float, 32> pitch{};

    void clear_sounds() { sounds_played.clear(); }
};

// One instance shared by every source file that includes this header; the functions in test_seam
// capture nothing and reach the test's settings through it.
inline TestPlatform platform;

inline Seam test_seam() {
    Seam s{};
    s.key_down = [](int key) { return platform.keys_down.count(key) > 0; };
    // Reading does not clear the press: the key counts as pressed on every look until the test
    // takes it out of the set.
    s.key_pressed = [](int key) { return platform.keys_pressed.count(key) > 0; };
    s.gamepad_button_down = [](int pad, int button) { return pad == 0 && platform.buttons_down.count(button) > 0; };
    s.gamepad_available = [](int pad) { return pad == 0 && platform.gamepad_connected; };
    s.gamepad_name = [](int) -> const char * { return nullptr; };
    s.gamepad_axis_count = [](int) { return 0; };
    s.gamepad_axis = [](int pad, int axis) { return pad == 0 && axis >= 0 && axis < 6 ? platform.axes[axis] : 0.0f; };
    s.mouse = [] { return platform.mouse; };
    // Hands the list over and leaves an empty one behind, so a second look finds no files.
    s.take_dropped_files = [] { return std::exchange(platform.dropped, {}); };
    s.copy_text = [](const char *text) { platform.clipboard = text; };
    s.touches = [](PointerSample *out) {
        int count = 0;
        for (const PointerSample &finger : platform.fingers) {
            // Fingers past MAX_TOUCHES are left out, so the caller's array needs room for
            // MAX_TOUCHES samples and no more.
            if (count < MAX_TOUCHES) out[count++] = finger;
        }
        return count;
    };
    s.show_cursor = [](bool shown) { platform.cursor_shown = shown; };
    s.frame_time = [] { return platform.frame_time; };
    s.window_should_close = [] { return platform.close_requested; };
    s.window_focused = [] { return platform.focused; };
    s.play_sound = [](int slot) { platform.sounds_played.push_back(slot); };
    s.set_sound_volume = [](int slot, float v) { platform.volume[slot] = v; };
    s.set_sound_pitch = [](int slot, float p) { platform.pitch[slot] = p; };
    s.pause_sounds = [](bool paused) { platform.sounds_paused = paused; };
    s.set_master_volume = [](float v) { platform.master_volume = v; };
    s.exit_process = [](int status) { throw ProcessExit{status}; };
    s.frame_drawn = nullptr;
    return s;
}

// Installs the scripted platform for the lifetime of a test.
struct ScopedTestSeam {
    // Initialised before the constructor body runs, so it holds the seam that was in force before
    // the scripted one replaces it.
    Seam saved = seam;
    ScopedTestSeam() {
        platform = TestPlatform{};
        seam = test_seam();
    }
    ~ScopedTestSeam() { seam = saved; }
};

// Captures what a piece of code prints to standard output.
template <typename Fn>
std::string capture_stdout(Fn &&fn) {
    // Text still buffered from earlier must reach the real output first, or it would end up in the
    // captured string.
    std::fflush(stdout);
    char path[] = "/tmp/vornash_stdout_XXXXXX";
    const int fd = mkstemp(path);
    const int saved = dup(fileno(stdout));
    dup2(fd, fileno(stdout));
    std::forward<Fn>(fn)();
    // Pushes the captured text into the temporary file while the descriptor still points there.
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string out;
    // Opened anew by path because the writes left fd's own position at the end of the file.
    if (FILE *f = std::fopen(path, "r")) {
        char buf[512];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    close(fd);
    unlink(path);
    return out;
}
