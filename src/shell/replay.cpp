/*
 * Stands between the game and the real input: once a frame source is installed, the seam's key,
 * gamepad and timing functions answer from one stored frame. The close request at the start of a
 * frame fetches the next one, from a parsed replay or live from raylib, and appends it to a
 * recording if there is one. The rest turns a Replay into text and back, as runs of equal frames
 * with their held inputs by name. An input's place in the table is its bit, shared by sampling,
 * lookup and text. The Replay objects handed over are kept by pointer and must outlive the run.
 */
#include "shell/replay.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>

#include "player/input_device.h"
#include "raylib.h"
#include "shell/seam.h"

namespace {

// Every key and gamepad-0 button the game reads, in bit order. New inputs go
// at the end so that the bits of older recordings keep their meaning; the
// letters and digits are there because the action keys can be rebound to them.
const ReplayInput inputs[] = {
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
    {"P", KEY_P, false},
    {"O", KEY_O, false},
    {"TAB", KEY_TAB, false},
    {"ENTER", KEY_ENTER, false},
    {"SPACE", KEY_SPACE, false},
    {"BACKSPACE", KEY_BACKSPACE, false},
    {"PAD_MIDDLE_LEFT", GAMEPAD_BUTTON_MIDDLE_LEFT, true},
    {"PAD_MIDDLE_RIGHT", GAMEPAD_BUTTON_MIDDLE_RIGHT, true},
    {"PAD_LEFT_TRIGGER_1", GAMEPAD_BUTTON_LEFT_TRIGGER_1, true},
    {"PAD_RIGHT_TRIGGER_1", GAMEPAD_BUTTON_RIGHT_TRIGGER_1, true},
    // Not a key: held while the window is without focus or minimised.
    {UNFOCUSED_INPUT, -1, false},
    {"B", KEY_B, false},
    {"E", KEY_E, false},
    {"F", KEY_F, false},
    {"G", KEY_G, false},
    {"H", KEY_H, false},
    {"I", KEY_I, false},
    {"L", KEY_L, false},
    {"M", KEY_M, false},
    {"Q", KEY_Q, false},
    {"R", KEY_R, false},
    {"T", KEY_T, false},
    {"U", KEY_U, false},
    {"Y", KEY_Y, false},
    {"ZERO", KEY_ZERO, false},
    {"ONE", KEY_ONE, false},
    {"TWO", KEY_TWO, false},
    {"THREE", KEY_THREE, false},
    {"FOUR", KEY_FOUR, false},
    {"FIVE", KEY_FIVE, false},
    {"SIX", KEY_SIX, false},
    {"SEVEN", KEY_SEVEN, false},
    {"EIGHT", KEY_EIGHT, false},
    {"NINE", KEY_NINE, false},
    // Not a button: held while gamepad 0 is connected, so the gamepad mode
    // replays as it was played.
    {"PAD_CONNECTED", -1, true},
};

constexpr size_t INPUT_COUNT = sizeof inputs / sizeof inputs[0];
// The bits are made by shifting a 64-bit one by the input's index, and a shift of 64 or more is
// undefined.
static_assert(INPUT_COUNT <= sizeof(ReplayFrame::held) * 8, "every input needs a bit of its own");

constexpr const char *HEADER_WORD = "VORNASH-REPLAY";
// The line of the action and pause keys, written when they are not the
// default ones.
constexpr const char *KEYS_WORD = "keys";

// What the game sees during the current frame.
struct FrameInput {
    ReplayFrame now{0.0f, 0};
    // The held bits of the frame before; replay_key_pressed needs them to tell a new press from a
    // key kept down.
    uint64_t previous = 0;
};

FrameInput frame_input;
// Null until a source is installed, which is what frame_source_installed reports.
FrameSource frame_source = nullptr;
// Where fetched frames are appended; null when nothing is recorded.
Replay *record_target = nullptr;
const Replay *playing = nullptr;
size_t next_frame_index = 0;
int64_t frames_started = 0;
// Set only when the source has run out, not when Escape closes the game.
bool finished = false;

// Code and kind are matched together, because keys and buttons are numbered separately and -1
// stands once for the lost focus and once for the connected gamepad. An input outside the table
// gives 0, so it reads as never held.
uint64_t bit_of(int code, bool gamepad) {
    for (size_t i = 0; i < INPUT_COUNT; ++i) {
        if (inputs[i].code == code && inputs[i].gamepad == gamepad) return uint64_t{1} << i;
    }
    return 0;
}

bool held(int code, bool gamepad) { return (frame_input.now.held & bit_of(code, gamepad)) != 0; }

bool replay_key_down(int key) { return held(key, false); }
// The table stores the loss of focus, so a recording that never names that input plays as a
// focused window.
bool replay_window_focused() { return !held(-1, false); }
// Pressed means held now and not in the frame before. After an install the earlier bits are 0, so
// a key already down in the first frame counts as pressed.
bool replay_key_pressed(int key) {
    const uint64_t bit = bit_of(key, false);
    return (frame_input.now.held & bit) && !(frame_input.previous & bit);
}
bool replay_button_down(int gamepad, int button) { return gamepad == 0 && held(button, true); }
bool replay_gamepad_available(int gamepad) { return gamepad == 0 && held(-1, true); }
// Recordings hold no mouse and no touches: the pointer rests.
PointerSample replay_mouse() { return PointerSample{0, 0, false, 0}; }
int replay_touches(PointerSample *) { return 0; }
const char *replay_gamepad_name(int) { return nullptr; }
int replay_axis_count(int) { return 0; }
// Recordings keep the pad's buttons, not its sticks.
float replay_axis(int, int) { return 0.0f; }
float replay_frame_time() { return frame_input.now.frame_time; }

// The frame driver asks for the close request first thing in every frame,
// so that is where a frame's input is taken.
bool source_should_close() {
    ReplayFrame frame{};
    // When the source ends, its frame is dropped: it is neither recorded nor counted, and the last
    // input stays in place.
    if (!frame_source(&frame)) {
        finished = true;
        return true;
    }
    if (record_target) record_target->frames.push_back(frame);
    // The old bits must be saved before the new frame overwrites them, or no key would ever read
    // as pressed.
    frame_input.previous = frame_input.now.held;
    frame_input.now = frame;
    ++frames_started;
    // Escape closes the game too, but its frame has already been recorded and counted, so a replay
    // of the recording closes at the same frame.
    return held(KEY_ESCAPE, false);
}

bool next_replay_frame(ReplayFrame *frame) {
    if (next_frame_index >= playing->frames.size()) return false;
    *frame = playing->frames[next_frame_index++];
    return true;
}

// Samples through raylib_seam() and not seam, whose key functions by now only repeat the stored
// frame.
bool next_live_frame(ReplayFrame *frame) {
    *frame = sample_frame(raylib_seam());
    // The window's close button is not a key: end the recording there.
    return !WindowShouldClose();
}

// Wants exactly one name for each control; too few, one too many or a set that bindings_valid
// refuses fails and leaves *keys as it was.
bool parse_keys(std::istringstream &words, KeyBindings *keys) {
    KeyBindings parsed{};
    for (int &key : parsed.key) {
        std::string name;
        if (!(words >> name)) return false;
        key = bound_key_from_name(name.c_str());
    }
    std::string extra;
    if (words >> extra || !bindings_valid(parsed)) return false;
    *keys = parsed;
    return true;
}

std::string format_keys(const KeyBindings &keys) {
    std::string line = KEYS_WORD;
    for (int key : keys.key) line += std::string(" ") + bound_key_name(key);
    return line + "\n";
}

bool default_keys(const KeyBindings &keys) {
    const KeyBindings defaults = default_key_bindings();
    return std::equal(std::begin(keys.key), std::end(keys.key), std::begin(defaults.key));
}

// "stage <8 hex digits> <path>": the path is the rest of the line, spaces and all.
bool parse_stage_line(std::istringstream &words, Replay *replay) {
    std::string checksum, path;
    // With exactly eight lower-case hex digits, the conversion below cannot throw and its result
    // fits 32 bits.
    if (!(words >> checksum) || checksum.size() != 8 || checksum.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    // Skips the blanks after the checksum, then takes the rest: "stage 0000002a my maps/a.png"
    // gives "my maps/a.png".
    std::getline(words >> std::ws, path);
    if (path.empty()) return false;
    replay->stage_checksum = static_cast<uint32_t>(std::stoul(checksum, nullptr, 16));
    replay->stage_path = path;
    return true;
}

}  // namespace

// Asks the source about every input in the table once. A negative code is no key or button but a
// state: gamepad 0 being connected, or the window being without focus.
ReplayFrame sample_frame(const Seam &source) {
    ReplayFrame frame{source.frame_time(), 0};
    for (size_t i = 0; i < INPUT_COUNT; ++i) {
        const ReplayInput &input = inputs[i];
        bool down = false;
        if (input.gamepad) {
            down = input.code < 0 ? source.gamepad_available(0) : source.gamepad_button_down(0, input.code);
        } else {
            down = input.code < 0 ? !source.window_focused() : source.key_down(input.code);
        }
        if (down) frame.held |= uint64_t{1} << i;
    }
    return frame;
}

// The check for a negative key keeps -1, the entry for the lost focus, from passing as a key.
bool replay_records_key(int key) { return key >= 0 && bit_of(key, false) != 0; }

int replay_input_bit(const std::string &name) {
    for (size_t i = 0; i < INPUT_COUNT; ++i) {
        if (name == inputs[i].name) return static_cast<int>(i);
    }
    return -1;
}

// Reads line by line: the header first, then the seed, then keys, stage and frame lines. Blank
// lines and those starting with # are skipped but still counted for the error messages. The result
// is built aside, so *out changes only on success.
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
        // A file with Windows line ends leaves a carriage return here, which would spoil the
        // header comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (!have_header) {
            if (line == std::string(HEADER_WORD) + " 1") {
                replay.version = 1;
            } else if (line != std::string(HEADER_WORD) + " " + std::to_string(REPLAY_VERSION)) {
                return fail("expected \"" + std::string(HEADER_WORD) + " 1\" or \"" + HEADER_WORD + " " +
                            std::to_string(REPLAY_VERSION) + "\"");
            }
            have_header = true;
            continue;
        }
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (!have_seed) {
            std::string number, rest;
            words >> number >> rest;
            const char *end = number.data() + number.size();
            // The number must be used up to its last character: "12x" stops at the x and is
            // refused, as is a number too large for the seed.
            const auto [stop, parsed] = std::from_chars(number.data(), end, replay.seed);
            if (first != "seed" || parsed != std::errc() || stop != end || !rest.empty())
                return fail("expected \"seed <number>\"");
            have_seed = true;
            continue;
        }
        if (first == KEYS_WORD) {
            if (!parse_keys(words, &replay.keys)) return fail("expected \"keys\" and five different keys");
            continue;
        }
        // The stage may be named once and only before the first frame. A later stage line falls
        // through and is refused as a bad frame count.
        if (first == "stage" && replay.frames.empty() && replay.stage_path.empty()) {
            if (!parse_stage_line(words, &replay)) return fail("expected \"stage <checksum> <map picture>\"");
            continue;
        }
        long long count = 0;
        float frame_time = 0.0f;
        // stoll throws on a word that is no number or is too large, and both end as a bad count; a
        // number with a tail, like "12x", is caught by the characters used.
        try {
            size_t used = 0;
            count = std::stoll(first, &used);
            if (used != first.size()) return fail("bad frame count \"" + first + "\"");
        } catch (...) {
            return fail("bad frame count \"" + first + "\"");
        }
        if (count < 1) return fail("frame count out of range");
        // Compares with the room left instead of adding, since a huge count added to the frames so
        // far could overflow. The check also comes before the frames are made, so such a count
        // takes no memory.
        if (count > MAX_REPLAY_FRAMES - static_cast<long long>(replay.frames.size()))
            return fail("more than " + std::to_string(MAX_REPLAY_FRAMES) + " frames in all");
        if (!(words >> frame_time) || frame_time < 0.0f || frame_time > 10.0f) return fail("bad frame time");
        uint64_t held_mask = 0;
        std::string name;
        while (words >> name) {
            const int bit = replay_input_bit(name);
            if (bit < 0) return fail("unknown input \"" + name + "\"");
            // Names may come in any order, and a repeated one changes nothing. RIGHT is bit 3 and
            // Z bit 8, so together they give 8 + 256 = 264.
            held_mask |= uint64_t{1} << bit;
        }
        // One line stands for a run: a count of 3 adds three equal frames.
        replay.frames.insert(replay.frames.end(), static_cast<size_t>(count), ReplayFrame{frame_time, held_mask});
    }
    // Reached without a failure when the text ends early, as an empty one does. A header and seed
    // without any frames are accepted.
    if (!have_header || !have_seed) {
        *error = "missing header or seed";
        return false;
    }
    *out = std::move(replay);
    return true;
}

