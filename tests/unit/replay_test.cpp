/*
 * Checks the text form of a replay, the reading of a replay file and the playing back of one
 * through the seam. The text tests feed strings to parse_replay and compare what comes out, with
 * format_replay as its inverse. The file test goes one step further back and hands the text from
 * read_replay_file to parse_replay. The seam test plays a parsed replay by calling the seam's
 * functions in the order a game loop would, where the close check moves on to the next frame and
 * must come first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "raylib.h"
#include "shell/replay.h"
#include "shell/seam.h"
#include "support/temp_folder.h"

namespace {

// A frame line gives a run length, the time of each frame and the held keys, so the runs of 3 and
// 1 make four frames. Index 2 is the last of the first run and index 3 the only one of the second.
// The comment and the blank line add no frames.
TEST(ReplayFormat, ParsesRunsOfFrames) {
    Replay replay;
    std::string error;
    ASSERT_TRUE(parse_replay("VORNASH-REPLAY 1\n# comment\nseed 42\n3 0.0166667 Z RIGHT\n\n1 0.5\n", &replay, &error))
        << error;
    EXPECT_EQ(replay.seed, 42u);
    ASSERT_EQ(replay.frames.size(), 4u);
    const uint32_t z_right = (1u << replay_input_bit("Z")) | (1u << replay_input_bit("RIGHT"));
    EXPECT_EQ(replay.frames[0].held, z_right);
    EXPECT_EQ(replay.frames[2].held, z_right);
    EXPECT_EQ(replay.frames[3].held, 0u);
    EXPECT_FLOAT_EQ(replay.frames[3].frame_time, 0.5f);
}

TEST(ReplayFormat, FormatRoundTripsExactly) {
    Replay replay;
    // This is 2^64 - 1, the largest seed, which comes back only if all 64 bits are kept on the way
    // through text.
    replay.seed = 18446744073709551615ull;
    // The first two frames are equal so that they can form one run. The third has a time that
    // needs about nine significant digits to return as the same float, and the last shows that a
    // time of zero is accepted.
    replay.frames = {{1.0f / 60.0f, 0}, {1.0f / 60.0f, 0}, {0.0123456789f, 1u << replay_input_bit("PAD_RIGHT_FACE_DOWN")},
                     {0.0f, 1u << replay_input_bit("ESCAPE")}};
    Replay back;
    std::string error;
    ASSERT_TRUE(parse_replay(format_replay(replay), &back, &error)) << error;
    EXPECT_EQ(back.seed, replay.seed);
    ASSERT_EQ(back.frames.size(), replay.frames.size());
    for (size_t i = 0; i < replay.frames.size(); ++i) {
        // Compared with EXPECT_EQ, not EXPECT_FLOAT_EQ, because a time that is off by its last bit
        // must count as a failure.
        EXPECT_EQ(back.frames[i].frame_time, replay.frames[i].frame_time) << i;
        EXPECT_EQ(back.frames[i].held, replay.frames[i].held) << i;
    }
    // The leading newline ties the 2 to the start of a line, where the run length stands.
    EXPECT_NE(format_replay(replay).find("\n2 "), std::string::npos) << "equal frames share a line";
}

TEST(ReplayFormat, ACustomStageIsNamedWithItsChecksum) {
    Replay replay;
    replay.seed = 5;
    replay.stage_path = "my stages/ring road.png";
    // The leading zero must survive, as the checksum is written with eight hex digits. The path
    // comes last on its line, so the spaces in it need no quoting.
    replay.stage_checksum = 0x0badf00d;
    replay.frames = {{1.0f / 60.0f, 0}};
    const std::string text = format_replay(replay);
    EXPECT_NE(text.find("\nstage 0badf00d my stages/ring road.png\n"), std::string::npos) << text;
    Replay back;
    std::string error;
    ASSERT_TRUE(parse_replay(text, &back, &error)) << error;
    EXPECT_EQ(back.stage_path, replay.stage_path);
    EXPECT_EQ(back.stage_checksum, replay.stage_checksum);
    EXPECT_EQ(back.frames.size(), 1u);
    // A replay of a built-in stage has no stage line.
    EXPECT_EQ(format_replay(Replay{}).find("stage"), std::string::npos);
}

TEST(ReplayFormat, RejectsBadInput) {
    // Each text breaks a rule of the format: the header and the seed come before any frames, key
    // names must be known, a run has at least one frame, and its time is present and not negative.
    // A stage line needs an eight-digit checksum and a path, may appear once, and stands before
    // the frames. The seed is a single whole number that fits in 64 bits.
    const char *bad[] = {
        "",
        "seed 1\n1 0.1\n",
        "VORNASH-REPLAY 1\n1 0.1\n",
        "VORNASH-REPLAY 1\nseed 1\n1 0.1 SPACEBAR\n",
        "VORNASH-REPLAY 1\nseed 1\n0 0.1\n",
        "VORNASH-REPLAY 1\nseed 1\nten 0.1\n",
        "VORNASH-REPLAY 1\nseed 1\n5\n",
        "VORNASH-REPLAY 1\nseed 1\n5 -1\n",
        "VORNASH-REPLAY 1\nseed 1\nstage 0badf00d\n",
        "VORNASH-REPLAY 1\nseed 1\nstage f00d map.png\n",
        "VORNASH-REPLAY 1\nseed 1\nstage 0badf00d a.png\nstage 0badf00d b.png\n",
        "VORNASH-REPLAY 1\nseed 1\n1 0.1\nstage 0badf00d a.png\n",
        "VORNASH-REPLAY 1\nseed abc\n",
        "VORNASH-REPLAY 1\nseed -1\n",
        "VORNASH-REPLAY 1\nseed 12x\n",
        "VORNASH-REPLAY 1\nseed 1 2\n",
        "VORNASH-REPLAY 1\nseed 99999999999999999999\n",
    };
    for (const char *text : bad) {
        Replay replay;
        std::string error;
        EXPECT_FALSE(parse_replay(text, &replay, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(ReplayFormat, BoundsTheFramesInAll) {
    const std::string head = "VORNASH-REPLAY 1\nseed 1\n";
    // Two of these runs reach the limit exactly only while MAX_REPLAY_FRAMES is even; an odd limit
    // would leave the sum one short and fail the size check below.
    const std::string half = std::to_string(MAX_REPLAY_FRAMES / 2) + " 0.0166667\n";
    Replay replay;
    std::string error;
    ASSERT_TRUE(parse_replay(head + half + half, &replay, &error)) << error;
    EXPECT_EQ(static_cast<long long>(replay.frames.size()), MAX_REPLAY_FRAMES);
    // A few bytes must not ask for more: each line within bounds, the sum not.
    EXPECT_FALSE(parse_replay(head + half + half + "1 0.0166667\n", &replay, &error));
    EXPECT_NE(error.find("frames in all"), std::string::npos) << error;
    // A single run over the limit is refused as well, not only a sum of smaller ones.
    EXPECT_FALSE(parse_replay(head + "100000000 0.0166667\n", &replay, &error));
}

TEST(ReplayFile, RefusesWhatIsNotAReplayFile) {
    const TempFolder dir;
    const std::string good = dir.file("good.replay");
    const std::string big = dir.file("big.replay");
    std::ofstream(good) << "VORNASH-REPLAY 1\nseed 3\n2 0.0166667 Z\n";
    std::ofstream(big) << "VORNASH-REPLAY 1\nseed 3\n";
    // Growing the file pads it with zero bytes to one byte over the limit, so its size alone must
    // get it refused. The message below spells the limit out, so it has to change together with
    // MAX_REPLAY_BYTES.
    std::filesystem::resize_file(big, MAX_REPLAY_BYTES + 1);
    struct Case {
        std::string path;
        const char *message;
    };
    const Case cases[] = {
        {dir.path.string(), "is a folder, not a replay file"},
        {"/dev/zero", "is not a regular file"},
        {big, "is larger than 67108864 bytes"},
        {dir.file("missing.replay"), "cannot be read: No such file or directory"},
    };
    std::string text, error;
    for (const Case &c : cases) {
        // /dev/zero never reaches an end, so it has to be refused for its type before anything
        // tries to read it whole.
        EXPECT_FALSE(read_replay_file(c.path, &text, &error)) << c.path;
        EXPECT_EQ(error, c.message) << c.path;
    }
    ASSERT_TRUE(read_replay_file(good, &text, &error)) << error;
    Replay replay;
    ASSERT_TRUE(parse_replay(text, &replay, &error)) << error;
    EXPECT_EQ(replay.frames.size(), 2u);
}

TEST(ReplaySeam, FeedsEachFrameAndDerivesPresses) {
    Replay replay;
    std::string error;
    ASSERT_TRUE(parse_replay("VORNASH-REPLAY 1\nseed 1\n1 0.02 F1\n1 0.03 F1 PAD_LEFT_FACE_UP\n1 0.04 ESCAPE\n",
                             &replay, &error));
    install_replay_seam(&replay);
    // Each call of window_should_close starts the next frame, and the time and key queries that
    // follow answer for that frame.
    EXPECT_FALSE(seam.window_should_close());
    EXPECT_FLOAT_EQ(seam.frame_time(), 0.02f);
    EXPECT_TRUE(seam.key_down(KEY_F1));
    // A press means held now but not in the frame before; ahead of the first frame nothing counts
    // as held.
    EXPECT_TRUE(seam.key_pressed(KEY_F1));
    EXPECT_FALSE(seam.gamepad_button_down(0, GAMEPAD_BUTTON_LEFT_FACE_UP));
    EXPECT_FALSE(seam.window_should_close());
    EXPECT_TRUE(seam.key_down(KEY_F1));
    EXPECT_FALSE(seam.key_pressed(KEY_F1)) << "held since the last frame";
    EXPECT_TRUE(seam.gamepad_button_down(0, GAMEPAD_BUTTON_LEFT_FACE_UP));
    // The recorded buttons belong to pad 0, so other pads report nothing.
    EXPECT_FALSE(seam.gamepad_button_down(1, GAMEPAD_BUTTON_LEFT_FACE_UP));
    EXPECT_TRUE(seam.window_should_close()) << "Escape is the close request";
    // The third frame asked to close, but the replay counts as finished only once a further call
    // finds no frame left. That fourth call is not counted as a started frame, hence the 3 below.
    EXPECT_FALSE(replay_finished());
    EXPECT_TRUE(seam.window_should_close());
    EXPECT_TRUE(replay_finished());
    EXPECT_EQ(replay_frames_started(), 3);
}

}  // namespace
