// Replays: the random seed and, for every displayed frame, the frame time and
// the keys and gamepad buttons held. Replaying one runs the game exactly as
// it was played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ReplayInput {
    const char *name;   // as written in a replay file
    int code;           // raylib key or gamepad button
    bool gamepad;
};

// Every key and gamepad-0 button the game reads, in bit order.
const std::vector<ReplayInput> &replay_inputs();
// Bit of a named input in ReplayFrame::held, or -1.
int replay_input_bit(const std::string &name);

struct ReplayFrame {
    float frame_time;
    uint32_t held;
};

struct Replay {
    uint64_t seed = 0;
    std::vector<ReplayFrame> frames;
};

// Parses replay text; on failure returns false and describes the problem.
bool parse_replay(const std::string &text, Replay *out, std::string *error);
std::string format_replay(const Replay &replay);

// Drives the seam from a replay, or records what the player does while the
// seam reads raylib. Either way the game sees, for the whole of a frame, the
// input taken at the frame's start, so a recording replays exactly.
void install_replay_seam(const Replay *replay);
void install_recording_seam(Replay *recording);
// Frames started so far (the current frame's number, from 1).
int64_t replay_frames_started();
// True once a replay has run out of frames.
bool replay_finished();
