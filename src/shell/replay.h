// Replays: the random seed, the action and pause keys, and for every
// displayed frame the frame time, the keys and gamepad buttons held and
// whether the window had lost focus. Replaying one runs the game exactly as
// it was played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "player/key_bindings.h"
#include "shell/seam.h"

struct ReplayInput {
    const char *name;   // as written in a replay file
    int code;           // raylib key or gamepad button; -1 for the lost focus and the pad's presence
    bool gamepad;
};

// The input held while the window is without focus or minimised.
constexpr const char *UNFOCUSED_INPUT = "UNFOCUSED";

// Whether a recording keeps the state of a key.
bool replay_records_key(int key);
// Bit of a named input in ReplayFrame::held, or -1.
int replay_input_bit(const std::string &name);

struct ReplayFrame {
    float frame_time;
    uint64_t held;
};

// Version 2 recordings switch between the keyboard and the gamepad as the
// player's hands do; version 1 ones kept the mode J and K chose.
constexpr int REPLAY_VERSION = 2;

struct Replay {
    int version = REPLAY_VERSION;
    uint64_t seed = 0;
    KeyBindings keys = default_key_bindings();
    // A replay of a custom stage names its map picture and the checksum of
    // the picture and stage file it was recorded with; empty otherwise.
    std::string stage_path;
    uint32_t stage_checksum = 0;
    std::vector<ReplayFrame> frames;
};

// Bounds of what a replay may hold: a file of 64 MiB is some fifteen hours
// of live play written frame by frame; 2^23 frames are a day and a half at
// 60 frames a second, held in 64 MiB of memory.
constexpr long long MAX_REPLAY_BYTES = 64ll << 20;
constexpr long long MAX_REPLAY_FRAMES = 1ll << 23;

// Parses replay text; on failure returns false and describes the problem.
bool parse_replay(const std::string &text, Replay *out, std::string *error);
// The replay as text that parse_replay reads back exactly.
std::string format_replay(const Replay &replay);
// One line of a replay: `count` frames like `frame`.
std::string format_replay_run(size_t count, const ReplayFrame &frame);
// Reads a replay file whole; a folder, a device or pipe, or a file over
// MAX_REPLAY_BYTES is refused with a message saying so.
bool read_replay_file(const std::string &path, std::string *text, std::string *error);

// What a seam reports now, as a frame of a recording: its frame time and
// every input a recording keeps.
ReplayFrame sample_frame(const Seam &source);

// Gives the input of the next frame; false when there is none (the run ends).
using FrameSource = bool (*)(ReplayFrame *frame);

// Drives the seam from a source of frames: the game sees, for the whole of a
// frame, the input taken at the frame's start, so a recording replays
// exactly. Every frame is also appended to `record` when it is not null.
void install_frame_source(FrameSource source, Replay *record);
// Sources: a replay, or the keyboard and gamepad read through raylib.
void install_replay_seam(const Replay *replay, Replay *record = nullptr);
void install_recording_seam(Replay *recording);
// Frames started so far (the current frame's number, from 1).
int64_t replay_frames_started();
// Whether a source drives the seam now (a replay or a recording runs).
bool frame_source_installed();
// True once a replay has run out of frames.
bool replay_finished();
// No source of frames, as the program starts (the seam is left as it is).
void forget_frame_source();
