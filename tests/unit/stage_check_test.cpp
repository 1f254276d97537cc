// The stage checker on a small stage that plays well, and on broken copies
// of it, one for each mistake a designer can make.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "shell/stage_files.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "support/custom_stage_fixture.h"
#include "support/source_assets.h"
#include "support/stage_maps.h"
#include "stage/stage_check.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

using K = ProblemKind;

// A ring road with a road across it; the patch in the west, a house and the
// crack shack with their doors on the southern road.
const std::vector<std::string> GOOD_MAP = {
    "WWWWWWWWWWWW",
    "WR...W.....W",
    "W....W.....W",
    "W....WB.K..W",
    "W....W.....W",
    "WWWWWWWWWWWW",
};

const char *const GOOD_STAGE_FILE =
    "start 0 2\n"
    "crossing 5 5 0 top-left left-right   # over the road north of the T-junction\n"
    "rock 5 2 top-left\n";

// A problem cut down to what the tests compare. Column and row are -1 when it concerns the whole
// map, and line is 0 when it comes from the map and not from the stage file.
struct Found {
    K kind;
    int32_t column, row, line;
    bool operator==(const Found &) const = default;
};

std::string describe(const std::vector<Found> &found) {
    static const char *const names[] = {
        "MAP_TOO_LARGE", "OFF_PALETTE",         "NO_PATCH", "PATCH_PAST_EDGE",     "BUILDING_PAST_EDGE",
        "DOOR_NOT_ON_ROAD", "ROAD_UNMATCHED", "CROSSING_MISPLACED", "ROCK_NOT_ON_GROUND", "START_NOT_ON_GROUND",
        "ROAD_UNREACHED", "ROAD_INTO_NOWHERE", "TOO_MANY_BUILDINGS", "POOL_CROWDED", "OPEN_GROUND_SHOWN",
    };
    std::string text;
    for (const Found &f : found) {
        text += std::string(names[static_cast<int>(f.kind)]) + " (" + std::to_string(f.column) + ", " +
                std::to_string(f.row) + ") line " + std::to_string(f.line) + "\n";
    }
    return text;
}

class StageCheck : public CustomStageTest {
protected:
    // Keeps the full problems of the last check() for tests that go on to format them as messages.
    std::vector<StageProblem> problems;

    // Draws the rows as a map image, checks it with the parsed stage file and returns the
    // shortened problems. The image is freed here; the problems remain usable without it.
    std::vector<Found> check(const std::vector<std::string> &rows, const std::string &file_text) {
        Image map = map_from_rows(rows);
        problems = check_stage(map, stage_file(file_text));
        UnloadImage(map);
        std::vector<Found> found;
        for (const StageProblem &p : problems) found.push_back({p.kind, p.column, p.row, p.line});
        return found;
    }
};

TEST_F(StageCheck, TheGoodStagePassesAndLoadsAsTheGameWouldPlayIt) {
    EXPECT_EQ(describe(check(GOOD_MAP, GOOD_STAGE_FILE)), "");
    EXPECT_EQ(grid.stage, CUSTOM_STAGE);
    EXPECT_EQ(grid.tile[5][5], TILE_T_NO_S);
    EXPECT_EQ(grid.crossing[5][5][0].corner, CORNER_TL);
    EXPECT_EQ(grid.crossing[5][5][0].vertical, 0);
    EXPECT_EQ(grid.rock_list[0].column, 5);
    EXPECT_EQ(grid.rock_list[1].column, -1);
    EXPECT_EQ(count_kind(KIND_ROCK), 1);
    EXPECT_NE(game.pumpkin_slot, -1);
    // The cat's start is the middle of its block; the rest is the main stage's row.
    EXPECT_EQ(stage_table[CUSTOM_STAGE].start_x, 128);
    EXPECT_EQ(stage_table[CUSTOM_STAGE].start_y, 2 * 256 + 128);
    EXPECT_EQ(stage_table[CUSTOM_STAGE].people_cap, MAIN_STAGE_ROW.people_cap);
}

struct BrokenStage {
    const char *name;
    std::vector<std::string> rows;
    const char *stage_file;
    std::vector<Found> expected;
};

