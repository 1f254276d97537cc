// The replay runner's command line: every bad argument is refused with a
// message that names it, and good ones are read whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/runner_options.h"
#include "shell/screen_state.h"

namespace {

// Puts a program name in front, since the parser expects its arguments laid out as main receives
// them. The list is taken by value, so the insertion leaves the test's own case unchanged for its
// failure message.
bool parse(std::vector<const char *> args, RunnerOptions *options, std::string *error) {
    args.insert(args.begin(), "vornash-replay");
    return parse_runner_options(static_cast<int>(args.size()), args.data(), options, error);
}

// The expected text is only a part of the message. The first case of an option usually gives the
// full wording, and the later ones check just that the bad value is quoted.
TEST(RunnerOptions, RefusesEveryBadArgumentByName) {
    struct Case {
        std::vector<const char *> args;
        const char *message;
    };
    // The numbers sit at the edges: 18446744073709551616 is 2^64, one more than a seed can hold,
    // and 0 is just below the first valid frame count. The value nan compares false with
    // everything, so a test for "too small or too large" would let it through.
    const std::vector<Case> cases = {
        {{"--bot", "start", "--seed", "abc"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"abc\""},
        {{"--bot", "start", "--seed", "-1"}, "not \"-1\""},
        {{"--bot", "start", "--seed", "18446744073709551616"}, "not \"18446744073709551616\""},
        {{"--bot", "start", "--frames", "abc"}, "--frames takes a whole number of frames from 1 up, not \"abc\""},
        {{"--bot", "start", "--frames", "-5"}, "not \"-5\""},
        {{"--bot", "start", "--frames", "0"}, "not \"0\""},
        {{"--bot", "start", "--frames", "12x"}, "not \"12x\""},
        {{"--bot", "start", "--frame-time", "0"}, "--frame-time takes seconds above 0 and at most 1, not \"0\""},
        {{"--bot", "start", "--frame-time", "nan"}, "not \"nan\""},
        {{"--bot", "start", "--frame-time", "2"}, "not \"2\""},
        {{"--bot", "start,later"}, "--bot takes menu entries tutorial, start or exit, separated by commas"},
        {{"--bot", ""}, "--bot takes menu entries"},
        {{"--bot", "start", "--shot", "300"}, "--shot takes FRAME:FILE.png with a frame number from 1 up"},
        {{"--bot", "start", "--shot", "x:a.png"}, "not \"x:a.png\""},
        {{"--bot", "start", "--shot", "300:"}, "not \"300:\""},
        {{"--bot", "start", "--seed"}, "--seed needs a value"},
        {{"--record"}, "--record needs a value"},
        {{"--record", ""}, "--record needs a file name"},
        {{"--bot", "start", "--stage", ""}, "--stage needs a map picture"},
        {{"--bot", "start", "--data-dir", ""}, "--data-dir needs a folder"},
        {{"--bot", "start", "--fast"}, "unknown option \"--fast\""},
        {{"a.replay", "b.replay"}, "one replay at a time, not \"a.replay\" and \"b.replay\""},
        {{"a.replay", "--bot", "start"}, "give either a replay or --bot, not both"},
        {{"a.replay", "--seed", "4"}, "--frames, --frame-time and --seed go with --bot"},
        {{"a.replay", "--record", "b.replay"}, "a replay is played or recorded, not both"},
        {{}, "give a replay to play, --record FILE or --bot"},
    };
    for (const Case &c : cases) {
        // Fresh options for each case, so that nothing read before one refusal can affect the next
        // case.
        RunnerOptions options;
        std::string error;
        std::string line;
        // Joins the arguments so that a failure shows the command line that caused it.
        for (const char *a : c.args) line += std::string(a) + " ";
        EXPECT_FALSE(parse(c.args, &options, &error)) << line;
        EXPECT_NE(error.find(c.message), std::string::npos) << line << "gave: " << error;
    }
}

// Every option appears together here, so one that swallowed its neighbour's value would upset the
// fields checked below.
TEST(RunnerOptions, ReadsAWholeBotRun) {
    RunnerOptions options;
    std::string error;
    ASSERT_TRUE(parse({"--bot", "tutorial,exit", "--frames", "4000", "--frame-time", "0.1", "--seed",
                       "18446744073709551615", "--record", "bot.replay", "--shot", "300:a.png", "--shot",
                       "9:b:c.png", "--stage", "my_town.png", "--data-dir", "saves"},
                      &options, &error))
        << error;
    EXPECT_TRUE(options.use_bot);
    // The entries keep the order in which they were given, as the comparison is between whole
    // lists.
    EXPECT_EQ(options.bot.menu_choices, (std::vector<int32_t>{MENU_TUTORIAL, MENU_EXIT}));
    EXPECT_EQ(options.bot.frame_limit, 4000);
    EXPECT_FLOAT_EQ(options.bot.frame_time, 0.1f);
    EXPECT_TRUE(options.seed_given);
    // The largest seed accepted, 2^64 - 1, is one below the value refused in the test above.
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.record_path, "bot.replay");
    EXPECT_EQ(options.stage_path, "my_town.png");
    EXPECT_EQ(options.data_dir, "saves");
    // Shots are looked up by frame number, and a repeated --shot adds to them instead of replacing
    // the earlier one. A missing entry makes at() throw, which fails the test.
    EXPECT_EQ(options.shots.at(300), "a.png");
    // Only the first colon splits the argument, so 9:b:c.png is frame 9 and a file name that
    // itself contains a colon.
    EXPECT_EQ(options.shots.at(9), "b:c.png");
}

}  // namespace
