/*
 * Replaces the game's input functions with ones that answer from a stored frame, and converts
 * recordings to and from text. A frame source, either a loaded replay, the live devices or one
 * supplied by a caller, is asked for a frame in source_should_close; the key, button and
 * frame-time functions then read that same frame until the next request. Each frame can also be
 * appended to a recording on the way. Held inputs are bits numbered by their place in the input
 * table, while the text uses names.
 */
#include "replay/replay.h"

#include <cstdio>
#include <sstream>

#include "raylib.h"
#include "shell/seam.h"

namespace {

// Every key and gamepad-0 button the game reads, in bit order.
const std::vector<ReplayInput> inputs = {
    {"UP", KEY_UP, false},
    {"DOWN", KEY_DOWN, false},
    {"LEFT", KEY_LEFT, false},
    {"RIGHT", KEY_RIGHT, false},
    {"W", KEY_W, false},
    {"A", KEY_A, false},
    {"S", KEY_S, false},
    {"D", KEY_D, false},
    {"Z", KEY_Z, false},
    {"X", KEY_X, false},
    {"C", KEY_C, false},
    {"V", KEY_V, false},
    {"J", KEY_J, false},
    {"K", KEY_K, false},
    {"N", KEY_N, false},
    {"F1", KEY_F1, false},
    {"F10", KEY_F10, false},
    {"LEFT_SHIFT", KEY_LEFT_SHIFT, false},
    {"LEFT_ALT", KEY_LEFT_ALT, false},
    {"LEFT_CONTROL", KEY_LEFT_CONTROL, false},
    {"ESCAPE", KEY_ESCAPE, false},
    {"PAD_LEFT_FACE_UP", GAMEPAD_BUTTON_LEFT_FACE_UP, true},
    {"PAD_LEFT_FACE_DOWN", GAMEPAD_BUTTON_LEFT_FACE_DOWN, true},
    {"PAD_LEFT_FACE_LEFT", GAMEPAD_BUTTON_LEFT_FACE_LEFT, true},
    {"PAD_LEFT_FACE_RIGHT", GAMEPAD_BUTTON_LEFT_FACE_RIGHT, true},
    {"PAD_RIGHT_FACE_UP", GAMEPAD_BUTTON_RIGHT_FACE_UP, true},
    {"PAD_RIGHT_FACE_DOWN", GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true},
    {"PAD_RIGHT_FACE_LEFT", GAMEPAD_BUTTON_RIGHT_FACE_LEFT, true},
    {"PAD_RIGHT_FACE_RIGHT", GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true},
};

constexpr const char *HEADER = "VORNASH-REPLAY 1";

// What the game sees during the current frame.
struct FrameInput {
    // Both masks start empty, so an input held in the very first frame counts as pressed.
    ReplayFrame now{0.0f, 0};
    uint32_t previous = 0;
};

FrameInput frame_input;
FrameSource frame_source = nullptr;
Replay *record_target = nullptr;
const Replay *playing = nullptr;
size_t next_frame_index = 0;
int64_t frames_started = 0;
bool finished = false;

// An input outside the table has no bit and therefore reads as not held. The masks here are 32
// bits wide, which limits the table to 32 entries.
uint32_t bit_of(int code, bool gamepad) {
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].code == code && inputs[i].gamepad == gamepad) return 1u << i;
    }
    return 0;
}

bool held(int code, bool gamepad) { return (frame_input.now.held & bit_of(code, gamepad)) != 0; }

bool replay_key_down(int key) { return held(key, false); }
// Pressed means held now but not in the frame before, so a key held for five frames is pressed
// once.
bool replay_key_pressed(int key) {
    const uint32_t bit = bit_of(key, false);
    return (frame_input.now.held & bit) && !(frame_input.previous & bit);
}
bool replay_button_down(int gamepad, int button) { return gamepad == 0 && held(button, true); }
const char *replay_gamepad_name(int) { return nullptr; }
int replay_axis_count(int) { return 0; }
float replay_frame_time() { return frame_input.now.frame_time; }

// The frame driver asks for the close request first thing in every frame,
// so that is where a frame's input is taken.
bool source_should_close() {
    ReplayFrame frame{};
    // When the source runs dry, the frame is neither recorded nor counted, and the previous input
    // stays in place.
    if (!frame_source(&frame)) {
        finished = true;
        return true;
    }
    if (record_target) record_target->frames.push_back(frame);
    // The old mask has to be saved before the new frame overwrites it, or no key would ever count
    // as pressed.
    frame_input.previous = frame_input.now.held;
    frame_input.now = frame;
    ++frames_started;
    // A held Escape also asks to close, but its frame has already been recorded and finished stays
    // false.
    return held(KEY_ESCAPE, false);
}

bool next_replay_frame(ReplayFrame *frame) {
    if (next_frame_index >= playing->frames.size()) return false;
    *frame = playing->frames[next_frame_index++];
    return true;
}

