/*
 * Holds the current key of each control and the one table of keys that may be bound. Validity
 * checks, names for saving and display, and the lookup back from a name all go through that table,
 * so a key added there is accepted everywhere at once. Key code 0 stands for no key.
 */
#include "player/key_bindings.h"

#include <cstring>

KeyBindings key_bindings = default_key_bindings();

namespace {

struct KeyName {
    int key;
    const char *name;
};

// WASD, J, K, N and O already do something of their own and stay off the list.
constexpr KeyName BINDABLE_KEYS[] = {
    {KEY_B, "B"},         {KEY_C, "C"},         {KEY_E, "E"},         {KEY_F, "F"},      {KEY_G, "G"},
    {KEY_H, "H"},         {KEY_I, "I"},         {KEY_L, "L"},         {KEY_M, "M"},      {KEY_P, "P"},
    {KEY_Q, "Q"},         {KEY_R, "R"},         {KEY_T, "T"},         {KEY_U, "U"},      {KEY_V, "V"},
    {KEY_X, "X"},         {KEY_Y, "Y"},         {KEY_Z, "Z"},         {KEY_ZERO, "0"},   {KEY_ONE, "1"},
    {KEY_TWO, "2"},       {KEY_THREE, "3"},     {KEY_FOUR, "4"},      {KEY_FIVE, "5"},   {KEY_SIX, "6"},
    {KEY_SEVEN, "7"},     {KEY_EIGHT, "8"},     {KEY_NINE, "9"},      {KEY_SPACE, "SPACE"}, {KEY_ENTER, "ENTER"},
};

constexpr const char *CONTROL_NAMES[BIND_COUNT] = {"attract", "repel", "bomb", "meow", "pause"};

}  // namespace

void reset_key_bindings() { key_bindings = default_key_bindings(); }

KeyBindings default_key_bindings() { return KeyBindings{{KEY_Z, KEY_X, KEY_C, KEY_V, KEY_P}}; }

bool key_can_be_bound(int key) { return bound_key_name(key) != nullptr; }

// Swaps rather than overwrites, which keeps the keys distinct. From the defaults, giving attract X
// hands repel the old Z. Binding a control to the key it already has changes nothing.
bool bind_key(KeyBindings &bindings, int control, int key) {
    if (static_cast<uint32_t>(control) >= BIND_COUNT || !key_can_be_bound(key)) return false;
    for (int &other : bindings.key) {
        if (other == key) other = bindings.key[control];
    }
    bindings.key[control] = key;
    return true;
}

bool bindings_valid(const KeyBindings &bindings) {
    for (int i = 0; i < BIND_COUNT; ++i) {
        if (!key_can_be_bound(bindings.key[i])) return false;
        // Comparing with the earlier controls is enough to meet each pair once.
        for (int j = 0; j < i; ++j) {
            if (bindings.key[j] == bindings.key[i]) return false;
        }
    }
    return true;
}

// The returned text is a literal from the table, so it stays valid and must not be freed.
const char *bound_key_name(int key) {
    for (const KeyName &k : BINDABLE_KEYS) {
        if (k.key == key) return k.name;
    }
    return nullptr;
}

// The match is exact and case-sensitive: "SPACE" is found, "space" gives 0. The name must not be
// null.
int bound_key_from_name(const char *name) {
    for (const KeyName &k : BINDABLE_KEYS) {
        if (std::strcmp(k.name, name) == 0) return k.key;
    }
    return 0;
}

int bindable_key_at(int index) {
    constexpr int count = sizeof BINDABLE_KEYS / sizeof BINDABLE_KEYS[0];
    return index >= 0 && index < count ? BINDABLE_KEYS[index].key : 0;
}

const char *gamepad_button_label(int button) {
    switch (button) {
        case GAMEPAD_BUTTON_RIGHT_FACE_UP: return "Y";
        case GAMEPAD_BUTTON_RIGHT_FACE_LEFT: return "X";
        case GAMEPAD_BUTTON_RIGHT_FACE_DOWN: return "A";
        case GAMEPAD_BUTTON_RIGHT_FACE_RIGHT: return "B";
        default: return "?";
    }
}

// An out-of-range control, negative ones included, gets an empty string.
const char *control_name(int control) {
    return static_cast<uint32_t>(control) < BIND_COUNT ? CONTROL_NAMES[control] : "";
}
