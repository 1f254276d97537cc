// The game's log prints raylib's messages as raylib does, from the game's
// level up; while one thread keeps to errors, the others are still heard.
#include <gtest/gtest.h>

#include <thread>

#include "raylib.h"
#include "shell/game_log.h"
#include "support/test_seam.h"

namespace {

// Puts raylib's own printer back at the level the tests run at.
struct GameLog {
    GameLog() { use_game_log(); }
    ~GameLog() {
        SetTraceLogCallback(nullptr);
        SetTraceLogLevel(LOG_INFO);
    }
};

TEST(GameLog, PrintsEachMessageAsRaylibDoesFromTheGamesLevelUp) {
    GameLog log;
    const std::string printed = capture_stdout([] {
        TraceLog(LOG_INFO, "TEXTURE: left out below the game's level");
        TraceLog(LOG_WARNING, "ASSET: [%s] is not a regular file, left out", "gfx/map_1.png");
        TraceLog(LOG_ERROR, "SHADER: %d failed", 3);
    });
    EXPECT_EQ(printed,
              "WARNING: ASSET: [gfx/map_1.png] is not a regular file, left out\n"
              "ERROR: SHADER: 3 failed\n");
}

// As while the sound device opens, or sounds load with none to load into.
TEST(GameLog, AThreadKeepingToErrorsLeavesTheOthersHeard) {
    GameLog log;
    const std::string printed = capture_stdout([] {
        with_errors_only([] {
            TraceLog(LOG_WARNING, "AUDIO: Failed to initialize playback device");
            std::thread([] { TraceLog(LOG_WARNING, "ASSET: a damaged picture, from the decoding thread"); }).join();
            TraceLog(LOG_ERROR, "AUDIO: an error is always shown");
        });
        TraceLog(LOG_WARNING, "AUDIO: heard again afterwards");
    });
    EXPECT_EQ(printed,
              "WARNING: ASSET: a damaged picture, from the decoding thread\n"
              "ERROR: AUDIO: an error is always shown\n"
              "WARNING: AUDIO: heard again afterwards\n");
}

}  // namespace
