// Stages dropped onto the window: which dropped file is the map, how the
// stage is kept in the player's stages, and what any dropped bytes do.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "draw/stage_list_draw.h"
#include "raylib.h"
#include "shell/dropped_stage.h"
#include "shell/frame.h"
#include "shell/saved_files.h"
#include "support/stage_folders.h"
#include "support/test_seam.h"

namespace {

namespace fs = std::filesystem;

TEST(DroppedMap, IsTheFirstPictureAmongTheFiles) {
    // The stage file comes first in the list but is no picture, and of the two pictures the
    // earlier one wins.
    EXPECT_EQ(dropped_map({"/a/town.stage", "/a/town.png", "/a/other.png"}), "/a/town.png");
    // The ending counts in capitals too, and the path is handed back exactly as it was dropped,
    // backslashes included.
    EXPECT_EQ(dropped_map({"C:\\maps\\TOWN.PNG"}), "C:\\maps\\TOWN.PNG");
    EXPECT_EQ(dropped_map({"/a/notes.txt", "/a/town.stage"}), "");
    EXPECT_EQ(dropped_map({}), "");
}

// Stages are kept from a "desktop" folder into the player's own one, both inside the same scratch
// root.
class KeepStage : public ::testing::Test {
protected:
    StageFolders folders;
    fs::path from = folders.root.path / "desktop";

    void SetUp() override { fs::create_directories(from); }
    // Keeps the map, expects no error and returns the path of the copy, which may be one made by
    // an earlier call.
    std::string kept(const std::string &map) {
        std::string error;
        const std::string path = keep_stage_in(map, folders.own.string(), &error);
        EXPECT_EQ(error, "");
        return path;
    }
};

TEST_F(KeepStage, CopiesBothFilesAndNumbersADifferentStageOfTheSameName) {
    const std::string town = StageFolders::copy_example("long_street", from, "town");
    EXPECT_EQ(kept(town), (folders.own / "town.png").string());
    EXPECT_TRUE(fs::exists(folders.own / "town.stage"));
    // Asking also clears the flag. Otherwise the check after the second keep, which copies
    // nothing, would still see this change.
    EXPECT_TRUE(take_saved_folder_change()) << "the browser is told to store the folder";

    EXPECT_EQ(kept(town), (folders.own / "town.png").string()) << "the same stage again is the copy already there";
    EXPECT_FALSE(take_saved_folder_change());

    // The picture stays the same and only the stage file differs, so both files have to take part
    // in the comparison. The repeated keep below must then find town_2 again instead of making
    // town_3.
    StageFolders::write(from / "town.stage", "title OTHER TOWN\n");
    EXPECT_EQ(kept(town), (folders.own / "town_2.png").string()) << "a changed stage file is another stage";
    EXPECT_EQ(kept(town), (folders.own / "town_2.png").string());

    fs::remove(from / "town.stage");
    EXPECT_EQ(kept(town), (folders.own / "town_3.png").string()) << "a picture alone differs from one with a file";
    EXPECT_FALSE(fs::exists(folders.own / "town_3.stage"));
}

TEST_F(KeepStage, AFolderThatCannotBeMadeIsReported) {
    const std::string town = StageFolders::copy_example("long_street", from, "town");
    // A plain file stands where a parent folder is needed, so making "stages" below it has to
    // fail.
    StageFolders::write(folders.root.path / "a_file", "in the way");
    std::string error;
    EXPECT_EQ(keep_stage_in(town, (folders.root.path / "a_file" / "stages").string(), &error), "");
    EXPECT_NE(error.find("cannot make the folder"), std::string::npos) << error;
}

// Any bytes dropped as a picture and its stage file: refused with problems
// shown (a confirm leaves them) or passed, never a crash.
TEST(DroppedStageFuzz, AnyDroppedBytesAreCheckedSafely) {
    ScopedTestSeam seam_guard;
    StageFolders folders;
    SetTraceLogLevel(LOG_NONE);
    drawing_enabled = false;
    // Each call flips Z between held and released, so a screen waiting for a fresh press gets one
    // at every second call. A key held all the time would give only one press.
    seam.frame_drawn = [] {
        if (platform.keys_down.count(KEY_Z)) {
            platform.keys_down.clear();
        } else {
            platform.keys_down = {KEY_Z};
        }
    };
    // The fixed seed repeats the same bytes on every run, so a failing round can be played again.
    std::mt19937 random(2611);
    const std::string png_start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
    // Must not come back empty: its size is the divisor for the random positions and lengths
    // below.
    const std::string source = read_saved_file(source_example("long_street.png"), 1 << 20).text;
    const fs::path dropped = folders.root.path / "dropped.png";
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        // The three kinds take turns, 100 rounds each.
        switch (round % 3) {
            case 0:   // a real map with bytes changed
                bytes = source;
                // Changes at most four bytes, since two draws can hit the same place or write the
                // value already there.
                for (int i = 0; i < 4; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
                break;
            case 1:   // a PNG's start and random bytes
                bytes = std::string(png_start.data(), png_start.size() + 1);
                for (int i = 0; i < static_cast<int>(random() % 200); ++i) bytes += static_cast<char>(random());
                break;
            default:   // a real map cut short
                // The length runs from 0 to one less than the whole, so an empty file is possible
                // and a complete one is not.
                bytes = source.substr(0, random() % source.size());
        }
        StageFolders::write(dropped, bytes);
        std::string stage;
        // The literal has 25 characters, so index 25 picks its closing zero byte: the stage text
        // can hold zero bytes as well as 0xff.
        for (int i = 0; i < static_cast<int>(random() % 60); ++i) stage += "title start rock 1 2 x\n#\xff"[random() % 26];
        // Only the picture is listed as dropped; the stage file belongs to it by lying beside it
        // under the same name.
        StageFolders::write(folders.root.path / "dropped.stage", stage);
        platform.dropped = {dropped.string()};
        // An empty answer means the drop was refused; any other answer has to be the path of a
        // file that exists.
        const std::string played = take_dropped_stage();
        if (!played.empty()) EXPECT_TRUE(fs::exists(played));
        ASSERT_TRUE(stage_list_view.problems.empty()) << "the problems screen was left";
    }
    SetTraceLogLevel(LOG_INFO);
    drawing_enabled = true;
}

}  // namespace
