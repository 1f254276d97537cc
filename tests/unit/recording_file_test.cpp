// A recording written as the game goes: it replays exactly as the frames were
// given, its file holds every frame once a flush interval has passed, and a
// write that fails is reported rather than lost.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "player/key_bindings.h"
#include "replay/recording_file.h"
#include "shell/replay.h"
#include "support/damaged_files.h"
#include "support/temp_folder.h"

namespace {

class RecordingFileTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.file("run.replay");
    RecordingFile recording;
    void TearDown() override {
        std::string ignored;
        close_recording(&recording, &ignored);
    }

    Replay on_disk() const {
        Replay replay;
        std::string error;
        EXPECT_TRUE(parse_replay(read_bytes(path), &replay, &error)) << error;
        return replay;
    }
};

// Runs of held keys and changing frame times, as a live recording has them.
Replay header(uint64_t seed) {
    Replay replay;
    replay.seed = seed;
    return replay;
}

std::vector<ReplayFrame> varied_frames(int count) {
    std::vector<ReplayFrame> frames;
    for (int i = 0; i < count; ++i) frames.push_back({0.016f + 0.001f * static_cast<float>(i % 3), (i / 7) % 2ull});
    return frames;
}

bool same_frames(const std::vector<ReplayFrame> &a, const std::vector<ReplayFrame> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].frame_time != b[i].frame_time || a[i].held != b[i].held) return false;
    }
    return true;
}

TEST_F(RecordingFileTest, ReplaysTheFramesGiven) {
    std::string error;
    Replay head = header(99);
    ASSERT_TRUE(bind_key(head.keys, BIND_MEOW, KEY_B));
    ASSERT_TRUE(open_recording(&recording, path, head, &error)) << error;
    const std::vector<ReplayFrame> frames = varied_frames(500);
    for (const ReplayFrame &f : frames) record_frame(&recording, f);
    ASSERT_TRUE(close_recording(&recording, &error)) << error;
    const Replay back = on_disk();
    EXPECT_EQ(back.seed, 99u);
    EXPECT_EQ(back.keys.key[BIND_MEOW], KEY_B);
    EXPECT_TRUE(same_frames(back.frames, frames));
}

TEST_F(RecordingFileTest, HoldsEveryFrameOnDiskOnceAFlushIsDue) {
    std::string error;
    ASSERT_TRUE(open_recording(&recording, path, header(5), &error)) << error;
    EXPECT_TRUE(on_disk().frames.empty()) << "the header is on disk from the start";
    // A long run of one frame is cut at the flush and goes on in a new line.
    std::vector<ReplayFrame> frames(40, ReplayFrame{0.0166667f, 1});
    for (const ReplayFrame &f : frames) record_frame(&recording, f);
    std::this_thread::sleep_for(std::chrono::duration<double>(RECORDING_FLUSH_SECONDS * 1.2));
    frames.push_back({0.0166667f, 1});
    record_frame(&recording, frames.back());
    EXPECT_TRUE(same_frames(on_disk().frames, frames)) << "without closing the file";
    frames.push_back({0.0166667f, 1});
    record_frame(&recording, frames.back());
    ASSERT_TRUE(close_recording(&recording, &error)) << error;
    EXPECT_TRUE(same_frames(on_disk().frames, frames));
}

TEST_F(RecordingFileTest, ReportsAFileThatCannotBeWritten) {
    struct Case {
        std::string path;
        const char *message;
    };
    const Case cases[] = {
        {dir.file("no/such/folder/run.replay"), "No such file or directory"},
        {dir.path.string(), "Is a directory"},
        {"/dev/full", "No space left on device"},
    };
    for (const Case &c : cases) {
        std::string error;
        EXPECT_FALSE(open_recording(&recording, c.path, header(1), &error)) << c.path;
        EXPECT_EQ(error, "cannot write " + c.path + ": " + c.message);
    }
}

TEST_F(RecordingFileTest, ReportsAWriteThatFailsMidRun) {
    // The file may grow to 4 KiB only: later writes fail instead of ending
    // the process.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto saved_signal = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    std::string error;
    ASSERT_TRUE(open_recording(&recording, path, header(2), &error)) << error;
    setrlimit(RLIMIT_FSIZE, &small);
    for (const ReplayFrame &f : varied_frames(5000)) record_frame(&recording, f);
    const bool closed = close_recording(&recording, &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, saved_signal);
    EXPECT_FALSE(closed);
    EXPECT_EQ(error, "cannot write " + path + ": File too large");
}

}  // namespace