std::string format_replay(const Replay &replay) {
    std::string text =
        std::string(HEADER_WORD) + " " + std::to_string(replay.version) + "\nseed " + std::to_string(replay.seed) + "\n";
    // Keys that parse_keys would refuse are left out, so the text can still be read back.
    if (!default_keys(replay.keys) && bindings_valid(replay.keys)) text += format_keys(replay.keys);
    // Has to come before the frames, as parse_replay takes no stage line after them.
    if (!replay.stage_path.empty()) {
        char line[24];
        snprintf(line, sizeof line, "stage %08x ", replay.stage_checksum);
        text += line + replay.stage_path + "\n";
    }
    size_t i = 0;
    while (i < replay.frames.size()) {
        const ReplayFrame &frame = replay.frames[i];
        size_t run = 1;
        // Only neighbours equal in both inputs and time are joined: frames A A A B A become runs
        // of 3, 1 and 1. The times are compared exactly, so reading the text back gives the same
        // frames.
        while (i + run < replay.frames.size() && replay.frames[i + run].held == frame.held &&
               replay.frames[i + run].frame_time == frame.frame_time) {
            ++run;
        }
        text += format_replay_run(run, frame);
        i += run;
    }
    return text;
}

std::string format_replay_run(size_t count, const ReplayFrame &frame) {
    char head[64];
    // Nine significant digits bring a float back exactly; 1/60 is written as 0.0166666675.
    snprintf(head, sizeof head, "%zu %.9g", count, static_cast<double>(frame.frame_time));
    std::string line = head;
    for (size_t b = 0; b < INPUT_COUNT; ++b) {
        if (frame.held & (uint64_t{1} << b)) line += std::string(" ") + inputs[b].name;
    }
    return line + "\n";
}