// This helper and the next two take the rows by value, so GOOD_MAP itself is never altered.
std::vector<std::string> with_rows(std::vector<std::string> rows, const std::vector<std::string> &more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

// Pads each row on the right with open ground; 33 columns is one more than the grid holds.
std::vector<std::string> widened(std::vector<std::string> rows, size_t width) {
    for (std::string &r : rows) r.resize(width, '.');
    return rows;
}

// The row must already exist, as the index is not checked. Calls can be nested to change several
// rows.
std::vector<std::string> replaced(std::vector<std::string> rows, size_t row, const std::string &text) {
    rows[row] = text;
    return rows;
}

// The patch in the top-left corner, over block (0, 2), where a cat with no
// start line starts.
const std::vector<std::string> PATCH_IN_THE_CORNER = {
    "R...WWWWWW",
    "....W....W",
    "....W.B..W",
    "....W....W",
    "WWWWWWWWWW",
    "W........W",
    "WWWWWWWWWW",
};

// Bands of houses over roads joined at both ends, more than the game builds,
// with the patch below them.
std::vector<std::string> crowded_town(int bands) {
    const std::string road(32, 'W');
    std::string houses = "W";
    for (int i = 0; i < 15; ++i) houses += "B.";
    houses += "W";
    std::vector<std::string> rows = {road};
    for (int b = 0; b < bands; ++b) rows.insert(rows.end(), {houses, "W" + std::string(30, '.') + "W", road});
    rows.push_back("WR" + std::string(29, '.') + "W");
    for (int r = 0; r < 3; ++r) rows.push_back("W" + std::string(30, '.') + "W");
    rows.push_back(road);
    return rows;
}

std::vector<std::string> with_park_rows(std::vector<std::string> rows, int count) {
    rows.insert(rows.end(), static_cast<size_t>(count), std::string(rows[0].size(), 'G'));
    return rows;
}

const BrokenStage broken_stages[] = {
    {"map wider than the grid", widened(GOOD_MAP, 33), GOOD_STAGE_FILE, {{K::MAP_TOO_LARGE, -1, -1, 0}}},
    // The stray colour under the house's footprint is never seen.
    {"colour outside the palette",
     replaced(replaced(GOOD_MAP, 1, "WR...W.?...W"), 3, "W....WB?K..W"),
     GOOD_STAGE_FILE,
     {{K::OFF_PALETTE, 7, 1, 0}}},
    {"no patch", replaced(GOOD_MAP, 1, "W....W.....W"), GOOD_STAGE_FILE, {{K::NO_PATCH, -1, -1, 0}}},
    {"patch gate row below the map",
     replaced(replaced(GOOD_MAP, 1, "W....W.....W"), 2, "WR...W.....W"),
     GOOD_STAGE_FILE,
     // Pushed down a row, the patch stands over the southern road.
     {{K::PATCH_PAST_EDGE, 1, 2, 0}, {K::ROAD_INTO_NOWHERE, 0, 5, 0}, {K::ROAD_INTO_NOWHERE, 5, 5, 0}}},
    {"building past the bottom edge",
     with_rows(GOOD_MAP, {"......B....."}),
     GOOD_STAGE_FILE,
     {{K::BUILDING_PAST_EDGE, 6, 6, 0}}},
    {"door onto open ground",
     replaced(replaced(GOOD_MAP, 2, "W....WB....W"), 3, "W....W..K..W"),
     GOOD_STAGE_FILE,
     {{K::DOOR_NOT_ON_ROAD, 6, 2, 0}}},
    {"dead end", replaced(GOOD_MAP, 1, "WR...W.W...W"), GOOD_STAGE_FILE, {{K::ROAD_UNMATCHED, 7, 1, 0}}},
    {"crossing on a corner its entry does not have",
     GOOD_MAP,
     "start 0 2\ncrossing 5 5 0 top-right left-right\nrock 5 2 top-left\n",
     {{K::CROSSING_MISPLACED, 5, 5, 2}}},
    {"crossing on a straight road, which has no corners to cross between",
     GOOD_MAP,
     "start 0 2\ncrossing 5 2 0 top-left left-right\nrock 5 2 top-left\n",
     {{K::CROSSING_MISPLACED, 5, 2, 2}}},
    {"crossing where no road runs",
     GOOD_MAP,
     "start 0 2\ncrossing 5 2 0 top-left up-down\nrock 5 2 top-left\n",
     {{K::CROSSING_MISPLACED, 5, 2, 2}}},
    {"rock in the patch",
     GOOD_MAP,
     "start 0 2\ncrossing 5 5 0 top-left left-right\nrock 2 2 top-left\n",
     {{K::ROCK_NOT_ON_GROUND, 2, 2, 3}}},
    {"cat starting inside a house",
     GOOD_MAP,
     "start 6 4\ncrossing 5 5 0 top-left left-right\nrock 5 2 top-left\n",
     {{K::START_NOT_ON_GROUND, 6, 4, 1}}},
    {"cat starting outside the map",
     GOOD_MAP,
     "start 20 2\ncrossing 5 5 0 top-left left-right\nrock 5 2 top-left\n",
     {{K::START_NOT_ON_GROUND, 20, 2, 1}}},
    {"a loop of road no door leads to",
     with_rows(GOOD_MAP, {"............", "......WWW...", "......W.W...", "......WWW..."}),
     GOOD_STAGE_FILE,
     {{K::ROAD_UNREACHED, 6, 7, 0}}},
    // A road beside the patch's gate leads into it from below, over the fence.
    {"road into the gate from below",
     with_rows(GOOD_MAP, {"W.W........W", "WWWWWWWWWWWW"}),
     GOOD_STAGE_FILE,
     {{K::ROAD_INTO_NOWHERE, 2, 6, 0}}},
    {"cat with no start line starting in the patch", PATCH_IN_THE_CORNER, "", {{K::START_NOT_ON_GROUND, 0, 2, 0}}},
    // 7 bands of 15: the 65th is the fifth house of the fifth band.
    {"more buildings than the game builds", crowded_town(7), "start 0 1\n", {{K::TOO_MANY_BUILDINGS, 9, 13, 0}}},
    {"parks whose trees crowd out the walkers", with_park_rows(GOOD_MAP, 26), GOOD_STAGE_FILE,
     {{K::POOL_CROWDED, -1, -1, 0}}},
};

// StageCheck is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BrokenStageCheck : public StageCheck, public ::testing::WithParamInterface<BrokenStage> {};

TEST_P(BrokenStageCheck, FindsExactlyTheMistake) {
    const BrokenStage &broken = GetParam();
    // Whole lists are compared, so a further problem caused by the same mistake fails the test
    // too.
    EXPECT_EQ(describe(check(broken.rows, broken.stage_file)), describe(broken.expected));
}

INSTANTIATE_TEST_SUITE_P(StageCheck, BrokenStageCheck, ::testing::ValuesIn(broken_stages),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must stay unique after the replacement. The cast is
                             // needed because isalnum() is undefined for negative char values.
                             for (char &c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A map past the grid across, down or both is refused alike: one problem
// that names its size. The good stage padded to exactly 32 x 32 still passes.
TEST_F(StageCheck, MapsPastTheGridEitherWayAreRefusedAlike) {
    struct Size {
        size_t width, height;
        bool too_large;
    };
    const Size sizes[] = {{33, 6, true}, {12, 33, true}, {33, 33, true}, {40, 36, true}, {32, 32, false}};
    for (const Size &s : sizes) {
        const std::string size = std::to_string(s.width) + " x " + std::to_string(s.height);
        SCOPED_TRACE(size);
        std::vector<std::string> rows = widened(GOOD_MAP, s.width);
        rows.resize(s.height, std::string(s.width, '.'));
        const std::vector<Found> found = check(rows, GOOD_STAGE_FILE);
        if (!s.too_large) {
            EXPECT_EQ(describe(found), "");
            continue;
        }
        EXPECT_EQ(describe(found), describe({{K::MAP_TOO_LARGE, -1, -1, 0}}));
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_FALSE(problems[0].warning);
        EXPECT_EQ(problems[0].what, "the map is " + size +
                                        " blocks, larger than the 32 x 32 the game holds; only its top-left 32 x 32 are read");
    }
}

TEST_F(StageCheck, TheDefaultStartPassesOnARoad) {
    EXPECT_EQ(describe(check(GOOD_MAP, "crossing 5 5 0 top-left left-right\n")), "");
}

TEST_F(StageCheck, TheCrowdedPoolIsCountedInItsMessage) {
    check(with_park_rows(GOOD_MAP, 26), GOOD_STAGE_FILE);
    ASSERT_EQ(problems.size(), 1u);
    int32_t things = 0;
    for (const Entity &e : entities) things += e.active;
    EXPECT_GT(things, 480);
    EXPECT_NE(problems[0].what.find("take " + std::to_string(things) + " of the game's 720"), std::string::npos)
        << problems[0].what;
}

// One black pixel on the long street's first side road makes a crack shack
// over it: the roads under and beside it keep arms pointing into buildings.
TEST_F(StageCheck, ABuildingPaintedOverARoadIsRefusedAtTheRoadsLeadingIn) {
    StageOnDisk stage;
    std::vector<std::string> errors;
    ASSERT_TRUE(read_stage_files(source_example("long_street.png"), &stage, &errors)) << errors[0];
    ImageDrawPixel(&stage.map, 6, 1, MAP_BLACK);
    problems = check_stage(stage.map, stage.file);
    UnloadImage(stage.map);
    std::vector<Found> found;
    for (const StageProblem &p : problems) found.push_back({p.kind, p.column, p.row, p.line});
    // The shack covers (6, 1) to (7, 2) and pushes the house beside it over
    // the road at column 9.
    EXPECT_EQ(describe(found), describe({{K::ROAD_INTO_NOWHERE, 9, 0, 0},
                                         {K::ROAD_INTO_NOWHERE, 6, 3, 0},
                                         {K::ROAD_INTO_NOWHERE, 9, 3, 0}}));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(format_problem(problems[1], "m.png", "m.stage"),
              "m.png: block (6, 3): the road's north arm runs into a building standing over the road at block "
              "(6, 2); walkers would follow it off the road and off the map");
}

TEST_F(StageCheck, OpenGroundLeftShowingIsAWarningThatLetsTheStagePlay) {
    std::vector<StageProblem> warnings;
    Image map = map_from_rows(GOOD_MAP);
    problems = check_stage(map, stage_file(GOOD_STAGE_FILE), &warnings);
    UnloadImage(map);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].warning);
    // Grey under the patch and the buildings is covered; 12 blocks show.
    EXPECT_EQ(format_problem(warnings[0], "m.png", "m.stage"),
              "m.png: block (6, 1): warning: open ground (grey) is drawn as darkness, here and in 11 more blocks; "
              "paint it as park or road to fill the town");
}

TEST_F(StageCheck, MessagesNameTheFileLineAndBlock) {
    check(with_rows(GOOD_MAP, {"............", "......WWW...", "......W.W...", "......WWW..."}),
          "start 6 4\n");
    // The messages below index the list, so a wrong size has to stop the test here.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(format_problem(problems[0], "my.png", "my.stage"),
              "my.stage:1: block (6, 4): the cat's start is inside a building");
    // The loop has 3 + 2 + 3 = 8 blocks: the one reported and 7 joined to it. This problem has no
    // stage file line, so the message names the map instead.
    EXPECT_EQ(format_problem(problems[1], "my.png", "my.stage"),
              "my.png: block (6, 7): no door leads to this road or the 7 road blocks joined to it");
}

