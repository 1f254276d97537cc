/*
 * Checks the names the player reads for a control in tutorial messages, the controls line, the
 * continue prompt, the pause panel and the gauge tags. The device decides the name: the bound key
 * for a keyboard, a fixed button for a pad, words for touch. Some functions are handed the device,
 * while input_device and gauge_key_label work it out from joystick_mode, the connected pad and
 * touch_controls_on. Those and key_bindings are globals that the tests set before asking for a
 * text.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/hud.h"
#include "draw/panels.h"
#include "draw/screens.h"
#include "player/cat.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "sim/game_record.h"
#include "sim/text_boxes.h"
#include "support/test_seam.h"

namespace {

// The texts that name a control, as the player reads them for each device
// and set of keys.
class ControlNames : public ::testing::Test {
protected:
    ScopedTestSeam test_seam;
};

// Binding a key that is taken swaps the two controls: with meow put on Z, attract gets V, and
// message 4 says PRESS V. A rebound key does not reach the pad's text, so message 5 still names
// the pad's X with repel on Q.
TEST_F(ControlNames, TutorialMessagesNameTheKeyInUse) {
    struct Case {
        const char *what;
        int message;
        InputDevice device;
        int rebound_control;   // -1: the default keys
        int rebound_key;
        const char *text;
    };
    const Case cases[] = {
        {"default", 1, DEVICE_KEYBOARD, -1, 0,
         "USE BOMBS TO BREAK ROCKS. PRESS C TO DROP ONE. YOU NEED 5 PEOPLE NEAR ONE TO DETONATE."},
        {"default", 4, DEVICE_KEYBOARD, -1, 0,
         "ATTRACTORS DRAW PEOPLE TO THEM. PRESS Z TO DROP ONE. THE IMMEDIATE EFFECT IS MILD."},
        {"default", 5, DEVICE_KEYBOARD, -1, 0,
         "REPULSERS SCARE PEOPLE AWAY. PRESS X TO DROP ONE. THE EFFECT IS VERY STRONG."},
        {"default", 6, DEVICE_KEYBOARD, -1, 0,
         "COPS BEAT UP THUGS ON CONTACT. THEY WILL FOLLOW THE CAT IF YOU YELL. PRESS V TO MEOW."},
        {"attract on Q", 4, DEVICE_KEYBOARD, BIND_ATTRACT, KEY_Q,
         "ATTRACTORS DRAW PEOPLE TO THEM. PRESS Q TO DROP ONE. THE IMMEDIATE EFFECT IS MILD."},
        {"bomb on Space", 1, DEVICE_KEYBOARD, BIND_BOMB, KEY_SPACE,
         "USE BOMBS TO BREAK ROCKS. PRESS SPACE TO DROP ONE. YOU NEED 5 PEOPLE NEAR ONE TO DETONATE."},
        {"meow swapped onto attract's Z", 4, DEVICE_KEYBOARD, BIND_MEOW, KEY_Z,
         "ATTRACTORS DRAW PEOPLE TO THEM. PRESS V TO DROP ONE. THE IMMEDIATE EFFECT IS MILD."},
        {"pad", 5, DEVICE_GAMEPAD, BIND_REPEL, KEY_Q,
         "REPULSERS SCARE PEOPLE AWAY. PRESS X TO DROP ONE. THE EFFECT IS VERY STRONG."},
        {"pad", 6, DEVICE_GAMEPAD, -1, 0,
         "COPS BEAT UP THUGS ON CONTACT. THEY WILL FOLLOW THE CAT IF YOU YELL. PRESS B TO MEOW."},
        {"touch", 1, DEVICE_TOUCH, -1, 0,
         "USE BOMBS TO BREAK ROCKS. PRESS THE BOMB BUTTON TO DROP ONE. YOU NEED 5 PEOPLE NEAR ONE TO DETONATE."},
        {"no control named", 2, DEVICE_TOUCH, -1, 0, "GUIDE PEOPLE TO THE PUMPKIN PATCH"},
    };
    for (const Case &c : cases) {
        // Bindings go back to the defaults first, or a rebind would carry over into the next case.
        key_bindings = default_key_bindings();
        if (c.rebound_control >= 0) bind_key(key_bindings, c.rebound_control, c.rebound_key);
        EXPECT_EQ(with_control_names(tutorial_messages[c.message], c.device), c.text) << c.what;
    }
}

// The stored text must be as long as the text with default names, so a mark takes as much room as
// its default key. With attract on Space, message 4 as drawn is four characters longer than with
// Z, but its stored length is the same.
TEST_F(ControlNames, MarkedMessagesAreAsLongAsTheirDefaultTexts) {
    // A box stays open for its text's length, so the keys in use must not
    // change how long it shows.
    for (int m = 1; m < TUTORIAL_MESSAGE_COUNT; ++m) {
        bind_key(key_bindings, BIND_ATTRACT, KEY_SPACE);
        // Fills in the names under the default keys and puts the test's bindings back before
        // returning, as with_control_names reads the global key_bindings.
        const std::string defaults = [&] {
            const KeyBindings kept = key_bindings;
            key_bindings = default_key_bindings();
            std::string text = with_control_names(tutorial_messages[m], DEVICE_KEYBOARD);
            key_bindings = kept;
            return text;
        }();
        EXPECT_EQ(std::string(tutorial_messages[m]).size(), defaults.size()) << m;
    }
}

// Touch controls win over the other two. After them the pad counts when mode 1 is chosen and a pad
// is connected; either one alone falls back to the keyboard.
TEST_F(ControlNames, TheDeviceFollowsTheModeThePadAndTheTouchControls) {
    struct Case {
        int32_t mode;
        bool pad;
        bool touch;
        InputDevice device;
    };
    const Case cases[] = {
        {0, false, false, DEVICE_KEYBOARD}, {0, true, false, DEVICE_KEYBOARD}, {1, false, false, DEVICE_KEYBOARD},
        {1, true, false, DEVICE_GAMEPAD},   {0, false, true, DEVICE_TOUCH},    {1, true, true, DEVICE_TOUCH},
    };
    for (const Case &c : cases) {
        joystick_mode = c.mode;
        platform.gamepad_connected = c.pad;
        touch_controls_on = c.touch;
        EXPECT_EQ(input_device(), c.device) << c.mode << c.pad << c.touch;
    }
}

TEST_F(ControlNames, ControlsLineAndPromptByDevice) {
    const std::string blanks17(17, ' ');
    const std::string jk = "J/K - JOYSTICK/KEYBOARD";
    EXPECT_EQ(controls_line(false, DEVICE_KEYBOARD), "ARROWS/WASD - MOVE" + blanks17 + "Z - SELECT" + blanks17 + jk);
    // With true the select part is left out and blanks fill its place, 17 + 10 for "Z - SELECT" +
    // 17 = 44, so the J/K part still starts at column 62.
    EXPECT_EQ(controls_line(true, DEVICE_KEYBOARD), "ARROWS/WASD - MOVE" + std::string(44, ' ') + jk);
    EXPECT_EQ(std::string(controls_line(false, DEVICE_GAMEPAD)).find(jk),
              std::string(controls_line(false, DEVICE_KEYBOARD)).find(jk))
        << "J/K stays where it was";
    EXPECT_NE(std::string(controls_line(false, DEVICE_GAMEPAD)).find("A - SELECT"), std::string::npos);
    EXPECT_NE(std::string(controls_line(false, DEVICE_TOUCH)).find("TAP - SELECT"), std::string::npos);
    EXPECT_STREQ(continue_prompt(DEVICE_KEYBOARD), "[ PRESS 'Z' TO CONTINUE ]");
    EXPECT_STREQ(continue_prompt(DEVICE_GAMEPAD), "[ PRESS 'A' TO CONTINUE ]");
    EXPECT_STREQ(continue_prompt(DEVICE_TOUCH), "[ TAP TO CONTINUE ]");
}

TEST_F(ControlNames, PausePanelNamesTheBoundKeysOrThePadsButtons) {
    auto value_of = [](const std::vector<PanelRow> &rows, const char *label) {
        for (const PanelRow &row : rows) {
            if (row.label == label) return row.value;
        }
        return std::string("(no row)");
    };
    std::vector<PanelRow> rows = pause_panel_rows(DEVICE_KEYBOARD);
    EXPECT_EQ(value_of(rows, "RESUME"), "P / START");
    EXPECT_EQ(value_of(rows, "ATTRACT"), "Z / Y");
    bind_key(key_bindings, BIND_ATTRACT, KEY_SPACE);
    bind_key(key_bindings, BIND_PAUSE, KEY_Q);
    // Rows are built from the bindings at the time of the call, so they are asked for again after
    // a rebind.
    rows = pause_panel_rows(DEVICE_KEYBOARD);
    EXPECT_EQ(value_of(rows, "RESUME"), "Q / START");
    EXPECT_EQ(value_of(rows, "ATTRACT"), "SPACE / Y");
    // The pad's rows drop the key and keep the button, so the rebinding above leaves no trace:
    // ATTRACT goes from SPACE / Y to Y.
    rows = pause_panel_rows(DEVICE_GAMEPAD);
    EXPECT_EQ(value_of(rows, "RESUME"), "START");
    EXPECT_EQ(value_of(rows, "ATTRACT"), "Y");
    EXPECT_EQ(value_of(rows, "MOVE"), "D-PAD");
    rows = pause_panel_rows(DEVICE_TOUCH);
    EXPECT_EQ(value_of(rows, "BOMB"), "BOMB BUTTON");
}

}  // namespace

namespace {

// No device is passed here, so the steps build on each other: mode 1 and a connected pad turn the
// bound Q into Y, and touch then wins with that pad still connected.
TEST_F(ControlNames, GaugesTagTheKeyOrThePadsButtonAndNothingUnderFingers) {
    bind_key(key_bindings, BIND_ATTRACT, KEY_Q);
    EXPECT_STREQ(gauge_key_label(BIND_ATTRACT), "Q");
    joystick_mode = 1;
    platform.gamepad_connected = true;
    EXPECT_STREQ(gauge_key_label(BIND_ATTRACT), "Y");
    touch_controls_on = true;
    EXPECT_STREQ(gauge_key_label(BIND_ATTRACT), "") << "the touch buttons show the actions themselves";
}

}  // namespace
