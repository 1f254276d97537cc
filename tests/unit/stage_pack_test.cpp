// The stage pack as it ships: every stage passes the checker with a title,
// and the scripted player wins every one from its start, in the order the
// file names give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "replay/bot.h"
#include "replay/summary.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/screen_state.h"
#include "shell/stage_files.h"
#include "sim/stage_results.h"
#include "support/custom_stage_fixture.h"
#include "support/source_assets.h"
#include "stage/stage_check.h"

namespace {

std::vector<std::string> pack_maps() {
    std::vector<std::string> maps;
    for (const auto &entry : std::filesystem::directory_iterator(source_asset("pack"))) {
        if (entry.path().extension() == ".png") maps.push_back(entry.path().string());
    }
    // A directory is read in no set order, so the paths are sorted to give the pack's order by
    // file name.
    std::sort(maps.begin(), maps.end());
    return maps;
}

class StagePack : public CustomStageTest {};

TEST_F(StagePack, HoldsAtLeastEightStagesThatPassTheCheckWithATitle) {
    const std::vector<std::string> maps = pack_maps();
    EXPECT_GE(maps.size(), 8u);
    for (const std::string &path : maps) {
        StageOnDisk stage;
        std::vector<std::string> errors;
        // The message reads errors[0] only when reading has failed, and relies on a failed read
        // leaving at least one error.
        ASSERT_TRUE(read_stage_files(path, &stage, &errors)) << errors[0];
        EXPECT_FALSE(stage.file.title.empty()) << path;
        std::vector<StageProblem> warnings;
        const std::vector<StageProblem> problems = check_stage(stage.map, stage.file, &warnings);
        UnloadImage(stage.map);
        for (const StageProblem &p : problems) ADD_FAILURE() << format_problem(p, path, stage.stage_path);
        // Warnings fail the test as well: a shipped stage has to pass without any.
        for (const StageProblem &p : warnings) ADD_FAILURE() << format_problem(p, path, stage.stage_path);
    }
}

// Won when the summary has come: the screen flow shows it only for a won stage.
bool reached_summary = false;
// The number of frames started when the summary was first seen; it stays 0 for a stage that is not
// won.
int64_t frames_to_win = 0;

void watch_for_the_summary() {
    platform.clear_sounds();
    // The summary stays up for more than one frame, so the flag keeps the count of the first.
    if (screen_state == SCREEN_SUMMARY && !reached_summary) {
        reached_summary = true;
        frames_to_win = replay_frames_started();
    }
}

// Long frames (six steps each) for speed; an hour of game time at most.
constexpr float FRAME_TIME = 0.1f;
// 36000 frames of 0.1 seconds are 3600 seconds.
constexpr int64_t FRAME_LIMIT = 36000;

class PackStageWon : public StagePack, public ::testing::WithParamInterface<std::string> {};

TEST_P(PackStageWon, ByTheScriptedPlayer) {
    uint32_t checksum = 0;
    ASSERT_TRUE(prepare_stage_to_play(GetParam(), &checksum));
    BotPlan plan;
    // The only menu choice planned is to exit, so the flow ends there and does not start another
    // game.
    plan.menu_choices = {MENU_EXIT};
    plan.frame_time = FRAME_TIME;
    plan.frame_limit = FRAME_LIMIT;
    install_bot_seam(plan, nullptr);
    // Assigned after the bot's seam is installed, so that this hook is the one left in place.
    seam.frame_drawn = watch_for_the_summary;
    drawing_enabled = false;
    // These globals outlive a test, and a win in an earlier stage would otherwise count for this
    // one.
    reached_summary = false;
    frames_to_win = 0;
    seed_rng_with(26);
    const std::string printed = capture_stdout([] {
        // The flow ends by throwing ProcessExit. Catching it inside the lambda lets the capture
        // finish, and the checks below then run whether the stage was won or not.
        try {
            run_screen_flow(CUSTOM_STAGE);
        } catch (const ProcessExit &) {
        }
    });
    const std::string summary = game_summary(replay_frames_started());
    EXPECT_TRUE(reached_summary) << GetParam() << " not won: " << summary << "\n" << printed;
    // Looks at the walkers once, as they stand when the flow has ended.
    EXPECT_EQ(walkers_outside_map(), 0) << summary;
    std::printf("%s won after %lld frames of %.1f s: %d fed\n", GetParam().c_str(),
                static_cast<long long>(frames_to_win), static_cast<double>(FRAME_TIME), stage_results.fed);
}

// The stages are listed while the tests are being registered, before any of them runs, and each
// file becomes a test of its own. Test names may hold only letters, digits and underscores, so
// other characters are replaced: "01-town" becomes "01_town". Names must also be unique, so two
// files must not differ in such characters alone.
INSTANTIATE_TEST_SUITE_P(StagePack, PackStageWon, ::testing::ValuesIn(pack_maps()), [](const auto &info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char &c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

}  // namespace
