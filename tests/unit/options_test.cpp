/*
 * Checks how command-line arguments become launch options, error texts and exit codes. Most tests
 * run tables of argument lists through parse, which keeps the success flag, the options and the
 * error together. The later ones call read_command_line, which also prints and tells the caller
 * whether to exit, and look for key words in the help and version texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/options.h"

namespace {

struct Parsed {
    bool ok;
    LaunchOptions options;
    std::string error;
};

// The program name goes in front because the first entry of an argument list is not an option. The
// list has no closing null, so its length is the only mark of where it ends.
Parsed parse(std::vector<const char *> args) {
    args.insert(args.begin(), "vornash");
    Parsed p{};
    p.ok = parse_command_line(static_cast<int>(args.size()), args.data(), &p.options, &p.error);
    return p;
}

TEST(CommandLine, ChoosesHowTheGameStarts) {
    struct Case {
        const char *name;
        std::vector<const char *> args;
        WindowStart window;
        bool help, version;
    };
    const Case cases[] = {
        {"nothing", {}, WindowStart::DEFAULT, false, false},
        {"full screen", {"--fullscreen"}, WindowStart::FULLSCREEN, false, false},
        {"windowed", {"--windowed"}, WindowStart::WINDOWED, false, false},
        {"the last window option wins", {"--fullscreen", "--windowed"}, WindowStart::WINDOWED, false, false},
        {"help", {"--help"}, WindowStart::DEFAULT, true, false},
        {"version beside another option", {"--fullscreen", "--version"}, WindowStart::FULLSCREEN, false, true},
    };
    for (const Case &c : cases) {
        const Parsed p = parse(c.args);
        ASSERT_TRUE(p.ok) << c.name << ": " << p.error;
        EXPECT_EQ(p.options.window, c.window) << c.name;
        EXPECT_EQ(p.options.show_help, c.help) << c.name;
        EXPECT_EQ(p.options.show_version, c.version) << c.name;
    }
}

TEST(CommandLine, SetsThisRunsVolume) {
    struct Case {
        std::vector<const char *> args;
        int volume;
    };
    // The value -1 means that no volume was given, which keeps it apart from 0 for silence. Mute
    // and volume set the same field, so the later one wins: mute then 4 gives 4, and 4 then mute
    // gives 0.
    const Case cases[] = {
        {{}, -1}, {{"--mute"}, 0}, {{"--volume", "7"}, 7}, {{"--volume=0"}, 0}, {{"--volume=10"}, 10},
        {{"--mute", "--volume", "4"}, 4}, {{"--volume", "4", "--mute"}, 0},
    };
    for (const Case &c : cases) {
        const Parsed p = parse(c.args);
        ASSERT_TRUE(p.ok) << p.error;
        EXPECT_EQ(p.options.volume, c.volume) << (c.args.empty() ? "nothing" : c.args.front());
    }
}

TEST(CommandLine, RejectsWhatItDoesNotKnowAndNamesIt) {
    struct Case {
        std::vector<const char *> args;
        const char *named;
    };
    // Each error has to quote the argument or say what was missing. An empty argument appears as a
    // pair of quotes, an empty value after the equals sign counts as missing, and 007 is refused
    // although 7 is in range.
    const Case cases[] = {
        {{"--fulscreen"}, "--fulscreen"},
        {{"-h"}, "-h"},
        {{"stage.txt"}, "stage.txt"},
        {{"--windowed", ""}, "''"},
        {{"--fullscreen=yes"}, "takes no value"},
        {{"--"}, "'--'"},
        {{"--stage"}, "needs a MAP.png"},
        {{"--stage="}, "needs a MAP.png"},
        {{"--volume"}, "needs a N"},
        {{"--volume", "11"}, "cannot use '11'"},
        {{"--volume=-1"}, "cannot use '-1'"},
        {{"--volume", "loud"}, "cannot use 'loud'"},
        {{"--volume", "007"}, "cannot use '007'"},
        {{"--mute=yes"}, "takes no value"},
    };
    for (const Case &c : cases) {
        const Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.named;
        EXPECT_NE(p.error.find(c.named), std::string::npos) << p.error;
    }
}

TEST(CommandLine, AnOptionWithAValueTakesTheNextArgumentOrWhatFollowsTheEqualsSign) {
    struct Case {
        std::vector<const char *> args;
        const char *stage, *check;
    };
    // The argument after such an option is its value even when it starts with dashes, as in the
    // last case. With the equals sign the value is complete, so the next argument is read as an
    // option again.
    const Case cases[] = {
        {{"--stage", "maps/a.png"}, "maps/a.png", ""},
        {{"--stage=maps/b.png", "--fullscreen"}, "maps/b.png", ""},
        {{"--check-stage", "--odd-name.png"}, "", "--odd-name.png"},
    };
    for (const Case &c : cases) {
        const Parsed p = parse(c.args);
        ASSERT_TRUE(p.ok) << c.args[0] << ": " << p.error;
        EXPECT_EQ(p.options.stage_file, c.stage) << c.args[0];
        EXPECT_EQ(p.options.check_stage_file, c.check) << c.args[0];
    }
}

// The result is an exit status, or -1 when the program should carry on. Mistakes are reported on
// the error stream, so each stream is captured around its own call.
TEST(CommandLine, AMistakeExitsWithStatusTwoAndHelpWithZero) {
    const char *wrong[] = {"vornash", "--bogus"};
    const char *help[] = {"vornash", "--help"};
    const char *play[] = {"vornash", "--windowed"};
    LaunchOptions options;
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_command_line(2, wrong, &options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown option '--bogus'"), std::string::npos);
    testing::internal::CaptureStdout();
    EXPECT_EQ(read_command_line(2, help, &options), 0);
    // The text is not needed, but fetching it ends the capture and gives standard output back.
    testing::internal::GetCapturedStdout();
    // A fresh record keeps what the help call left behind out of the next one.
    options = LaunchOptions{};
    EXPECT_EQ(read_command_line(2, play, &options), -1) << "the game starts";
}

TEST(CommandLine, HelpListsEveryOptionAndTheControls) {
    const std::string help = help_text();
    for (const char *option : {"--help", "--version", "--fullscreen", "--windowed", "--stage MAP.png"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    for (const char *key : {"WASD", "F11", "Alt+Enter", "Escape", "J / K"}) {
        EXPECT_NE(help.find(key), std::string::npos) << key;
    }
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // prefix.
    EXPECT_EQ(version_text().rfind("VORNASH ", 0), 0u);
}

}  // namespace
