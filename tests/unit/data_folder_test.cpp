/*
 * Checks how the game finds its data: one call lists the folders to try, in order, and a second
 * takes the first that holds data, after which data_path builds paths inside it. The list is
 * tested on plain strings, the choice on a scratch tree made and removed for each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/data_folder.h"

namespace {

namespace fs = std::filesystem;

// Each candidate ends in a slash, added where the variable lacks one: /mods/dark becomes
// /mods/dark/. The share folder is found from the parent of the executable's folder.
TEST(DataFolder, LooksInTheEnvironmentThenBesideTheExecutableThenItsShareFolder) {
    using Folders = std::vector<std::string>;
    EXPECT_EQ(data_folder_candidates(nullptr, "/opt/game/bin/"),
              (Folders{"/opt/game/bin/", "/opt/game/share/vornash/"}));
    EXPECT_EQ(data_folder_candidates("", "/opt/game/bin/"),
              (Folders{"/opt/game/bin/", "/opt/game/share/vornash/"}))
        << "an empty variable counts as unset";
    EXPECT_EQ(data_folder_candidates("/mods/dark", "/usr/bin/"),
              (Folders{"/mods/dark/", "/usr/bin/", "/usr/share/vornash/"}));
}

// A scratch tree: a lone binary's folder, an installed prefix, an empty folder.
class DataFolderTree : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // mkdtemp writes the name it picked over the X's, so this must be a writable array and not
        // a string literal.
        char pattern[] = "/tmp/vornash_data_XXXXXX";
        root = mkdtemp(pattern);
        fs::create_directories(root / "lone");
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "prefix/share/vornash/sfx");
        // This folder has only gfx and the installed one only sfx; either is enough to count as
        // data.
        fs::create_directories(root / "build/gfx");
    }
    void TearDown() override { fs::remove_all(root); }
    std::string folder(const char *sub) const { return (root / sub).string() + "/"; }
};

// The choice is kept between calls and each successful one replaces the last. data_path only joins
// names, as none of these files exist.
TEST_F(DataFolderTree, TheFirstFolderHoldingDataWins) {
    std::string message;
    EXPECT_TRUE(choose_data_folder(data_folder_candidates(nullptr, folder("build")), &message));
    EXPECT_EQ(data_path("gfx/tex_tiles.png"), folder("build") + "gfx/tex_tiles.png");

    EXPECT_TRUE(choose_data_folder(data_folder_candidates(nullptr, folder("prefix/bin")), &message));
    EXPECT_EQ(data_path("sfx/200.wav"), folder("prefix/share/vornash") + "sfx/200.wav") << "installed";

    const std::string env = folder("build");
    EXPECT_TRUE(choose_data_folder(data_folder_candidates(env.c_str(), folder("prefix/bin")), &message));
    EXPECT_EQ(data_path("gfx/a.png"), folder("build") + "gfx/a.png") << "the variable points elsewhere";
}

TEST_F(DataFolderTree, NoDataAnywhereIsOneLineNamingEveryFolderLookedIn) {
    std::string message;
    const std::string env = folder("lone");
    // The empty folder is listed twice, followed by a share folder that was not created.
    const auto candidates = data_folder_candidates(env.c_str(), folder("lone"));
    EXPECT_FALSE(choose_data_folder(candidates, &message));
    for (const std::string &f : candidates) EXPECT_NE(message.find(f), std::string::npos) << f;
    EXPECT_NE(message.find("VORNASH_DATA"), std::string::npos);
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_FALSE(holds_game_data(folder("missing")));
}

}  // namespace
