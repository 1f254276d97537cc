/*
 * Checks where settings and progress are saved, how the files are read and replaced, and what the
 * parsers make of good, bad and random text. The folder tests swap the process environment for a
 * map. The file tests work directly on paths in a temporary folder, one of them with two writer
 * processes. The SavedState tests point the game at such a folder and follow values from file to
 * memory and back, through the shared saved_settings, settings_override and progress.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "shell/ini_text.h"
#include "shell/progress.h"
#include "shell/saved_files.h"
#include "shell/settings.h"
#include "support/temp_folder.h"
#include "support/test_seam.h"

namespace {

// Stands in for the process environment; a test fills it before it passes lookup on.
std::map<std::string, std::string> environment;

// Answers as getenv does: null for a variable that is not set, and an empty string for one that is
// set but empty. The pointer is good only until the map changes.
const char *lookup(const char *name) {
    const auto found = environment.find(name);
    return found == environment.end() ? nullptr : found->second.c_str();
}

// The XDG variable of the file's kind wins over HOME, and the fallback below HOME differs between
// settings and progress. An empty or relative XDG value counts as unset. With nothing usable the
// folder is an empty string.
TEST(SavedFilesFolder, FollowsTheEnvironment) {
    struct Case {
        const char *name;
        std::map<std::string, std::string> env;
        SavedFileKind kind;
        const char *folder;
    };
    const Case cases[] = {
        {"config home", {{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/p"}}, SAVED_SETTINGS, "/cfg/vornash"},
        {"data home", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, SAVED_PROGRESS, "/data/vornash"},
        {"settings default", {{"HOME", "/home/p"}}, SAVED_SETTINGS, "/home/p/.config/vornash"},
        {"progress default", {{"HOME", "/home/p"}}, SAVED_PROGRESS, "/home/p/.local/share/vornash"},
        {"empty variable", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/p"}}, SAVED_SETTINGS, "/home/p/.config/vornash"},
        {"relative variable", {{"XDG_DATA_HOME", "here"}, {"HOME", "/home/p"}}, SAVED_PROGRESS,
         "/home/p/.local/share/vornash"},
        {"no home", {}, SAVED_SETTINGS, ""},
    };
    for (const Case &c : cases) {
        environment = c.env;
        EXPECT_EQ(saved_files_folder(c.kind, lookup), c.folder) << c.name;
    }
}

TEST(SavedFilesText, ReadsWithALimitAndWritesThroughATemporaryFile) {
    TempFolder folder;
    const std::string path = folder.file("deeper/settings.ini");
    EXPECT_EQ(read_saved_file(path).status, ReadStatus::MISSING);
    std::string error;
    // The folder "deeper" does not exist yet, so the write has to create it.
    ASSERT_TRUE(write_saved_file(path, "volume = 3\n", &error)) << error;
    const FileText back = read_saved_file(path);
    EXPECT_EQ(back.status, ReadStatus::OK);
    EXPECT_EQ(back.text, "volume = 3\n");
    std::vector<std::string> left;
    for (const auto &entry : std::filesystem::directory_iterator(folder.file("deeper")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"settings.ini"}) << "no temporary file is left behind";
    // The file holds 11 bytes, so a limit of 5 must be reported as too large and not answered with
    // the first 5 bytes.
    EXPECT_EQ(read_saved_file(path, 5).status, ReadStatus::TOO_LARGE);
    // A path that exists but cannot be read as a file gets its own status, apart from MISSING,
    // because a missing file is normal on a first start.
    EXPECT_EQ(read_saved_file(folder.path.string()).status, ReadStatus::UNREADABLE) << "a folder";
    EXPECT_FALSE(write_saved_file(folder.file("deeper/settings.ini/x"), "", &error)) << "under a file";
    EXPECT_FALSE(error.empty());
}

// Two running games saving their settings over and over: whenever a third
// looks, the file in place is one of the two texts whole, never empty or cut.
TEST(SavedFilesText, TwoGamesSavingAtOnceLeaveAWholeFile) {
    TempFolder folder;
    const std::string path = folder.file("settings.ini");
    // The two texts must differ, or a mix of both writers' output could not be told from a whole
    // file.
    Settings quiet = default_settings();
    quiet.volume = 2;
    Settings loud = default_settings();
    loud.volume = 9;
    loud.fullscreen = true;
    const std::string texts[] = {format_settings(quiet), format_settings(loud)};
    constexpr int WRITES = 300;
    std::vector<pid_t> writers;
    for (const std::string &text : texts) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child must leave through _exit in every case. Returning would let it go on with the
        // parent's loop and checks, and a plain exit would run exit handlers and flush output
        // buffers copied from the parent.
        if (child == 0) {
            std::string error;
            for (int i = 0; i < WRITES; ++i) {
                if (!write_saved_file(path, text, &error)) _exit(1);
            }
            _exit(0);
        }
        writers.push_back(child);
    }
    int looks = 0;
    std::vector<std::string> broken;
    size_t running = writers.size();
    while (running > 0) {
        const FileText seen = read_saved_file(path);
        ++looks;
        // The cap of three keeps a run with many bad looks from piling up text.
        if (seen.status == ReadStatus::OK && seen.text != texts[0] && seen.text != texts[1] && broken.size() < 3)
            broken.push_back(std::to_string(seen.text.size()) + " bytes: \"" + seen.text.substr(0, 40) + "\"");
        // MISSING is allowed because a look may come before either child has finished its first
        // write.
        if (seen.status != ReadStatus::OK && seen.status != ReadStatus::MISSING && broken.size() < 3)
            broken.push_back("unreadable");
        // Counted afresh on each pass, so the loop ends on the pass that finds both children gone.
        running = 0;
        for (pid_t &writer : writers) {
            int status = 0;
            // WNOHANG makes waitpid return 0 at once for a child that is still running, which
            // keeps the loop reading while the writers are busy.
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
                // Zero marks a child as collected; its id must not be waited for again.
                writer = 0;
            }
            running += writer > 0;
        }
    }
    // The streamed text is built only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(broken.empty()) << broken.size() << " bad looks out of " << looks << ", first " << broken.front();
    const FileText last = read_saved_file(path);
    EXPECT_TRUE(last.text == texts[0] || last.text == texts[1]) << last.text;
    // Both writers have ended by now, so the settings file must be the only entry in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1) << "a temporary file was left";
}

// A settings file kept elsewhere and linked in stays linked: the write
// replaces what the link points to, and a link to a file not made yet
// makes it there.
TEST(SavedFilesText, ALinkedFileIsWrittenThrough) {
    TempFolder folder;
    std::filesystem::create_directories(folder.file("dotfiles"));
    std::filesystem::create_directories(folder.file("config"));
    struct Case {
        const char *name;
        const char *link_to;   // as the link holds it
        const char *target;    // below the folder
        bool target_exists;
    };
    const Case cases[] = {
        {"relative link", "../dotfiles/settings.ini", "dotfiles/settings.ini", true},
        {"absolute link", "", "dotfiles/absolute.ini", true},
        {"link to a file not made yet", "../dotfiles/new.ini", "dotfiles/new.ini", false},
    };
    for (const Case &c : cases) {
        const std::string link = folder.file("config/settings.ini");
        const std::string target = folder.file(c.target);
        // Clears the link of the case before; on the first round there is nothing to remove, which
        // is not an error.
        std::filesystem::remove(link);
        // The old text differs from the new one, so a write that never reached the target would
        // show.
        if (c.target_exists) std::ofstream(target) << "volume = 1\n";
        // A relative link is resolved from the folder that holds it, here config, hence the
        // leading "../". The absolute case has no text in the table because the temporary folder's
        // path is known only at run time.
        std::filesystem::create_symlink(c.link_to[0] ? std::string(c.link_to) : target, link);
        std::string error;
        ASSERT_TRUE(write_saved_file(link, "volume = 4\n", &error)) << c.name << ": " << error;
        // is_symlink looks at the link itself. If the new file were renamed over the link instead
        // of over its target, this would be an ordinary file.
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name << ": the link was replaced";
        EXPECT_EQ(read_saved_file(target).text, "volume = 4\n") << c.name;
        // Only the link may remain in config, so no temporary file was left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.file("config")), {}), 1) << c.name;
    }
}

// HOME alone serves both kinds of file, and so do the two XDG variables together. When only one
// kind has a folder, the line names the other kind and the variables that would have helped it. An
// empty HOME and a relative XDG path count as unset here too.
TEST(SavedFilesFolder, SaysWhenTheEnvironmentNamesNoFolder) {
    struct Case {
        std::map<std::string, std::string> env;
        const char *line;
    };
    const Case cases[] = {
        {{{"HOME", "/home/p"}}, ""},
        {{{"XDG_CONFIG_HOME", "/cfg"}, {"XDG_DATA_HOME", "/data"}}, ""},
        {{}, "Settings and progress not saved: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME are unset"},
        {{{"HOME", ""}, {"XDG_CONFIG_HOME", "relative"}},
         "Settings and progress not saved: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME are unset"},
        {{{"XDG_DATA_HOME", "/data"}}, "Settings not saved: HOME and XDG_CONFIG_HOME are unset"},
        {{{"XDG_CONFIG_HOME", "/cfg"}}, "Progress not saved: HOME and XDG_DATA_HOME are unset"},
    };
    for (const Case &c : cases) {
        environment = c.env;
        EXPECT_EQ(no_folder_line(lookup), c.line) << testing::PrintToString(c.env);
    }
}

TEST(IniText, SplitsKeysFromValuesAndNamesEachBadLine) {
    const IniText ini = parse_ini("# comment\r\n\n  volume =  7  \r\nno equals\nBad Key = 1\nvsync=off\n\x01\x02 = 3\n" +
                                  std::string(INI_LINE_LIMIT + 1, 'x') + "\n");
    ASSERT_EQ(ini.entries.size(), 2u);
    EXPECT_EQ(ini.entries[0].key, "volume");
    EXPECT_EQ(ini.entries[0].value, "7");
    // Skipped lines still count, so the number matches what an editor shows.
    EXPECT_EQ(ini.entries[0].line, 3);
    EXPECT_EQ(ini.entries[1].key, "vsync");
    EXPECT_EQ(ini.entries[1].value, "off");
    ASSERT_EQ(ini.problems.size(), 4u);
    EXPECT_EQ(ini.problems[0], "line 4: no '='");
    EXPECT_EQ(ini.problems[3], "line 8: too long");
}

// The files of one test's own folder.
class SavedState : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    TempFolder folder;

    // Must run before anything is loaded or changed, so that the game's own functions use the
    // test's folder.
    void SetUp() override { use_saved_files_folder(folder.path.string()); }

    // Writes the bytes as given, without going through the game's own saving, so a test can set up
    // files the game would never write.
    void put(const std::string &name, const std::string &text) const {
        std::ofstream(folder.file(name), std::ios::binary) << text;
    }
    // A missing file also gives an empty string, so a test that needs to tell the two apart has to
    // check that the file exists.
    std::string contents(const std::string &name) const {
        std::ifstream in(folder.file(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Counts newline characters, so text after the last one is not counted as a line.
    static int lines(const std::string &text) {
        int count = 0;
        for (char c : text) count += c == '\n';
        return count;
    }
};

TEST_F(SavedState, SettingsRoundTrip) {
    Settings s = default_settings();
    s.volume = 3;
    s.fullscreen = true;
    s.vsync = false;
    // Space and 7 are not letters, so they check that other key names also survive the trip
    // through text.
    ASSERT_TRUE(bind_key(s.keys, BIND_BOMB, KEY_SPACE));
    ASSERT_TRUE(bind_key(s.keys, BIND_PAUSE, KEY_SEVEN));
    std::vector<std::string> problems;
    const Settings back = parse_settings(format_settings(s), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(back.volume, 3);
    EXPECT_TRUE(back.fullscreen);
    EXPECT_FALSE(back.vsync);
    for (int i = 0; i < BIND_COUNT; ++i) EXPECT_EQ(back.keys.key[i], s.keys.key[i]) << control_name(i);
}

// A bad line costs only its own value: the lines around it still count and the setting it named
// keeps its default. A volume of -1 gives VOLUME_STEPS, the default, and not 0 as the nearest
// valid step. A key that cannot be used, or is shared with another control, leaves KEY_Z in place,
// so the bindings as a whole stay valid.
TEST_F(SavedState, BadSettingsKeepWhatCanBeUsed) {
    struct Case {
        const char *name;
        const char *text;
        int volume;
        bool fullscreen;
        int attract_key;
    };
    const Case cases[] = {
        {"unknown key", "volume = 4\ncolour = red\n", 4, false, KEY_Z},
        {"volume too high", "volume = 11\nfullscreen = on\n", VOLUME_STEPS, true, KEY_Z},
        {"volume not a number", "volume = loud\n", VOLUME_STEPS, false, KEY_Z},
        {"negative volume", "volume = -1\n", VOLUME_STEPS, false, KEY_Z},
        {"odd switch", "fullscreen = maybe\nkey_attract = q\n", VOLUME_STEPS, false, KEY_Q},
        {"function key", "key_attract = F1\n", VOLUME_STEPS, false, KEY_Z},
        {"escape", "key_attract = ESCAPE\n", VOLUME_STEPS, false, KEY_Z},
        {"shared key", "key_attract = X\nvolume = 2\n", 2, false, KEY_Z},
        {"junk", "\x7f\x45LF\x02\x01\x01\nvolume = 6\n", 6, false, KEY_Z},
    };
    for (const Case &c : cases) {
        std::vector<std::string> problems;
        const Settings s = parse_settings(c.text, &problems);
        EXPECT_FALSE(problems.empty()) << c.name;
        EXPECT_EQ(s.volume, c.volume) << c.name;
        EXPECT_EQ(s.fullscreen, c.fullscreen) << c.name;
        EXPECT_EQ(s.keys.key[BIND_ATTRACT], c.attract_key) << c.name;
        EXPECT_TRUE(bindings_valid(s.keys)) << c.name;
    }
}

// No file is the normal state of a first start, so loading must neither print a warning nor create
// one.
TEST_F(SavedState, AMissingSettingsFileGivesTheDefaultsQuietly) {
    const std::string printed = capture_stdout(load_settings);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(saved_settings.volume, VOLUME_STEPS);
    EXPECT_FALSE(std::filesystem::exists(folder.file("settings.ini"))) << "nothing is written at start";
}

TEST_F(SavedState, AFileThatCannotBeUsedIsReportedOnceAndKeptUntilASettingChanges) {
    // The filler alone is as long as the limit, so with the first line the file is over it.
    const std::string huge = "volume = 5\n" + std::string(SAVED_FILE_LIMIT, '#') + "\n";
    const std::string junk = std::string("volume = 2\n\x89PNG\r\n\x1a\n\x00\x00", 18) + "\nkey_meow = F12\n";
    for (const std::string &text : {junk, huge, std::string("fullscreen = sometimes\n")}) {
        put("settings.ini", text);
        const std::string printed = capture_stdout(load_settings);
        // One line for each file, however many problems it holds; the junk text has more than one.
        EXPECT_EQ(lines(printed), 1) << printed;
        EXPECT_NE(printed.find("settings.ini"), std::string::npos) << printed;
        EXPECT_EQ(contents("settings.ini"), text) << "left as it was";
        EXPECT_TRUE(bindings_valid(saved_settings.keys));
    }
    // The file on disk is now the last of the three texts, with its bad switch value. An ordinary
    // change of one setting has to replace all of it with text that parses cleanly.
    Settings changed = settings_in_effect();
    changed.volume = 1;
    change_settings(changed);
    std::vector<std::string> problems;
    const Settings written = parse_settings(contents("settings.ini"), &problems);
    EXPECT_TRUE(problems.empty()) << "the player's change replaced the file";
    EXPECT_EQ(written.volume, 1);
    // Changing a setting also applies it at once: volume step 1 becomes a master volume of 0.1.
    EXPECT_FLOAT_EQ(platform.master_volume, 0.1f);
}

TEST_F(SavedState, AnUnreadableFileIsReported) {
    // A folder under the file's name cannot be read as a file whoever runs the test, while
    // permission bits would not stop root.
    std::filesystem::create_directory(folder.file("settings.ini"));
    EXPECT_EQ(lines(capture_stdout(load_settings)), 1);
    EXPECT_EQ(saved_settings.volume, VOLUME_STEPS);
}

TEST_F(SavedState, CommandLineChoicesWinForTheRunAndAreNotSaved) {
    put("settings.ini", "volume = 7\nfullscreen = on\n");
    load_settings();
    settings_override = SettingsOverride{0, 0};   // --mute --windowed
    EXPECT_EQ(settings_in_effect().volume, 0);
    EXPECT_FALSE(settings_in_effect().fullscreen);

    // The change starts from the settings in effect, so it carries the overridden volume 0 and
    // windowed mode along with the new vsync. Only what differs from the settings in effect may
    // reach the file, or the run's choices would overwrite the saved 7 and full screen.
    Settings changed = settings_in_effect();
    changed.vsync = false;
    change_settings(changed);
    std::vector<std::string> problems;
    const Settings written = parse_settings(contents("settings.ini"), &problems);
    EXPECT_EQ(written.volume, 7) << "the run's volume stays out of the file";
    EXPECT_TRUE(written.fullscreen);
    EXPECT_FALSE(written.vsync);
    EXPECT_EQ(settings_in_effect().volume, 0) << "and still holds for the run";

    // Now the volume itself differs from the one in effect, 4 against 0, so it counts as the
    // player's choice and ends the override for volume.
    changed = settings_in_effect();
    changed.volume = 4;
    change_settings(changed);
    EXPECT_EQ(settings_in_effect().volume, 4) << "the player's own change replaces the override";
}

// Times count steps, so lower is better and 0 means no win yet. Index 0 is the tutorial and index
// 1 the main stage; other indexes are refused when recording and read as 0.
TEST_F(SavedState, ProgressKeepsTheBestTimeOfEachStage) {
    load_progress();
    EXPECT_EQ(best_stage_time(1), 0);
    EXPECT_TRUE(record_stage_time(1, 9000)) << "the first win is a best";
    EXPECT_FALSE(record_stage_time(1, 9500));
    EXPECT_TRUE(record_stage_time(1, 8000));
    EXPECT_TRUE(record_stage_time(0, 3000));
    EXPECT_FALSE(record_stage_time(2, 10)) << "no such stage";
    EXPECT_FALSE(record_stage_time(-1, 10));
    EXPECT_EQ(best_stage_time(7), 0);

    // Emptying the copy in memory first proves that the times below come from the file.
    progress = Progress{};
    load_progress();
    EXPECT_EQ(best_stage_time(0), 3000);
    EXPECT_EQ(best_stage_time(1), 8000);
}

TEST_F(SavedState, ProgressKeepsEveryOtherStagesBestUnderItsChecksum) {
    EXPECT_TRUE(record_stage_time(1, 9000));
    EXPECT_TRUE(record_checksum_time(0x00c0ffeeu, 4000));
    EXPECT_FALSE(record_checksum_time(0x00c0ffeeu, 4100));
    EXPECT_TRUE(record_checksum_time(0xdeadbeefu, 700));
    // A time of 0 is refused because 0 already means that there is no best time.
    EXPECT_FALSE(record_checksum_time(0x12345678u, 0));
    // The whole text is compared, so this fixes the format of the file: the slower 4100 left no
    // trace, the refused checksum has no line, and checksums are written as eight lower-case hex
    // digits with their leading zeros.
    EXPECT_EQ(contents("progress.ini"), "# VORNASH progress: the best time of each stage won, in steps of 1/60 s.\n"
                                        "best_steps_main = 9000\n"
                                        "best_steps_00c0ffee = 4000\n"
                                        "best_steps_deadbeef = 700\n");
    // Memory is cleared again before loading, and the silent load shows that the parser accepts
    // every line the writer produces.
    progress = Progress{};
    EXPECT_EQ(capture_stdout(load_progress), "");
    EXPECT_EQ(best_checksum_time(0x00c0ffeeu), 4000);
    EXPECT_EQ(best_checksum_time(0xdeadbeefu), 700);
    EXPECT_EQ(best_checksum_time(0x12345678u), 0);
    EXPECT_EQ(best_stage_time(1), 9000);

    // Keys that only look like a checksum's are unknown entries.
    for (const char *bad : {"best_steps_c0ffee = 5\n", "best_steps_00c0ffee0 = 5\n", "best_steps_0000000g = 5\n",
                            "best_steps_deadbeef = 0\n"}) {
        // A new list for each text, so that the count of one below belongs to that text alone.
        std::vector<std::string> problems;
        EXPECT_TRUE(parse_progress(bad, &problems).stage_best_steps.empty()) << bad;
        EXPECT_EQ(problems.size(), 1u) << bad;
    }
}

TEST_F(SavedState, BadProgressIsReportedAndNotOverwrittenByLoading) {
    const std::string text = "best_steps_main = 7000\nbest_steps_tutorial = soon\nlevel = 3\nbest_steps_main_x = 1\n";
    put("progress.ini", text);
    // Three of the four lines are bad, yet they share a single printed line, and the good main
    // time is still used.
    EXPECT_EQ(lines(capture_stdout(load_progress)), 1);
    EXPECT_EQ(best_stage_time(1), 7000);
    EXPECT_EQ(best_stage_time(0), 0);
    // Loading leaves the bad lines where they are, so a player can still mend the file by hand.
    EXPECT_EQ(contents("progress.ini"), text);
    // Zero is not a time, 99999999999 does not fit in 32 bits, and 1e3 is refused because only
    // plain digits are read.
    for (const char *bad : {"best_steps_main = 0\n", "best_steps_main = 99999999999\n", "best_steps_main = 1e3\n"}) {
        std::vector<std::string> problems;
        EXPECT_EQ(parse_progress(bad, &problems).best_steps[1], 0) << bad;
        EXPECT_EQ(problems.size(), 1u) << bad;
    }
}

// Random bytes, long lines and huge files never give values outside their
// ranges (the sanitizers watch the parsing itself).
TEST(SavedFilesFuzz, ParsersTakeAnyBytes) {
    // A fixed seed gives the same texts on each run, so a failure can be repeated. The values are
    // reduced with % because the standard's distributions may give different results from one
    // library to another.
    std::mt19937 random(20261221);
    // Fragments of real files, so that many texts get past the key and reach the value checks. The
    // zero byte needs the count form, since a literal would end at it, and the last number is too
    // large for 64 bits.
    const std::string pieces[] = {"volume", "=", " ", "\n", "\r", "key_attract", "Q", "F1", "on", "-", "9", "#",
                                  "best_steps_main", "best_steps_0a1b2c3d", "\xff", std::string(1, '\0'), "99999999999999999999"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // Every hundredth round, starting with the first, may reach almost 200000 bytes; the
        // others stay below 400 and may be empty.
        const int length = static_cast<int>(random() % (round % 100 == 0 ? 200000 : 400));
        while (static_cast<int>(text.size()) < length) {
            // About one addition in three is a random byte and the rest are fragments. Random
            // bytes alone would hardly ever spell a key.
            if (random() % 3 == 0) {
                text += static_cast<char>(random() % 256);
            } else {
                text += pieces[random() % (sizeof pieces / sizeof pieces[0])];
            }
        }
        std::vector<std::string> problems;
        const Settings s = parse_settings(text, &problems);
        ASSERT_GE(s.volume, 0);
        ASSERT_LE(s.volume, VOLUME_STEPS);
        ASSERT_TRUE(bindings_valid(s.keys));
        const Progress p = parse_progress(text, &problems);
        // Zero is allowed here because a built-in stage without a win keeps it as its value.
        for (int32_t best : p.best_steps) ASSERT_GE(best, 0);
        // A stage known by its checksum has an entry only once it has a time, so zero must not
        // appear.
        for (const auto &[checksum, best] : p.stage_best_steps) ASSERT_GT(best, 0);
        ASSERT_FALSE(ini_warning("settings.ini", problems).empty());
    }
}

}  // namespace
