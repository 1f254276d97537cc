/*
 * Checks that the game follows whichever device was last used: keyboard, pad or touch. The title
 * tests build a script of frames, send it through the replay format and let title_menu run on it,
 * reading joystick_mode as it goes. The stick test needs no script and writes the platform's state
 * directly. Since joystick_mode and touch_controls_on are globals, each test puts them in a known
 * state first.
 */
#include <gtest/gtest.h>

#include <string>

#include "player/cat.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "shell/replay.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "support/pool.h"
#include "support/test_seam.h"

namespace {

// Turns an input's name into its mask in a frame's 64-bit set of held inputs, so masks can be
// joined with |.
uint64_t bit(const char *name) { return uint64_t{1} << replay_input_bit(name); }

// The title played from a script with a pad plugged in all along and no J
// or K ever pressed.
class DeviceFollowsHands : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
    Replay script;

    void SetUp() override {
        drawing_enabled = false;
        joystick_mode = 0;
        new_game_reset();
    }
    // Appends six frames, three held and three released. The release lets the next tap of the same
    // input count as a new press. The pad stays connected throughout, so plugging in is never what
    // switches the mode.
    void tap(const char *name) {
        const uint64_t pad = bit("PAD_CONNECTED");
        script.frames.insert(script.frames.end(), 3, ReplayFrame{1.0f / 60.0f, pad | bit(name)});
        script.frames.insert(script.frames.end(), 3, ReplayFrame{1.0f / 60.0f, pad});
    }
    int32_t play_title() {
        tap("PAD_LEFT_FACE_DOWN");   // the pad alone moves the selection
        tap("UP");                   // a key takes it back
        tap("PAD_LEFT_FACE_DOWN");
        tap("PAD_RIGHT_FACE_DOWN");
        // A second of idle frames gives the title time to finish after the last press.
        script.frames.insert(script.frames.end(), 60, ReplayFrame{1.0f / 60.0f, bit("PAD_CONNECTED")});
        // A round trip through the file, as a recording is replayed.
        Replay back;
        std::string error;
        // The version travels through the text as well, which the first-format test relies on.
        EXPECT_TRUE(parse_replay(format_replay(script), &back, &error)) << error;
        script = back;
        install_replay_seam(&script);
        return title_menu();
    }
};

TEST_F(DeviceFollowsHands, APadButtonSwitchesToThePadAndAKeyBack) {
    std::vector<int32_t> modes;
    static std::vector<int32_t> *seen = &modes;
    seam.frame_drawn = [] { seen->push_back(joystick_mode); };
    EXPECT_EQ(play_title(), MENU_START);
    EXPECT_EQ(joystick_mode, 1);
    ASSERT_GT(modes.size(), 10u);
    EXPECT_EQ(modes[0], 1) << "the first press switched at once";
    // Each tap takes six frames, so UP is held in frames 6 to 8 and index 7 is its second frame.
    EXPECT_EQ(modes[7], 0) << "UP switched back to the keyboard";
}

TEST_F(DeviceFollowsHands, ARecordingOfTheFirstFormatKeepsTheModeJAndKChose) {
    // Has to be set before play_title, which formats and parses the script.
    script.version = 1;
    EXPECT_EQ(play_title(), MENU_TUTORIAL) << "the pad's d-pad was ignored then";
    EXPECT_EQ(joystick_mode, 0);
}

TEST_F(DeviceFollowsHands, AKeyOrAPadButtonPutsTheTouchControlsAway) {
    for (const char *input : {"Z", "PAD_RIGHT_FACE_LEFT"}) {
        touch_controls_on = true;
        // The first frame has only the connected pad, which must not count as a press. The second
        // adds the key or button.
        script.frames = {ReplayFrame{1.0f / 60.0f, bit("PAD_CONNECTED")},
                         ReplayFrame{1.0f / 60.0f, bit("PAD_CONNECTED") | bit(input)}};
        install_replay_seam(&script);
        next_frame();
        EXPECT_TRUE(touch_controls_on) << input << ": nothing pressed yet";
        next_frame();
        EXPECT_FALSE(touch_controls_on) << input;
    }
}

}  // namespace

namespace {

TEST(PadStick, PushedHalfwaySwitchesToThePadAndSteersTheCat) {
    ScopedTestSeam test_seam;
    new_game_reset();
    platform.gamepad_connected = true;
    platform.axes[GAMEPAD_AXIS_LEFT_X] = 0.4f;
    // 0.4 is short of the halfway mark, so a slightly displaced stick does not take over from the
    // keyboard.
    follow_input_device();
    EXPECT_EQ(joystick_mode, 0) << "not yet halfway";
    platform.axes[GAMEPAD_AXIS_LEFT_X] = 0.9f;
    // A negative Y axis is up, hence hold_up below.
    platform.axes[GAMEPAD_AXIS_LEFT_Y] = -0.8f;
    follow_input_device();
    EXPECT_EQ(joystick_mode, 1);
    update_cat();
    const Entity &cat = entities[player_slot];
    EXPECT_TRUE(cat.hold_right && cat.hold_up);
    EXPECT_FALSE(cat.hold_left || cat.hold_down);
}

}  // namespace
