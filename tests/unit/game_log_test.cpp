// The game's log prints raylib's messages as raylib does, at the game's
// level; while one thread loads sounds quietly, the others are still heard.
#include <gtest/gtest.h>

#include <thread>

#include "raylib.h"
#include "shell/audio_start.h"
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

// The sound device is not opened in the unit tests, so the loads are quiet.
TEST(GameLog, QuietSoundLoadsLeaveOtherThreadsHeard) {
    GameLog log;
    const std::string printed = capture_stdout([] {
        load_sounds_quietly([] {
            TraceLog(LOG_WARNING, "SOUND: no device to load into");
            std::thread([] { TraceLog(LOG_WARNING, "ASSET: a damaged picture, from the decoding thread"); }).join();
            TraceLog(LOG_ERROR, "SOUND: an error is always shown");
        });
        TraceLog(LOG_WARNING, "SOUND: heard again once the loads are done");
    });
    EXPECT_EQ(printed,
              "WARNING: ASSET: a damaged picture, from the decoding thread\n"
              "ERROR: SOUND: an error is always shown\n"
              "WARNING: SOUND: heard again once the loads are done\n");
}

}  // namespace
