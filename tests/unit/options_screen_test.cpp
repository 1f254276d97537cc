/*
 * Plays the title and its options screen from scripted key taps, then checks the bindings, the
 * volume, the settings file and the menu choice. Each test queues its taps, calls start() to add
 * idle time and install the script, and runs title_menu(), which plays the frames and returns the
 * choice. The taps count rows from the top of each screen, so a change in the row order changes
 * what they reach.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "shell/replay.h"
#include "shell/frame.h"
#include "shell/options_screen.h"
#include "shell/pause.h"
#include "shell/saved_files.h"
#include "shell/screen_flow.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "shell/settings.h"
#include "shell/sound.h"
#include "sim/entity.h"
#include "support/pool.h"
#include "support/temp_folder.h"
#include "support/test_seam.h"

namespace {

// A replay frame holds its inputs as a 64-bit mask; this is the mask of one named input.
uint64_t bit(const char *name) { return uint64_t{1} << replay_input_bit(name); }

// Whether the options screen was refusing a key, for every frame drawn.
std::vector<bool> refused_per_frame;

// The title and its options screen played from a script of key taps, with
// the settings file in a folder of the test's own.
class OptionsScreenTest : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    TempFolder folder;
    Replay script;

    void SetUp() override {
        drawing_enabled = false;
        // Set before a test can save anything, so the settings are written to the temporary
        // folder, where settings_file() reads them back.
        use_saved_files_folder(folder.path.string());
        apply_settings();
        refused_per_frame.clear();
        new_game_reset();
    }
    // Holds an input for three frames, then lets go for three.
    void tap(const char *name) {
        script.frames.insert(script.frames.end(), 3, ReplayFrame{1.0f / 60.0f, bit(name)});
        script.frames.insert(script.frames.end(), 3, ReplayFrame{1.0f / 60.0f, 0});
    }
    // Plays the script, with time after it for the title's confirm delay.
    void start() {
        script.frames.insert(script.frames.end(), 60, ReplayFrame{1.0f / 60.0f, 0});
        install_replay_seam(&script);
        // The hook captures nothing, so the list it fills has to live outside the fixture.
        seam.frame_drawn = [] { refused_per_frame.push_back(options_screen.refused); };
    }
    std::string settings_file() const {
        std::ifstream in(folder.file("settings.ini"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(OptionsScreenTest, RebindsAKeyAndRefusesTheGamesOwn) {
    tap("O");
    for (int i = 0; i < ROW_FIRST_KEY; ++i) tap("DOWN");
    tap("ENTER");
    // F1 is refused and the prompt stays open, so the Q after it becomes the new key without
    // another ENTER.
    tap("F1");
    tap("Q");
    for (int i = ROW_FIRST_KEY; i < ROW_BACK; ++i) tap("DOWN");
    tap("ENTER");
    // Back on the title the first entry is the tutorial; one DOWN moves to the start entry.
    tap("DOWN");
    tap("ENTER");
    start();
    EXPECT_EQ(title_menu(), MENU_START) << "the title goes on after the options screen";
    EXPECT_EQ(key_bindings.key[BIND_ATTRACT], KEY_Q);
    EXPECT_NE(settings_file().find("key_attract = Q\n"), std::string::npos) << settings_file();
    EXPECT_NE(std::find(refused_per_frame.begin(), refused_per_frame.end(), true), refused_per_frame.end())
        << "F1 was refused";
    EXPECT_EQ(frozen_panel, PANEL_NONE);
}

// A confirm key taken as the new key closes the prompt at once: the key
// pressed next (X here) must not be taken instead, and the screen must not
// wait for another key.
TEST_F(OptionsScreenTest, TakesAConfirmKeyAtOnceAndClosesThePrompt) {
    constexpr int ATTRACT_ROW = ROW_FIRST_KEY + static_cast<int>(BIND_ATTRACT);
    struct Case {
        const char *opened_with;
        const char *new_key;
        int expected;
    };
    const Case cases[] = {
        {"ENTER", "Z", KEY_Z},     {"ENTER", "SPACE", KEY_SPACE}, {"Z", "ENTER", KEY_ENTER},
        {"SPACE", "Z", KEY_Z},     {"ENTER", "Q", KEY_Q},
    };
    for (const Case &c : cases) {
        saved_settings = default_settings();
        // Z is this control's default, so R is bound first. Otherwise the rows that expect Z would
        // pass even if the prompt took nothing.
        bind_key(saved_settings.keys, BIND_ATTRACT, KEY_R);
        apply_settings();
        new_game_reset();
        // tap() and start() only append, so the frames of the previous case have to go first.
        script.frames.clear();
        tap("O");
        for (int i = 0; i < ATTRACT_ROW; ++i) tap("DOWN");
        tap(c.opened_with);
        tap(c.new_key);
        tap("X");
        for (int i = ATTRACT_ROW; i < ROW_BACK; ++i) tap("DOWN");
        tap("BACKSPACE");
        tap("DOWN");
        tap("ENTER");
        start();
        EXPECT_EQ(title_menu(), MENU_START) << c.new_key << ": the screen was left with Backspace";
        EXPECT_EQ(key_bindings.key[BIND_ATTRACT], c.expected) << c.opened_with << " then " << c.new_key;
        EXPECT_EQ(key_bindings.key[BIND_REPEL], KEY_X) << c.new_key << ": X was never taken";
        const std::string line = std::string("key_attract = ") + bound_key_name(c.expected) + "\n";
        EXPECT_NE(settings_file().find(line), std::string::npos) << settings_file();
    }
}

TEST_F(OptionsScreenTest, RestoreRowGivesEveryControlItsDefaultKey) {
    saved_settings = default_settings();
    bind_key(saved_settings.keys, BIND_ATTRACT, KEY_Q);
    bind_key(saved_settings.keys, BIND_PAUSE, KEY_SPACE);
    // Copies the edited saved settings into the live bindings, so the restore has two changed keys
    // to undo.
    apply_settings();
    tap("O");
    for (int i = 0; i < ROW_RESTORE_KEYS; ++i) tap("DOWN");
    tap("ENTER");
    tap("BACKSPACE");
    tap("Z");
    start();
    EXPECT_EQ(title_menu(), MENU_TUTORIAL);
    // The restore has to reach both the live bindings, checked here, and the settings file,
    // checked below.
    for (int control = 0; control < BIND_COUNT; ++control) {
        EXPECT_EQ(key_bindings.key[control], default_key_bindings().key[control]) << control_name(control);
    }
    EXPECT_NE(settings_file().find("key_attract = Z\n"), std::string::npos) << settings_file();
    EXPECT_NE(settings_file().find("key_pause = P\n"), std::string::npos) << settings_file();
}

TEST_F(OptionsScreenTest, VolumeStepsPlayASampleAndBackspaceLeaves) {
    tap("O");
    tap("LEFT");
    tap("LEFT");
    tap("RIGHT");
    tap("BACKSPACE");
    tap("Z");
    start();
    platform.clear_sounds();
    EXPECT_EQ(title_menu(), MENU_TUTORIAL);
    // From full volume, two steps down and one up end one step below the top, which is a master
    // volume of 0.9. Each of the three steps plays the sample once.
    EXPECT_EQ(saved_settings.volume, VOLUME_STEPS - 1);
    EXPECT_FLOAT_EQ(platform.master_volume, 0.9f);
    EXPECT_EQ(std::count(platform.sounds_played.begin(), platform.sounds_played.end(), SFX_ATTRACT), 3);
}

TEST_F(OptionsScreenTest, EveryConfirmKeyStartsTheTutorialOnItsRelease) {
    for (const char *confirm : {"Z", "ENTER", "SPACE", "PAD_RIGHT_FACE_DOWN"}) {
        new_game_reset();
        script.frames.clear();
        tap(confirm);
        start();
        EXPECT_EQ(title_menu(), MENU_TUTORIAL) << confirm;
        // The key is held in frames 1 to 3 and let go in frame 4; 41 more frames of delay end at
        // 45, within the script's 66.
        EXPECT_EQ(replay_frames_started(), 4 + 41) << confirm << ": taken on the release, then the confirm delay";
    }
}

}  // namespace
