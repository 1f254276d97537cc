// Reading a custom stage from disk: the map picture, the stage file beside
// it, and the checksum replays keep of both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/stage_files.h"
#include "support/custom_stage_fixture.h"
#include "support/source_assets.h"
#include "support/stage_maps.h"
#include "support/temp_folder.h"
#include "world/stage_table.h"

namespace {

namespace fs = std::filesystem;

// Puts a small map picture in a temporary folder before each test and reads it back through the
// same functions that load or check a custom stage from disk. A test adds or replaces files at the
// two shared paths, then calls read_errors or the check command and compares the outcome. No stage
// file exists until a test writes one.
class StageFiles : public CustomStageTest {
protected:
    // Must stay declared before the two paths, since members are initialised in order of
    // declaration and both paths are built from it.
    TempFolder dir;
    std::string map = dir.file("town.png");
    std::string stage = dir.file("town.stage");

    void SetUp() override {
        CustomStageTest::SetUp();
        // Three blocks square with the patch in the middle: enough to be read without errors, but
        // not to pass the stage check, which one test below relies on.
        Image picture = map_from_rows({"WWW", "WRW", "WWW"});
        ASSERT_TRUE(ExportImage(picture, map.c_str()));
        UnloadImage(picture);
    }
    static void write(const std::string &path, const std::string &bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the test reads the file. Binary mode keeps them unchanged, which the broken
        // pictures need.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Returns the errors of one read and checks that the success flag agrees with them. With out
    // given, the caller owns the picture and must unload it; without it, the picture is released
    // here.
    std::vector<std::string> read_errors(StageOnDisk *out = nullptr) {
        StageOnDisk stage_on_disk;
        std::vector<std::string> errors;
        const bool ok = read_stage_files(map, out ? out : &stage_on_disk, &errors);
        EXPECT_EQ(ok, errors.empty());
        if (!out) UnloadImage(stage_on_disk.map);
        return errors;
    }
};

TEST_F(StageFiles, ThePictureAloneIsAStage) {
    StageOnDisk read;
    EXPECT_TRUE(read_errors(&read).empty());
    // The path is filled in even though no such file is there.
    EXPECT_EQ(read.stage_path, stage);
    EXPECT_EQ(read.map.width, 3);
    EXPECT_EQ(read.file.row.meter_food, MAIN_STAGE_ROW.meter_food);
    UnloadImage(read.map);
}

TEST_F(StageFiles, TheStageFileBesideThePictureIsRead) {
    write(stage, "title TOWN\nmeter_food 30\n");
    StageOnDisk read;
    EXPECT_TRUE(read_errors(&read).empty());
    EXPECT_EQ(read.file.title, "TOWN");
    EXPECT_EQ(read.file.row.meter_food, 30);
    UnloadImage(read.map);
}

TEST_F(StageFiles, TheChecksumFollowsBothFiles) {
    StageOnDisk first, second, third;
    read_errors(&first);
    write(stage, "meter_food 30\n");
    read_errors(&second);
    // Same length as before with a single digit changed, so a checksum built on file size alone
    // would fail here.
    write(stage, "meter_food 31\n");
    read_errors(&third);
    EXPECT_NE(first.checksum, second.checksum);
    EXPECT_NE(second.checksum, third.checksum);
    UnloadImage(first.map);
    UnloadImage(second.map);
    UnloadImage(third.map);
}

TEST_F(StageFiles, TheCheckCommandListsTheProblemsAndExitsWithOneForThem) {
    int status = -1;
    // The lambda stores the exit status while the printed text comes back as the return value.
    const std::string found = capture_stdout([&] { status = check_stage_command(map); });
    EXPECT_EQ(status, 1);
    EXPECT_NE(found.find(map + ": block (1, 1): the pumpkin patch"), std::string::npos) << found;
    EXPECT_NE(found.find(map + ": the stage has problems\n"), std::string::npos) << found;

    const std::string shipped = shipped_map_path(1);
    const std::string clean = capture_stdout([&] { status = check_stage_command(shipped); });
    EXPECT_EQ(status, 0);
    // Compares the entire output, so a stray warning would fail the test too.
    EXPECT_EQ(clean, shipped + ": no problems found\n");
}

TEST_F(StageFiles, TheCheckCommandPrintsWarningsAndStillPasses) {
    Image picture = map_from_rows({"R...WWWWWW", "....W....W", "....W.B..W", "....W....W", "WWWWWWWWWW",
                                   "W........W", "WWWWWWWWWW"});
    ASSERT_TRUE(ExportImage(picture, map.c_str()));
    UnloadImage(picture);
    // Places the cat on the road in row 4. With no start line it would start at block (0, 2),
    // which the patch covers, and the check would fail.
    write(stage, "start 5 4\n");
    int status = -1;
    const std::string printed = capture_stdout([&] { status = check_stage_command(map); });
    EXPECT_EQ(status, 0);
    // Columns 0 to 3 of row 1 lie under the patch and column 4 is road, so (5, 1) is the first
    // open block in scan order.
    EXPECT_NE(printed.find(map + ": block (5, 1): warning: open ground (grey) is drawn as darkness"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(map + ": no problems found\n"), std::string::npos) << printed;
}

struct BadFiles {
    const char *name;
    // The word "keep" leaves the fixture's good picture in place.
    std::string picture;   // bytes written over the picture; empty: the picture is removed
    std::string stage_file;
    bool stage_file_is_folder;
    std::string error;     // after the file's path
};

// The first 24 bytes of a PNG whose header claims 100000 x 100000 pixels.
const std::string HUGE_PNG_HEADER = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0", 24) +
                                    std::string("\x08\x06\0\0\0", 5);

// The cut off picture passes its length, 29, explicitly because its bytes include zeros, at which
// a plain string literal would end.
const BadFiles bad_files[] = {
    {"missing picture", "", "", false, "town.png: no such file"},
    {"text as a picture", "title TOWN\n", "", false, "town.png: not a PNG picture"},
    {"huge picture", HUGE_PNG_HEADER, "", false,
     "town.png: the map is 100000 x 100000 blocks, far larger than the 32 x 32 the game holds"},
    {"cut off picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x04\0\0\0\x04\x08\x06\0\0\0", 29), "", false,
     "town.png: a damaged PNG picture that cannot be read"},
    {"bad stage line", "keep", "start 1\n", false, "town.stage:1: expected \"start COLUMN ROW\""},
    {"stage file is a folder", "keep", "", true, "town.stage: not a file"},
};

class StageFilesBad : public StageFiles, public ::testing::WithParamInterface<BadFiles> {};

TEST_P(StageFilesBad, AreRefusedWithTheFileNamed) {
    const BadFiles &bad = GetParam();
    if (bad.picture.empty()) fs::remove(map);
    else if (bad.picture != "keep") write(map, bad.picture);
    if (bad.stage_file_is_folder) fs::create_directories(stage);
    if (!bad.stage_file.empty()) write(stage, bad.stage_file);
    // Joining with an empty name adds the trailing separator, so the folder and the file name in
    // the expected error form a full path.
    EXPECT_EQ(read_errors(), std::vector<std::string>{(dir.path / "").string() + bad.error});
}

// GoogleTest accepts only letters, digits and underscores in these names, so "cut off picture"
// becomes cut_off_picture. Spaces are all that is replaced; a new case name with other punctuation
// would need more.
INSTANTIATE_TEST_SUITE_P(StageFiles, StageFilesBad, ::testing::ValuesIn(bad_files), [](const auto &info) {
    std::string name = info.param.name;
    for (char &c : name) c = c == ' ' ? '_' : c;
    return name;
});

}  // namespace