bool read_replay_file(const std::string &path, std::string *text, std::string *error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    // With an error code the check does not throw. A missing file passes both tests below and
    // fails at fopen, which supplies the reason.
    const fs::file_status status = fs::status(path, failure);
    if (fs::is_directory(status)) {
        *error = "is a folder, not a replay file";
        return false;
    }
    // Opening a pipe could wait for a writer, and a device may never come to an end.
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        *error = "is not a regular file";
        return false;
    }
    FILE *file = fopen(path.c_str(), "rb");
    if (!file) {
        *error = std::string("cannot be read: ") + strerror(errno);
        return false;
    }
    // Read one byte past the bound: a file that grows while it is read is
    // still refused rather than read without end.
    text->clear();
    char buffer[1 << 16];
    size_t got = 0;
    // The size is tested before each append, so the text passes the bound by at most one buffer of
    // 65536 bytes.
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0 &&
           text->size() <= static_cast<size_t>(MAX_REPLAY_BYTES)) {
        text->append(buffer, got);
    }
    // Must be asked before fclose, after which the file may no longer be used.
    const bool read_failed = ferror(file) != 0;
    fclose(file);
    if (read_failed) {
        *error = "cannot be read";
        return false;
    }
    if (text->size() > static_cast<size_t>(MAX_REPLAY_BYTES)) {
        *error = "is larger than " + std::to_string(MAX_REPLAY_BYTES) + " bytes";
        return false;
    }
    return true;
}

