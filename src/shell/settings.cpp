/*
 * Keeps the player's settings in two layers, the saved values and this run's overrides, and merges
 * them whenever the settings in force are needed. Text from the settings file goes through
 * parse_settings into saved_settings, and a change goes back out through format_settings. Loading
 * only fills the saved layer: apply_settings has to run afterwards before keys, volume or window
 * follow it. change_settings saves and applies in one go.
 */
#include "shell/settings.h"

#include <cstdio>

#include "raylib.h"
#include "shell/ini_text.h"
#include "shell/saved_files.h"
#include "shell/seam.h"
#include "shell/window.h"

Settings saved_settings = default_settings();
SettingsOverride settings_override;

void reset_settings() {
    saved_settings = default_settings();
    settings_override = SettingsOverride{};
}

namespace {

// A control's key is saved as key_<control>: key_attract, key_pause.
std::string key_entry_name(int control) { return std::string("key_") + control_name(control); }

std::string upper(std::string s) {
    for (char &c : s) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
}

// The index of the control a key_<control> entry names, or -1, which parse_settings takes to mean
// an unknown setting.
int key_entry(const std::string &key) {
    for (int i = 0; i < BIND_COUNT; ++i) {
        if (key == key_entry_name(i)) return i;
    }
    return -1;
}

const char *on_off(bool on) { return on ? "on" : "off"; }

void set_vsync(bool on) {
    if (on == IsWindowState(FLAG_VSYNC_HINT)) return;
    if (on) {
        SetWindowState(FLAG_VSYNC_HINT);
    } else {
        ClearWindowState(FLAG_VSYNC_HINT);
    }
}

}  // namespace

Settings default_settings() { return Settings{VOLUME_STEPS, false, true, default_key_bindings()}; }

Settings parse_settings(const std::string &text, std::vector<std::string> *problems) {
    const IniText ini = parse_ini(text);
    problems->insert(problems->end(), ini.problems.begin(), ini.problems.end());
    Settings s = default_settings();
    // Keys are gathered in a copy and judged together after the last line, because a swap passes
    // through a moment when two controls share a key. If the finished set is not valid, all the
    // default keys stay, not just the clashing ones.
    KeyBindings keys = s.keys;
    for (const IniEntry &entry : ini.entries) {
        const std::string where = "line " + std::to_string(entry.line) + ": ";
        const std::string bad_value = where + "bad value \"" + entry.value + "\" for " + entry.key;
        long long number = 0;
        bool ok = true;
        if (entry.key == "volume") {
            ok = parse_whole_number(entry.value, 0, VOLUME_STEPS, &number);
            if (ok) s.volume = static_cast<int>(number);
        } else if (entry.key == "fullscreen") {
            ok = parse_switch(entry.value, &s.fullscreen);
        } else if (entry.key == "vsync") {
            ok = parse_switch(entry.value, &s.vsync);
        } else if (const int control = key_entry(entry.key); control >= 0) {
            const int key = bound_key_from_name(upper(entry.value).c_str());
            ok = key != 0;
            if (ok) keys.key[control] = key;
        } else {
            problems->push_back(where + "unknown setting \"" + entry.key + "\"");
            continue;
        }
        if (!ok) problems->push_back(bad_value);
    }
    if (bindings_valid(keys)) {
        s.keys = keys;
    } else {
        problems->push_back("two controls share a key");
    }
    return s;
}

std::string format_settings(const Settings &s) {
    std::string text = "# VORNASH settings, written by the game whenever a setting is changed on its options screen.\n";
    text += "# volume: 0 to " + std::to_string(VOLUME_STEPS) + "; fullscreen, vsync: on or off;\n";
    text += "# keys: a letter, a digit, SPACE or ENTER (not W, A, S, D, J, K, N or O).\n";
    text += "volume = " + std::to_string(s.volume) + "\n";
    text += std::string("fullscreen = ") + on_off(s.fullscreen) + "\n";
    text += std::string("vsync = ") + on_off(s.vsync) + "\n";
    for (int i = 0; i < BIND_COUNT; ++i) {
        const char *name = bound_key_name(s.keys.key[i]);
        text += key_entry_name(i) + " = " + (name ? name : "") + "\n";
    }
    return text;
}

// A negative override means none. With a saved volume of 7 and an override of 3 this gives 3; once
// the override is back at -1 it gives 7.
Settings settings_in_effect() {
    Settings s = saved_settings;
    if (settings_override.volume >= 0) s.volume = settings_override.volume;
    if (settings_override.fullscreen >= 0) s.fullscreen = settings_override.fullscreen == 1;
    return s;
}

void load_settings() {
    LoadedText loaded = load_saved_text(SAVED_SETTINGS);
    // Parsing adds its problems to those from loading, so the report below covers both.
    saved_settings = parse_settings(loaded.text, &loaded.problems);
    report_problems(loaded);
}

// A field counts as changed when it differs from the value in force, not from the saved one. With
// 7 saved and 3 from the command line, a change of vsync alone arrives with volume 3, so the
// override stays and the file keeps 7. Moving the volume to 4 drops the override and saves 4.
void change_settings(const Settings &changed) {
    const Settings before = settings_in_effect();
    if (changed.volume != before.volume) settings_override.volume = -1;
    if (changed.fullscreen != before.fullscreen) settings_override.fullscreen = -1;
    // Only what the player changed goes to the file; a command-line choice
    // left alone stays out of it.
    Settings next = saved_settings;
    if (changed.volume != before.volume) next.volume = changed.volume;
    if (changed.fullscreen != before.fullscreen) next.fullscreen = changed.fullscreen;
    next.vsync = changed.vsync;
    next.keys = changed.keys;
    saved_settings = next;
    const std::string path = saved_file_path(SAVED_SETTINGS);
    std::string error;
    // With no path, or when writing fails, the change still holds for this run; only the file
    // misses it.
    if (!path.empty() && !write_saved_file(path, format_settings(saved_settings), &error)) {
        std::printf("Settings not saved: %s\n", error.c_str());
        std::fflush(stdout);
    }
    apply_settings();
}

// Starts from the settings in force, so it flips what the player sees even when that came from the
// command line.
void toggle_fullscreen_setting() {
    Settings s = settings_in_effect();
    s.fullscreen = !s.fullscreen;
    change_settings(s);
}

void apply_settings() {
    const Settings s = settings_in_effect();
    key_bindings = s.keys;
    // The cast comes before the division: 7 of 10 steps gives 0.7, where whole numbers would give
    // 0.
    seam.set_master_volume(static_cast<float>(s.volume) / VOLUME_STEPS);
    // Keys and volume need no window, so they are set even before there is one; the two settings
    // below act on the window itself.
    if (!IsWindowReady()) return;
    set_vsync(s.vsync);
    set_fullscreen(s.fullscreen);
}
