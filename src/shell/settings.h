// The player's settings: sound volume, full screen, vsync and the action and
// pause keys, kept in settings.ini between runs. Options given on the command
// line win over the file for one run and are never saved.
#pragma once

#include <string>
#include <vector>

#include "player/key_bindings.h"

constexpr int VOLUME_STEPS = 10;

struct Settings {
    int volume;   // 0 (silent) to VOLUME_STEPS (full)
    bool fullscreen;
    bool vsync;
    KeyBindings keys;
};

Settings default_settings();
// The settings a file's text gives: what could be used, the default for the
// rest; every line or value that could not be used is added to `problems`.
Settings parse_settings(const std::string &text, std::vector<std::string> *problems);
std::string format_settings(const Settings &settings);

// Settings for this run only, from the command line.
struct SettingsOverride {
    int volume = -1;       // -1: the saved volume
    int fullscreen = -1;   // -1: the saved choice, 0 windowed, 1 full screen
};

// What the file said, with the player's changes since.
extern Settings saved_settings;
extern SettingsOverride settings_override;
// The defaults and no overrides, as before settings.ini is read.
void reset_settings();

// The settings in force: the saved ones with this run's overrides.
Settings settings_in_effect();
// Reads settings.ini into saved_settings; a file that could not be used in
// full is reported in one line and left as it is.
void load_settings();
// The player changed a setting: it replaces this run's override of it, is
// saved at once (settings.ini is written only here) and takes effect.
void change_settings(const Settings &changed);
// Puts the settings in force to work: keys, volume, vsync, full screen.
void apply_settings();
// Full screen on or off (F11, Alt+Enter), kept like a change on the options
// screen.
void toggle_fullscreen_setting();
