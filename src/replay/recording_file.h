// A recording written to its file as the game goes: the header and seed at
// once, each run of identical frames when it ends, and whatever is held back
// at least every RECORDING_FLUSH_SECONDS, so a run that is killed outright
// loses at most its last second. A run held back at a flush is written as
// two lines, which replay exactly as one.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "shell/replay.h"

constexpr double RECORDING_FLUSH_SECONDS = 0.5;

struct RecordingFile {
    FILE *file = nullptr;
    std::string path;
    ReplayFrame run{};    // the run of identical frames not yet written
    size_t run_length = 0;
    std::chrono::steady_clock::time_point last_flush{};
    int write_error = 0;   // errno of the first failed write; 0 while all went well
};

// Creates the file and writes the header lines of `header` (its seed and
// keys; its frames are not written); false, with the reason, when the file
// cannot be written.
bool open_recording(RecordingFile *recording, const std::string &path, const Replay &header, std::string *error);
void record_frame(RecordingFile *recording, const ReplayFrame &frame);
// Writes out every frame held back and closes the file; false, with the
// reason, when any write failed. Does nothing when the file is not open.
bool close_recording(RecordingFile *recording, std::string *error);
