/*
 * Writes a recording frame by frame, holding back the current run of identical frames as one frame
 * and a count. open_recording must succeed first; record_frame then extends the run or writes it
 * out, and close_recording writes what remains. The first failure is kept in write_error, after
 * which no more text is written, and it is reported when the recording is closed.
 */
#include "replay/recording_file.h"

#include <cerrno>
#include <cstring>

namespace {

void put(RecordingFile *recording, const std::string &text) {
    if (recording->write_error) return;
    // EIO stands in when errno is 0, since 0 in write_error means no failure.
    if (fputs(text.c_str(), recording->file) < 0) recording->write_error = errno ? errno : EIO;
}

void write_run(RecordingFile *recording) {
    if (recording->run_length == 0) return;
    put(recording, format_replay_run(recording->run_length, recording->run));
    recording->run_length = 0;
}

void flush(RecordingFile *recording) {
    if (!recording->write_error && fflush(recording->file) != 0) recording->write_error = errno ? errno : EIO;
    recording->last_flush = std::chrono::steady_clock::now();
}

std::string reason(const RecordingFile &recording) {
    return "cannot write " + recording.path + ": " + strerror(recording.write_error);
}

}  // namespace

bool open_recording(RecordingFile *recording, const std::string &path, const Replay &header, std::string *error) {
    *recording = RecordingFile{};
    recording->path = path;
    recording->file = fopen(path.c_str(), "w");
    if (!recording->file) {
        recording->write_error = errno;
        *error = reason(*recording);
        return false;
    }
    Replay head = header;
    head.frames.clear();
    put(recording, format_replay(head));
    flush(recording);
    if (!recording->write_error) return true;
    *error = reason(*recording);
    fclose(recording->file);
    recording->file = nullptr;
    return false;
}

void record_frame(RecordingFile *recording, const ReplayFrame &frame) {
    if (!recording->file) return;
    const bool same = recording->run_length > 0 && frame.held == recording->run.held &&
                      frame.frame_time == recording->run.frame_time;
    // After a flush run_length is 0, so the next frame starts a new run even when its input is
    // unchanged.
    if (!same) {
        write_run(recording);
        recording->run = frame;
    }
    ++recording->run_length;
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - recording->last_flush;
    if (since.count() >= RECORDING_FLUSH_SECONDS) {
        write_run(recording);
        flush(recording);
    }
}

bool close_recording(RecordingFile *recording, std::string *error) {
    if (!recording->file) return true;
    write_run(recording);
    flush(recording);
    // fclose can still fail on buffered data, so its result counts too; an earlier error is kept
    // as the reason.
    if (fclose(recording->file) != 0 && !recording->write_error) recording->write_error = errno ? errno : EIO;
    recording->file = nullptr;
    if (!recording->write_error) return true;
    *error = reason(*recording);
    return false;
}