TEST_F(StageCheck, ManyProblemsAreAllReportedInScanOrder) {
    // Row 4 has stray pixels in columns 1 and 10, but the first lies under the patch and is not
    // reported.
    const std::vector<Found> found =
        check(replaced(replaced(GOOD_MAP, 0, "WWWWWWWWWWW?"), 4, "W?...W....?W"), GOOD_STAGE_FILE);
    // The corner pixel is gone, so the ring's east side is cut off as well.
    ASSERT_GE(found.size(), 3u);
    // Column 11 of row 0 comes before column 10 of row 4, so the scan goes row by row.
    EXPECT_EQ(found[0], (Found{K::OFF_PALETTE, 11, 0, 0}));
    EXPECT_EQ(found[1], (Found{K::OFF_PALETTE, 10, 4, 0}));
}

// The game's own maps need none of a stage file's placements to pass.
TEST_F(StageCheck, TheShippedMapsPass) {
    for (int stage : {0, 1}) {
        Image map = LoadImage(shipped_map_path(stage).c_str());
        // LoadImage() gives an empty image when it cannot read a file; without this stop the
        // checker would be run on that.
        ASSERT_TRUE(IsImageValid(map)) << shipped_map_path(stage);
        problems = check_stage(map, default_stage_file());
        UnloadImage(map);
        // ADD_FAILURE does not end the test, so one run lists all the problems of both maps.
        for (const StageProblem &p : problems) ADD_FAILURE() << format_problem(p, shipped_map_path(stage), "");
    }
}

// The examples as a player gets them: read from disk with their stage files.
TEST_F(StageCheck, TheExamplesPass) {
    for (const char *name : {"pumpkin_square.png", "long_street.png"}) {
        StageOnDisk stage;
        std::vector<std::string> errors;
        // The message is built only on failure, so errors[0] is not touched when reading succeeds.
        ASSERT_TRUE(read_stage_files(source_example(name), &stage, &errors)) << errors[0];
        EXPECT_FALSE(stage.file.title.empty()) << name;
        problems = check_stage(stage.map, stage.file);
        // After a successful read the map belongs to the test, which has to free it.
        UnloadImage(stage.map);
        for (const StageProblem &p : problems) ADD_FAILURE() << format_problem(p, name, stage.stage_path);
    }
}

}  // namespace
