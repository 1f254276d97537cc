// Random and damaged input for the custom stage loader: pictures of any size
// and colour up to 64 x 64, damaged PNG files and stage files of random lines
// and bytes. Run under the sanitizers, these find any read or write outside
// the grids; the checks below hold whatever the input. Stages that look
// like a designer's, slightly repainted, are played whenever the checker
// passes them: nobody may walk off the map of a stage it passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "shell/frame.h"
#include "shell/stage_play.h"
#include "replay/summary.h"
#include "shell/screen_state.h"
#include "shell/stage_files.h"
#include "stage/stage_loading.h"
#include "support/custom_stage_fixture.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"
#include "world/grid.h"
#include "stage/stage_check.h"

namespace {

const Color palette[] = {MAP_RED, MAP_BLUE, MAP_BLACK, MAP_GREEN, MAP_WHITE, MAP_GROUND};

// Mostly palette colours, so that markers, roads and footprints meet.
Image random_map(std::mt19937 &gen) {
    // pick runs from 0 to 7 and the palette has six entries, so about three blocks in four get a
    // palette colour and the rest random red, green and blue.
    std::uniform_int_distribution<int> size(1, 64), byte(0, 255), pick(0, 7);
    Image map = GenImageColor(size(gen), size(gen), MAP_GROUND);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const int p = pick(gen);
            Color c = p < 6 ? palette[p] : Color{static_cast<unsigned char>(byte(gen)),
                                                 static_cast<unsigned char>(byte(gen)),
                                                 static_cast<unsigned char>(byte(gen)), 255};
            // Palette colours get a random alpha too, so the loader also meets markers that are
            // partly or fully transparent.
            c.a = static_cast<unsigned char>(byte(gen));
            ImageDrawPixel(&map, x, y, c);
        }
    }
    return map;
}

// Builds up to 30 lines. About one in ten is raw bytes, 0 to 56 of them in steps of eight, and
// these may contain line breaks of their own; the others are up to seven words in random order, so
// that many lines start like a real setting and then go wrong.
std::string random_stage_text(std::mt19937 &gen) {
    static const char *const words[] = {
        "start", "crossing", "rock", "title", "people_cap", "meter_food", "thug_cap", "bomb_crowd",
        "top-left", "bottom-right", "up-down", "left-right", "#", "0", "1", "3", "31", "32", "-1",
        "99999999999999999999", "\t", "\r", "\xff", "\x00", "drain_interval", "x"};
    // uniform_int_distribution includes its upper bound, hence the - 1 for the last index of
    // words.
    std::uniform_int_distribution<int> lines(0, 30), count(0, 7), word(0, sizeof words / sizeof words[0] - 1),
        byte(0, 255), kind(0, 9);
    std::string text;
    for (int l = lines(gen); l > 0; --l) {
        if (kind(gen) == 0) {
            for (int n = count(gen) * 8; n > 0; --n) text += static_cast<char>(byte(gen));
        } else {
            for (int n = count(gen); n > 0; --n) {
                const char *w = words[word(gen)];
                text += (w[0] ? std::string(w) : std::string(1, '\0')) + " ";   // the empty word stands for a NUL
            }
        }
        text += '\n';
    }
    return text;
}

class StageFuzz : public CustomStageTest {};

TEST_F(StageFuzz, RandomPicturesAreCheckedAndLoadedWithinTheGrids) {
    std::mt19937 gen(19);
    for (int i = 0; i < 300; ++i) {
        Image map = random_map(gen);
        const std::vector<StageProblem> problems = check_stage(map, default_stage_file());
        for (const StageProblem &p : problems) {
            ASSERT_LT(p.column, map.width);
            ASSERT_LT(p.row, map.height);
        }
        EXPECT_LE(grid.map_w, GRID_SIZE);
        EXPECT_LE(grid.map_h, GRID_SIZE);
        UnloadImage(map);
    }
}

TEST_F(StageFuzz, RandomStageFilesGiveNumberedMessagesAndPlacementsInsideTheGrid) {
    std::mt19937 gen(7);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = random_stage_text(gen);
        StageFile file = default_stage_file();
        std::vector<std::string> errors;
        parse_stage_file(text, "fuzz.stage", &file, &errors);
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix without scanning the message.
        for (const std::string &e : errors) ASSERT_EQ(e.rfind("fuzz.stage:", 0), 0u) << e;
        for (const StageCrossing &c : file.crossings) {
            // As an unsigned number -1 becomes 4294967295, so one comparison refuses both negative
            // values and values past the end.
            ASSERT_LT(static_cast<uint32_t>(c.column), GRID_SIZE);
            ASSERT_LT(static_cast<uint32_t>(c.row), GRID_SIZE);
            ASSERT_LT(static_cast<uint32_t>(c.entry), 4u);
            ASSERT_LT(static_cast<uint32_t>(c.corner), 4u);
        }
        ASSERT_LE(file.rocks.size(), static_cast<size_t>(ROCK_LIST_SIZE));
        ASSERT_LE(file.title.size(), STAGE_TITLE_MAX);
        // Every thirtieth file, 100 of the 3000, is also checked against a random picture, which
        // tries placements that parsed well on maps they were not written for.
        if (i % 30 == 0) {
            Image map = random_map(gen);
            check_stage(map, file);
            UnloadImage(map);
        }
    }
}

