// Reading stage files: every key, and every way a line can be wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/grid.h"
#include "world/stage_file.h"
#include "world/stage_table.h"

namespace {

// Parses a whole stage file given as one string into a StageFile that begins as the defaults, so a
// key the text leaves out keeps the main stage's value. The result comes back whether or not lines
// were refused, which lets the tests below look at both what was read and the exact wording of the
// errors. The name city.stage serves as the prefix of those messages.
StageFile parsed(const std::string &text, std::vector<std::string> *errors) {
    StageFile file = default_stage_file();
    parse_stage_file(text, "city.stage", &file, errors);
    return file;
}

TEST(StageFile, AnEmptyFileIsTheMainStage) {
    std::vector<std::string> errors;
    // A comment, an empty line and a line of spaces: each sets nothing and must raise no error.
    const StageFile file = parsed("# nothing but a comment\n\n   \n", &errors);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(file.title, "");
    EXPECT_FALSE(file.has_start);
    EXPECT_TRUE(file.crossings.empty());
    EXPECT_TRUE(file.rocks.empty());
    EXPECT_EQ(file.row.meter_food, MAIN_STAGE_ROW.meter_food);
    EXPECT_EQ(file.row.start_x, MAIN_STAGE_ROW.start_x);
}

TEST(StageFile, ReadsEveryKey) {
    std::vector<std::string> errors;
    // The title line ends in CR LF and the second rock line starts with a tab, and neither may
    // upset the reading. The second crossing and the second rock give by number what the first
    // ones give by word.
    const StageFile file = parsed(
        "title  Pumpkin Alley   # trailing spaces and comments are not part of it\r\n"
        "start 3 4\n"
        "crossing 0 3 0 top-right up-down\n"
        "crossing 15 3 1 0 1\n"
        "rock 7 6 bottom-right\n"
        "\trock 10 15 1\n"
        "drain_interval 450\n"
        "house_spawn_range 300\n"
        "shack_spawn_range 2000\n"
        "cop_roll_range 60\n"
        "people_cap 250\n"
        "thug_cap 0\n"
        "cop_cap 5\n"
        "bomb_crowd 3\n"
        "meter_food 40\n",
        &errors);
    // The message is built only when the assertion fails, so errors[0] exists whenever it is read.
    ASSERT_TRUE(errors.empty()) << errors[0];
    EXPECT_EQ(file.title, "Pumpkin Alley");
    EXPECT_TRUE(file.has_start);
    EXPECT_EQ(file.start_column, 3);
    EXPECT_EQ(file.start_row, 4);
    ASSERT_EQ(file.crossings.size(), 2u);
    EXPECT_EQ(file.crossings[0].corner, CORNER_TR);
    EXPECT_EQ(file.crossings[0].vertical, 1);
    EXPECT_EQ(file.crossings[0].line, 3);
    EXPECT_EQ(file.crossings[1].entry, 1);
    EXPECT_EQ(file.crossings[1].corner, CORNER_TL);
    ASSERT_EQ(file.rocks.size(), 2u);
    EXPECT_EQ(file.rocks[0].corner, CORNER_BR);
    EXPECT_EQ(file.rocks[1].line, 6);
    const StageRow &r = file.row;
    EXPECT_EQ(r.drain_interval, 450);
    EXPECT_EQ(r.house_spawn_range, 300);
    EXPECT_EQ(r.shack_spawn_range, 2000);
    EXPECT_EQ(r.cop_roll_range, 60);
    EXPECT_EQ(r.people_cap, 250);
    // Zero is the lowest thug_cap allowed and has to arrive as a real value, not as a sign that
    // the key was left out.
    EXPECT_EQ(r.thug_cap, 0);
    EXPECT_EQ(r.cop_cap, 5);
    EXPECT_EQ(r.bomb_crowd, 3);
    EXPECT_EQ(r.meter_food, 40);
}

// One refused line, without a line break at its end, and the complete message it must give.
struct BadLine {
    const char *text;
    const char *error;
};

// Several numbers sit just past their limit: 32 against 31, 601 against 600, 4 against 3. The long
// run of nines does not fit a 64-bit integer, yet must be reported as out of range, not wrapped
// round or called no number. The overlong title has 33 characters against the 24 allowed.
const BadLine bad_lines[] = {
    {"colour red", "city.stage:1: unknown key \"colour\""},
    {"start 3", "city.stage:1: expected \"start COLUMN ROW\""},
    {"start 3 4 5", "city.stage:1: expected \"start COLUMN ROW\""},
    {"start 32 0", "city.stage:1: column must be from 0 to 31"},
    {"start 0 -1", "city.stage:1: row must be from 0 to 31"},
    {"start 0 99999999999999999999999", "city.stage:1: row must be from 0 to 31"},
    {"start 0x1 2", "city.stage:1: column \"0x1\" is not a whole number"},
    {"start 1.5 2", "city.stage:1: column \"1.5\" is not a whole number"},
    {"people_cap 601", "city.stage:1: people_cap must be from 1 to 600"},
    {"meter_food 0", "city.stage:1: meter_food must be from 1 to 10000"},
    {"drain_interval", "city.stage:1: expected \"drain_interval NUMBER\""},
    {"crossing 1 2 0 middle up-down", "city.stage:1: corner \"middle\" is none of top-left, top-right, bottom-right, bottom-left"},
    {"crossing 1 2 0 4 up-down", "city.stage:1: corner must be from 0 to 3"},
    {"crossing 1 2 4 top-left up-down", "city.stage:1: entry must be from 0 to 3"},
    {"crossing 1 2 0 top-left sideways", "city.stage:1: direction \"sideways\" is none of left-right, up-down"},
    {"crossing 1 2 0 top-left", "city.stage:1: expected \"crossing COLUMN ROW ENTRY CORNER DIRECTION\""},
    {"rock 1 2", "city.stage:1: expected \"rock COLUMN ROW CORNER\""},
    {"title", "city.stage:1: expected \"title TEXT\""},
    {"title A title that runs on far too long", "city.stage:1: title longer than 24 characters"},
    {"title caf\xc3\xa9", "city.stage:1: not a line of text (control or non-ASCII characters)"},
    {"start \x01\x02 3", "city.stage:1: not a line of text (control or non-ASCII characters)"},
};

class StageFileBadLine : public ::testing::TestWithParam<BadLine> {};

// A refused line must leave no trace: "start 0 -1" has a good column, but has_start stays false.
TEST_P(StageFileBadLine, IsRefusedWithItsFileLineAndReason) {
    std::vector<std::string> errors;
    const StageFile file = parsed(GetParam().text, &errors);
    // Exactly one error per line; stopping here also keeps errors[0] from being read out of an
    // empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], GetParam().error);
    EXPECT_FALSE(file.has_start);
    EXPECT_TRUE(file.crossings.empty());
    EXPECT_TRUE(file.rocks.empty());
}

INSTANTIATE_TEST_SUITE_P(StageFile, StageFileBadLine, ::testing::ValuesIn(bad_lines));

TEST(StageFile, EveryBadLineIsReportedAndTheGoodOnesStillRead) {
    std::vector<std::string> errors;
    // The second crossing differs from the first in its corner, 1 against 0, and still clashes,
    // because block and entry alone decide what counts as a duplicate.
    const StageFile file = parsed("start 1 1\nnonsense\nstart 2 2\nrock 1 1 0\ncrossing 4 4 0 0 0\n"
                                  "crossing 4 4 0 1 0\nthug_cap 60\n",
                                  &errors);
    // Comparing whole lists also fixes the order, which follows the lines of the file.
    const std::vector<std::string> expected = {
        "city.stage:2: unknown key \"nonsense\"",
        "city.stage:3: \"start\" is given twice (first on line 1)",
        "city.stage:6: block (4, 4) entry 0 already has a crossing (line 5)",
        "city.stage:7: thug_cap must be from 0 to 50",
    };
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(file.start_column, 1);
    EXPECT_EQ(file.rocks.size(), 1u);
    EXPECT_EQ(file.crossings.size(), 1u);
}

TEST(StageFile, HoldsAtMostTheGamesSixteenRocks) {
    std::string text;
    // Seventeen rocks in columns 0 to 16 of row 0, so no two share a block and the count is the
    // only thing wrong.
    for (int i = 0; i < 17; ++i) text += "rock " + std::to_string(i) + " 0 0\n";
    std::vector<std::string> errors;
    const StageFile file = parsed(text, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "city.stage:17: more than 16 rocks");
    EXPECT_EQ(file.rocks.size(), 16u);
}

TEST(StageFile, RefusesLongLinesAndHugeFiles) {
    std::vector<std::string> errors;
    // The line is 302 characters long and all comment, so the length limit holds even for text
    // that would otherwise be skipped.
    parsed("# " + std::string(300, 'x') + "\n", &errors);
    EXPECT_EQ(errors, std::vector<std::string>{"city.stage:1: line longer than 256 characters"});
    errors.clear();
    // Blank lines are fine in themselves, so one byte over the limit is the only mistake. The
    // message has no line number because it concerns the file as a whole.
    parsed(std::string(STAGE_FILE_MAX_BYTES + 1, '\n'), &errors);
    EXPECT_EQ(errors, std::vector<std::string>{"city.stage: larger than 64 KiB"});
}

}  // namespace