bool next_live_frame(ReplayFrame *frame) {
    *frame = ReplayFrame{GetFrameTime(), 0};
    // Samples the real devices through raylib directly, not through the seam, whose functions
    // answer from the stored frame.
    for (size_t i = 0; i < inputs.size(); ++i) {
        const bool down = inputs[i].gamepad ? IsGamepadButtonDown(0, inputs[i].code) : IsKeyDown(inputs[i].code);
        if (down) frame->held |= 1u << i;
    }
    // The window's close button is not a key: end the recording there.
    return !WindowShouldClose();
}

}  // namespace

int replay_input_bit(const std::string &name) {
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (name == inputs[i].name) return static_cast<int>(i);
    }
    return -1;
}

// Reads the header, then the seed, then lines such as "3 0.0166666675 LEFT Z": three identical
// frames with two inputs held. The result is built in a local and moved to out only at the end, so
// a failed parse leaves out untouched and puts the reason in error.
bool parse_replay(const std::string &text, Replay *out, std::string *error) {
    std::istringstream in(text);
    std::string line;
    int line_number = 0;
    auto fail = [&](const std::string &why) {
        *error = "line " + std::to_string(line_number) + ": " + why;
        return false;
    };
    Replay replay;
    bool have_header = false;
    bool have_seed = false;
    while (std::getline(in, line)) {
        ++line_number;
        // Accepts files with Windows line ends. Blank and comment lines are skipped but still
        // counted, so error messages give the real line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!have_header) {
            if (line != HEADER) return fail("expected \"" + std::string(HEADER) + "\"");
            have_header = true;
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (!have_seed) {
            if (first != "seed" || !(words >> replay.seed)) return fail("expected \"seed <number>\"");
            have_seed = true;
            continue;
        }
        long long count = 0;
        float frame_time = 0.0f;
        try {
            size_t used = 0;
            count = std::stoll(first, &used);
            // stoll stops at the first character it cannot use, so "12x" would pass as 12 without
            // this check. Text that is no number, or is too large, throws and ends in the catch.
            if (used != first.size()) return fail("bad frame count \"" + first + "\"");
        } catch (...) {
            return fail("bad frame count \"" + first + "\"");
        }
        // Bounds how many frames a single line can add.
        if (count < 1 || count > 100000000) return fail("frame count out of range");
        if (!(words >> frame_time) || frame_time < 0.0f || frame_time > 10.0f) return fail("bad frame time");
        uint32_t held_mask = 0;
        std::string name;
        while (words >> name) {
            const int bit = replay_input_bit(name);
            if (bit < 0) return fail("unknown input \"" + name + "\"");
            // Naming an input twice on a line has no further effect.
            held_mask |= 1u << bit;
        }
        replay.frames.insert(replay.frames.end(), static_cast<size_t>(count), ReplayFrame{frame_time, held_mask});
    }
    if (!have_header || !have_seed) {
        *error = "missing header or seed";
        return false;
    }
    *out = std::move(replay);
    return true;
}

std::string format_replay(const Replay &replay) {
    std::string text = std::string(HEADER) + "\nseed " + std::to_string(replay.seed) + "\n";
    size_t i = 0;
    while (i < replay.frames.size()) {
        const ReplayFrame &frame = replay.frames[i];
        size_t run = 1;
        // Extends the run while both the inputs and the frame time are equal; a change in either
        // starts a new line.
        while (i + run < replay.frames.size() && replay.frames[i + run].held == frame.held &&
               replay.frames[i + run].frame_time == frame.frame_time) {
            ++run;
        }
        char head[64];
        // Nine significant digits are enough to read a float back exactly, so frame times survive
        // the trip through text.
        snprintf(head, sizeof head, "%zu %.9g", run, static_cast<double>(frame.frame_time));
        text += head;
        for (size_t b = 0; b < inputs.size(); ++b) {
            if (frame.held & (1u << b)) text += std::string(" ") + inputs[b].name;
        }
        text += "\n";
        i += run;
    }
    return text;
}

// Keeps both pointers without copying, so record, when given, must outlive the run. The counters
// and stored input are cleared so that nothing carries over from an earlier run.
void install_frame_source(FrameSource source, Replay *record) {
    frame_source = source;
    record_target = record;
    frames_started = 0;
    finished = false;
    frame_input = FrameInput{};
    seam.key_down = replay_key_down;
    seam.key_pressed = replay_key_pressed;
    seam.gamepad_button_down = replay_button_down;
    seam.frame_time = replay_frame_time;
    seam.window_should_close = source_should_close;
}

void install_replay_seam(const Replay *replay, Replay *record) {
    // Set before the source is installed, because next_replay_frame reads the replay through this
    // pointer. The replay must stay alive while it plays.
    playing = replay;
    next_frame_index = 0;
    install_frame_source(next_replay_frame, record);
    // Only playback replaces these two; live recording leaves the seam's own functions in place.
    seam.gamepad_name = replay_gamepad_name;
    seam.gamepad_axis_count = replay_axis_count;
}

void install_recording_seam(Replay *recording) { install_frame_source(next_live_frame, recording); }

int64_t replay_frames_started() { return frames_started; }
// True once the source has run out, not when Escape ended the run.
bool replay_finished() { return finished; }