TEST_F(StageFuzz, DamagedPngFilesAreRefusedByName) {
    std::mt19937 gen(3);
    const TempFolder dir;
    const std::string path = dir.file("damaged.png");
    std::uniform_int_distribution<int> byte(0, 255), flips(1, 8);
    for (int i = 0; i < 200; ++i) {
        Image map = random_map(gen);
        int size = 0;
        unsigned char *png = ExportImageToMemory(map, ".png", &size);
        UnloadImage(map);
        ASSERT_NE(png, nullptr);
        std::string bytes(reinterpret_cast<char *>(png), static_cast<size_t>(size));
        MemFree(png);
        if (i % 2 == 0) {
            bytes.resize(std::uniform_int_distribution<size_t>(0, bytes.size())(gen));
        } else {
            for (int n = flips(gen); n > 0; --n) {
                bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(gen)] = static_cast<char>(byte(gen));
            }
        }
        std::ofstream(path, std::ios::binary) << bytes;
        StageOnDisk stage;
        std::vector<std::string> errors;
        if (read_stage_files(path, &stage, &errors)) {
            check_stage(stage.map, stage.file);
            UnloadImage(stage.map);
        } else {
            ASSERT_FALSE(errors.empty());
            for (const std::string &e : errors) ASSERT_EQ(e.rfind(path + ": ", 0), 0u) << e;
        }
    }
}

// Stages that play: the examples, the game's own maps and the stage pack,
// each with the stage file it ships with.
std::vector<StageOnDisk> playable_stages() {
    std::vector<StageOnDisk> stages;
    std::vector<std::string> paths = {source_example("pumpkin_square.png"), source_example("long_street.png"),
                                      shipped_map_path(0), shipped_map_path(1)};
    for (const auto &entry : std::filesystem::directory_iterator(source_asset("pack"))) {
        if (entry.path().extension() == ".png") paths.push_back(entry.path().string());
    }
    std::sort(paths.begin() + 4, paths.end());
    for (const std::string &path : paths) {
        StageOnDisk stage;
        std::vector<std::string> errors;
        EXPECT_TRUE(read_stage_files(path, &stage, &errors)) << path;
        stages.push_back(stage);
    }
    return stages;
}

// A designer's slips: a few blocks repainted in the palette's colours, as
// a brush that lands a pixel off would.
Image repainted(const Image &base, std::mt19937 &gen) {
    static const Color brush[] = {MAP_WHITE, MAP_BLUE, MAP_BLACK, MAP_GREEN, MAP_GROUND};
    Image map = ImageCopy(base);
    std::uniform_int_distribution<int> strokes(1, 3), colour(0, 4), x(0, map.width - 1), y(0, map.height - 1);
    for (int n = strokes(gen); n > 0; --n) ImageDrawPixel(&map, x(gen), y(gen), brush[colour(gen)]);
    return map;
}

class StagePlayFuzz : public CustomStageTest {
protected:
    // Plays the installed custom stage with nobody at the keys; the most
    // walkers seen off the map at once.
    static int32_t most_walkers_off_the_map(int steps) {
        new_game_reset();
        stage_index = CUSTOM_STAGE;
        reset_stage(CUSTOM_STAGE);
        screen_state = SCREEN_PLAYING;
        int32_t most = 0;
        for (int step = 0; step < steps; ++step) {
            fixed_step();
            most = std::max(most, walkers_outside_map());
        }
        return most;
    }
};

TEST_F(StagePlayFuzz, NobodyWalksOffAStageTheCheckerPasses) {
    std::vector<StageOnDisk> bases = playable_stages();
    std::mt19937 gen(26);
    int played = 0;
    for (int i = 0; i < 360 && played < 48; ++i) {
        const StageOnDisk &base = bases[static_cast<size_t>(i) % bases.size()];
        Image map = repainted(base.map, gen);
        const bool passes = check_stage(map, base.file).empty();
        UnloadImage(map);
        if (!passes) continue;
        ++played;
        int32_t most = 0;
        const std::string printed = capture_stdout([&] { most = most_walkers_off_the_map(3000); });
        ASSERT_EQ(most, 0) << "repainted " << base.map_path << " (try " << i << "): " << printed;
    }
    for (StageOnDisk &base : bases) UnloadImage(base.map);
    // Most slips are caught; enough pass to show that play keeps to the map.
    EXPECT_GE(played, 20);
}

}  // namespace
