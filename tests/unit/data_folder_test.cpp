/*
 * Checks how the game finds its data: one function turns an environment value and the executable's
 * folder into an ordered list of candidates, and another takes the first candidate holding every
 * file it is given. The fixture tests build real folders in a scratch tree to choose between. A
 * successful choice is remembered outside the test and data_path answers from it, so each expected
 * path must follow its own choose_data_folder call. The last test leaves the made-up files and
 * looks at the assets in the source tree.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/assets.h"
#include "shell/data_folder.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, LooksInTheEnvironmentThenBesideTheExecutableThenItsShareFolder) {
    using Folders = std::vector<std::string>;
    struct Case {
        const char *env;
        const char *app_dir;
        Folders expected;
        const char *why;
    };
    // The last part of app_dir picks the share folder: /opt/game/bin/ gives
    // /opt/game/share/vornash/, while /usr/games/ gives /usr/share/games/vornash/. A "games"
    // higher up the path changes nothing. Every candidate ends in a slash, so "/mods/dark" comes
    // back with one added.
    const Case cases[] = {
        {nullptr, "/opt/game/bin/", {"/opt/game/bin/", "/opt/game/share/vornash/"}, "make install"},
        {"", "/opt/game/bin/", {"/opt/game/bin/", "/opt/game/share/vornash/"}, "an empty variable counts as unset"},
        {"/mods/dark", "/usr/bin/", {"/mods/dark/", "/usr/bin/", "/usr/share/vornash/"}, "the variable comes first"},
        {nullptr, "/usr/games/", {"/usr/games/", "/usr/share/games/vornash/"}, "the Debian package's games layout"},
        {nullptr, "/home/me/games/bin/", {"/home/me/games/bin/", "/home/me/games/share/vornash/"},
         "only the executable's own folder decides"},
    };
    for (const Case &c : cases) EXPECT_EQ(data_folder_candidates(c.env, c.app_dir), c.expected) << c.why;
}

// A scratch tree: a lone binary's folder, an installed prefix, a build
// folder, and two folders that look like data but are not whole: an empty
// gfx/ and one file short. The game's data here is two files.
const std::vector<const char *> GAME_FILES = {"gfx/tiles.png", "sfx/blip.wav"};

class DataFolderTree : public ::testing::Test {
protected:
    // Must stay above root: members are initialised in the order they are declared, and root is
    // built from this path.
    TempFolder scratch;
    const fs::path root = scratch.path;
    void SetUp() override {
        fs::create_directories(root / "lone");
        fs::create_directories(root / "prefix/bin");
        fs::create_directories(root / "prefix/games");
        for (const char *whole : {"prefix/share/vornash", "prefix/share/games/vornash", "build"}) {
            for (const char *file : GAME_FILES) put(std::string(whole) + "/" + file);
        }
        // hollow lacks both game files and short only the second, which gives the message test
        // below two different counts to report.
        fs::create_directories(root / "hollow/gfx");
        put("short/gfx/tiles.png");
    }
    // Makes the parent folders first, because an ofstream does not create them and would fail
    // without a word.
    void put(const std::string &file) const {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "x";
    }
    // Adds the closing slash that the candidates carry, so that folder names and paths can be
    // compared as plain strings.
    std::string folder(const char *sub) const { return (root / sub).string() + "/"; }
};

TEST_F(DataFolderTree, TheFirstFolderHoldingDataWins) {
    std::string message;
    EXPECT_TRUE(choose_data_folder(data_folder_candidates(nullptr, folder("build")), GAME_FILES, &message));
    // tex_tiles.png is not in the scratch tree: data_path joins the chosen folder and the name
    // without asking for the file.
    EXPECT_EQ(data_path("gfx/tex_tiles.png"), folder("build") + "gfx/tex_tiles.png");

    // prefix/bin itself holds no data, so the second candidate, the share folder beside it, is
    // taken.
    EXPECT_TRUE(choose_data_folder(data_folder_candidates(nullptr, folder("prefix/bin")), GAME_FILES, &message));
    EXPECT_EQ(data_path("sfx/200.wav"), folder("prefix/share/vornash") + "sfx/200.wav") << "installed";

    EXPECT_TRUE(choose_data_folder(data_folder_candidates(nullptr, folder("prefix/games")), GAME_FILES, &message));
    EXPECT_EQ(data_path("gfx/a.png"), folder("prefix/share/games/vornash") + "gfx/a.png") << "packaged";

    // Both build and the prefix's share folder are whole here, so only the order of the candidates
    // decides.
    const std::string env = folder("build");
    EXPECT_TRUE(choose_data_folder(data_folder_candidates(env.c_str(), folder("prefix/bin")), GAME_FILES, &message));
    EXPECT_EQ(data_path("gfx/a.png"), folder("build") + "gfx/a.png") << "the variable points elsewhere";

    // The partial folder comes first in the list through the variable, and the choice still has to
    // move on to build.
    for (const char *partial : {"hollow", "short"}) {
        const std::string not_whole = folder(partial);
        EXPECT_TRUE(
            choose_data_folder(data_folder_candidates(not_whole.c_str(), folder("build")), GAME_FILES, &message));
        EXPECT_EQ(data_path("gfx/a.png"), folder("build") + "gfx/a.png") << partial << " is passed over";
    }
}

TEST_F(DataFolderTree, NoDataAnywhereIsOneLineNamingEveryFolderAndWhatItLacks) {
    std::string message;
    const std::vector<std::string> candidates = {folder("lone"), folder("hollow"), folder("short")};
    EXPECT_FALSE(choose_data_folder(candidates, GAME_FILES, &message));
    // The comma straight after the path shows that no "(without ...)" part was added for a folder
    // with none of the data.
    EXPECT_NE(message.find(folder("lone") + ","), std::string::npos) << "nothing more for no data at all: " << message;
    // Only the first missing file is named and the rest are counted: two missing files read as one
    // name "and 1 more".
    EXPECT_NE(message.find(folder("hollow") + " (without gfx/tiles.png and 1 more)"), std::string::npos) << message;
    EXPECT_NE(message.find(folder("short") + " (without sfx/blip.wav)"), std::string::npos) << message;
    EXPECT_NE(message.find("VORNASH_DATA"), std::string::npos);
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

// The shipped data is whole, and what the game draws with is asked for.
TEST(DataFolder, TheShippedAssetsHoldEveryNeededFile) {
    const std::vector<const char *> needed = needed_catalogue_files();
    const std::string assets = fs::path(source_asset("gfx")).parent_path().string() + "/";
    EXPECT_EQ(missing_game_files(assets, needed), std::vector<std::string>{});
    // The list holds C strings, so a plain std::find would compare pointers; the std::string makes
    // it compare the text.
    auto asks_for = [&](const char *file) {
        return std::find_if(needed.begin(), needed.end(), [&](const char *f) { return std::string(f) == file; }) !=
               needed.end();
    };
    for (const char *file : {"gfx/map_1.png", "gfx/tex_tiles.png", "gfx/16x_bubble.png", "sfx/666.ogg"})
        EXPECT_TRUE(asks_for(file)) << file;
    for (const char *file : {"gfx/t_sucker.png", "gfx/c_font.png", "shaders/wave.fs"})
        EXPECT_FALSE(asks_for(file)) << file << " is never drawn with";
}

}  // namespace
