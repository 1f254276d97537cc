// The stage list's stages: which folders, in what order, and what each line
// shows; and the lines of `vornash --list-stages`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/progress.h"
#include "shell/stage_list.h"
#include "shell/stage_list_screen.h"
#include "support/stage_folders.h"
#include "support/test_seam.h"

namespace {

class StageList : public ::testing::Test {
protected:
    ScopedTestSeam seam_guard;
    StageFolders folders;
};

TEST_F(StageList, ListsThePackTheExamplesAndThePlayersOwnInFileOrder) {
    // The numbers in the new names run against the order of copying, so the expected order can
    // only come from the names.
    StageFolders::copy_example("pumpkin_square", folders.pack, "02_square");
    StageFolders::copy_example("long_street", folders.pack, "01_street");
    StageFolders::copy_example("pumpkin_square", folders.examples, "pumpkin_square");
    StageFolders::copy_example("long_street", folders.own, "my_town");
    // Only the picture is copied, without its stage file, so the title has to come from the file
    // name and the checksum has to differ from my_town's.
    std::filesystem::copy_file(source_example("long_street.png"), folders.own / "no_stage_file.png");
    StageFolders::write(folders.own / "broken.png", "not a picture");
    StageFolders::write(folders.own / "notes.txt", "not a stage");
    // A folder whose name ends in .png must not be taken for a picture; it has no row in the
    // expected list.
    std::filesystem::create_directories(folders.own / "folder.png");

    const std::vector<ListedStage> list = gather_stage_list();
    struct Expect {
        const char *file;
        const char *title;
        StageSource source;
        const char *size;
    };
    // The sources come in the order pack, examples, own, and file names sort within each. The
    // broken picture keeps its line with a size of "?", while notes.txt and the folder get none.
    const Expect expected[] = {
        {"01_street.png", "LONG STREET", StageSource::PACK, "24 X 7"},
        {"02_square.png", "PUMPKIN SQUARE", StageSource::PACK, "16 X 13"},
        {"pumpkin_square.png", "PUMPKIN SQUARE", StageSource::EXAMPLES, "16 X 13"},
        {"broken.png", "BROKEN", StageSource::OWN, "?"},
        {"my_town.png", "LONG STREET", StageSource::OWN, "24 X 7"},
        {"no_stage_file.png", "NO STAGE FILE", StageSource::OWN, "24 X 7"},
    };
    // Fatal on purpose: the loop and the checks after it index both lists by the same number.
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(std::filesystem::path(list[i].map_path).filename(), expected[i].file) << i;
        EXPECT_EQ(list[i].title, expected[i].title) << i;
        EXPECT_EQ(list[i].source, expected[i].source) << i;
        EXPECT_EQ(size_label(list[i]), expected[i].size) << i;
    }
    EXPECT_FALSE(list[3].readable);
    EXPECT_EQ(list[0].checksum, list[4].checksum) << "the same files, the same checksum";
    EXPECT_NE(list[4].checksum, list[5].checksum) << "the stage file counts too";
}

TEST_F(StageList, ALineShowsTheBestTimeOfItsOwnStageOnly) {
    StageFolders::copy_example("long_street", folders.pack, "street");
    StageFolders::copy_example("pumpkin_square", folders.pack, "square");
    StageFolders::write(folders.examples / "damaged.png", "\x89PNG junk");
    std::vector<ListedStage> list = gather_stage_list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(best_time_label(list[0]), "NEW");
    // The time is given in steps of a sixtieth of a second: 3 * 60 * 60 + 30 = 10830 steps, or
    // 180.5 seconds, shown as 03:00.50. It is recorded for the second line only, "street", as
    // "square" sorts before it.
    EXPECT_TRUE(record_checksum_time(list[1].checksum, 3 * 60 * 60 + 30));
    EXPECT_EQ(best_time_label(list[0]), "NEW");
    EXPECT_EQ(best_time_label(list[1]), "03:00.50");
    EXPECT_EQ(best_time_label(list[2]), "?") << "a stage that cannot be read has no time";

    const std::string text = stage_list_text(list);
    const std::string square = list[0].map_path;
    const std::string street = list[1].map_path;
    // The title is padded to 26 characters and the time to 11, so the paths start in the same
    // column whatever the line shows.
    EXPECT_EQ(text, "PUMPKIN SQUARE            NEW        " + square + "\n" +
                        "LONG STREET               03:00.50   " + street + "\n" +
                        "DAMAGED                   ?          " + list[2].map_path + "\n");
}

TEST_F(StageList, AMissingFolderGivesNoStages) {
    // The folder itself is removed, not just emptied, so gathering has to cope with a path that
    // does not exist.
    std::filesystem::remove_all(folders.pack);
    use_saved_files_folder("");
    EXPECT_TRUE(gather_stage_list().empty());
    EXPECT_FALSE(stage_list_has_stages());
}

TEST(StageListNames, AStageWithoutATitleIsNamedAfterItsFile) {
    // Folder and extension are dropped, whatever the extension's case, then underscores and
    // hyphens become spaces and letters become capitals. The last name is cut after 24 characters.
    const std::pair<const char *, const char *> cases[] = {
        {"/a/long_street.png", "LONG STREET"},
        {"b/Town-Hall.PNG", "TOWN HALL"},
        {"a_name_far_longer_than_a_title_may_be.png", "A NAME FAR LONGER THAN A"},
    };
    for (const auto &[path, title] : cases) EXPECT_EQ(title_from_file_name(path), title) << path;
}

TEST(StageListScroll, KeepsTheChosenRowInView) {
    struct Case {
        int32_t first, chosen, expected;
    };
    // With 11 rows in view, first row 0 shows rows 0 to 10, so choosing 11 scrolls to 1. A choice
    // above the view becomes the first row (5, 4 gives 4), and one below it becomes the last (40 -
    // 10 = 30). A choice already in view leaves the first row alone.
    const Case cases[] = {{0, 0, 0}, {0, 10, 0}, {0, 11, 1}, {5, 4, 4}, {5, 15, 5}, {5, 16, 6}, {3, 40, 30}};
    for (const Case &c : cases) EXPECT_EQ(scrolled_first_row(c.first, c.chosen, 11), c.expected) << c.chosen;
}

}  // namespace