// Points the seam at the stored frame and starts the counts afresh. The recording is not emptied:
// new frames go after those it holds. The sticks, mouse and touches are cut off in a live
// recording too, because a replay could not repeat them.
void install_frame_source(FrameSource source, Replay *record) {
    frame_source = source;
    record_target = record;
    frames_started = 0;
    finished = false;
    frame_input = FrameInput{};
    seam.key_down = replay_key_down;
    seam.key_pressed = replay_key_pressed;
    seam.gamepad_button_down = replay_button_down;
    seam.gamepad_available = replay_gamepad_available;
    seam.gamepad_axis = replay_axis;
    seam.mouse = replay_mouse;
    seam.touches = replay_touches;
    // A file dropped on the runner's window is no part of the run.
    seam.take_dropped_files = [] { return std::vector<std::string>{}; };
    seam.frame_time = replay_frame_time;
    seam.window_should_close = source_should_close;
    seam.window_focused = replay_window_focused;
}

void install_replay_seam(const Replay *replay, Replay *record) {
    playing = replay;
    // Recordings of version 1 play with this off, newer ones with it on.
    device_follows_input = replay->version >= 2;
    // Set here because install_frame_source does not rewind the replay.
    next_frame_index = 0;
    install_frame_source(next_replay_frame, record);
    seam.gamepad_name = replay_gamepad_name;
    seam.gamepad_axis_count = replay_axis_count;
}

// The live game also sees only the sampled frames, so it runs on the very input that is recorded.
void install_recording_seam(Replay *recording) {
    device_follows_input = true;
    install_frame_source(next_live_frame, recording);
}

// Counts the frames fetched since the install, the one that held Escape included.
int64_t replay_frames_started() { return frames_started; }
bool frame_source_installed() { return frame_source != nullptr; }
bool replay_finished() { return finished; }

// Clears this side only: the seam keeps the functions put into it. It needs a new source or other
// functions before the next close request, which calls through frame_source.
void forget_frame_source() {
    frame_input = FrameInput{};
    frame_source = nullptr;
    record_target = nullptr;
    playing = nullptr;
    next_frame_index = 0;
    frames_started = 0;
    finished = false;
}
