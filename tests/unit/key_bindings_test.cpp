/*
 * Checks which keys the player may assign, how a clash is settled and that each choice survives a
 * recording. bind_key either changes the bindings and returns true or refuses and leaves them
 * alone. The last test ties the list of bindable keys to their names and to the replay format, so
 * a key added to one must be known to the others.
 */
#include <gtest/gtest.h>

#include "player/key_bindings.h"
#include "shell/replay.h"

namespace {

TEST(KeyBindings, OnlyLettersDigitsSpaceAndEnterCanBeTaken) {
    struct Case {
        const char *name;
        int key;
        bool bindable;
    };
    const Case cases[] = {
        {"Q", KEY_Q, true},          {"7", KEY_SEVEN, true},     {"SPACE", KEY_SPACE, true},
        {"ESCAPE", KEY_ESCAPE, false}, {"F1", KEY_F1, false},      {"F10", KEY_F10, false},
        {"F12", KEY_F12, false},     {"UP", KEY_UP, false},      {"W", KEY_W, false},
        {"D", KEY_D, false},         {"TAB", KEY_TAB, false},    {"ENTER", KEY_ENTER, true},
        {"J", KEY_J, false},         {"O", KEY_O, false},        {"LEFT_SHIFT", KEY_LEFT_SHIFT, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(key_can_be_bound(c.key), c.bindable) << c.name;
        // Fresh defaults for each case, so that a key taken by an earlier one cannot cause a swap
        // here. A refused key leaves V in place.
        KeyBindings keys = default_key_bindings();
        EXPECT_EQ(bind_key(keys, BIND_MEOW, c.key), c.bindable) << c.name;
        EXPECT_EQ(keys.key[BIND_MEOW], c.bindable ? c.key : KEY_V) << c.name;
    }
}

TEST(KeyBindings, TakingAnotherControlsKeySwapsThem) {
    KeyBindings keys = default_key_bindings();
    ASSERT_TRUE(bind_key(keys, BIND_ATTRACT, KEY_X));
    EXPECT_EQ(keys.key[BIND_ATTRACT], KEY_X);
    // X belonged to the repel control, which gets Z, the key the attract control gave up, so no
    // key serves two controls.
    EXPECT_EQ(keys.key[BIND_REPEL], KEY_Z);
    EXPECT_TRUE(bindings_valid(keys));
    // BIND_COUNT is one past the last control and -1 is before the first; both are refused.
    EXPECT_FALSE(bind_key(keys, BIND_COUNT, KEY_Q));
    EXPECT_FALSE(bind_key(keys, -1, KEY_Q));
}

TEST(KeyBindings, EveryBindableKeyHasANameAndAReplayInput) {
    // The list ends at the first 0, so the loop covers new keys without being changed.
    for (int i = 0; bindable_key_at(i) != 0; ++i) {
        const int key = bindable_key_at(i);
        const char *name = bound_key_name(key);
        ASSERT_NE(name, nullptr) << key;
        EXPECT_EQ(bound_key_from_name(name), key) << name;
        // A replay must hold every key a control can have, in its frames and
        // in its line of keys.
        EXPECT_TRUE(replay_records_key(key)) << name;
        Replay replay;
        ASSERT_TRUE(bind_key(replay.keys, BIND_MEOW, key)) << name;
        Replay back;
        std::string error;
        ASSERT_TRUE(parse_replay(format_replay(replay), &back, &error)) << name << ": " << error;
        EXPECT_EQ(back.keys.key[BIND_MEOW], key) << name;
    }
}

}  // namespace
