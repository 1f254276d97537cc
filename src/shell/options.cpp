/*
 * Turns the command line into LaunchOptions and writes the help from the same table, so an option
 * added there is both parsed and listed. Parsing finds each argument's table entry, settles its
 * value and hands it to the entry's function, which stores it or refuses it. The outer call parses
 * everything first and only then answers help, version or a mistake, and its return value tells
 * the caller whether to exit.
 */
#include "shell/options.h"

#include <cstdio>
#include <cstring>

#include "shell/settings.h"

#ifndef VORNASH_VERSION
// Used only when the build does not define a version.
#define VORNASH_VERSION "0.0.0"
#endif

namespace {

bool set_volume(LaunchOptions &o, const std::string &value) {
    // At most two digits get through, so std::stoi can neither throw nor overflow, and a sign or a
    // space is refused. "07" gives 7; "11" passes here but is refused below as over the top
    // volume.
    if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const int volume = std::stoi(value);
    if (volume > VOLUME_STEPS) return false;
    o.volume = volume;
    return true;
}

// The help lists the options in this order. The lambdas capture nothing, which lets them convert
// to the plain function pointer in CommandOption.
const CommandOption options_table[] = {
    {"--help", nullptr, "show this help and the controls, then exit",
     [](LaunchOptions &o, const std::string &) { o.show_help = true; return true; }},
    {"--version", nullptr, "show the game's name and version, then exit",
     [](LaunchOptions &o, const std::string &) { o.show_version = true; return true; }},
    {"--fullscreen", nullptr, "start in full screen",
     [](LaunchOptions &o, const std::string &) { o.window = WindowStart::FULLSCREEN; return true; }},
    {"--windowed", nullptr, "start in a window",
     [](LaunchOptions &o, const std::string &) { o.window = WindowStart::WINDOWED; return true; }},
    {"--mute", nullptr, "no sound for this run", [](LaunchOptions &o, const std::string &) {
         // Shares its field with --volume, so the later of the two wins: "--mute --volume 5" plays
         // at 5.
         o.volume = 0;
         return true;
     }},
    {"--volume", "N", "sound volume 0 to 10 for this run", set_volume},
    {"--stage", "MAP.png", "play the custom stage drawn in MAP.png (its stage file beside it)",
     [](LaunchOptions &o, const std::string &value) { o.stage_file = value; return true; }},
    {"--check-stage", "MAP.png", "check a custom stage and list its problems, then exit",
     [](LaunchOptions &o, const std::string &value) { o.check_stage_file = value; return true; }},
    {"--share-link", "MAP.png", "check a custom stage and print it packed into a link, then exit",
     [](LaunchOptions &o, const std::string &value) { o.share_link_file = value; return true; }},
    {"--base", "URL", "with --share-link: the page's address the link starts with",
     [](LaunchOptions &o, const std::string &value) { o.share_link_base = value; return !value.empty(); }},
    {"--list-stages", nullptr, "list the stages of the stage list with their best times, then exit",
     [](LaunchOptions &o, const std::string &) { o.list_stages = true; return true; }},
};

struct ControlLine {
    const char *keys;
    const char *does;
};

const ControlLine controls[] = {
    {"Arrows or WASD", "move the cat; Up and Down choose in the menu"},
    {"Z", "drop an attractor; confirm in the menu"},
    {"X", "drop a repulser"},
    {"C", "drop a bomb"},
    {"V", "meow"},
    {"P / gamepad Start", "pause and resume; the game also pauses when its window loses the focus"},
    {"Tab / LB, RB (held)", "fast-forward: the stage runs three times as fast"},
    {"O / gamepad Select", "the options: volume, full screen, vsync, keys"},
    {"L / gamepad Y", "on the title: the stage list, more stages to play"},
    {"Enter, Space", "confirm in the menu, as Z does"},
    {"Left Alt / Left Ctrl", "zoom in / out"},
    {"Left Shift", "zoom back"},
    {"J / K", "steer with the gamepad / the keyboard"},
    {"Gamepad d-pad", "move the cat"},
    {"Gamepad face buttons", "top attractor, left repulser, bottom bomb, right meow"},
    {"N", "show the walkers' paths"},
    {"F1", "frame rate and debug labels"},
    {"F10", "vertical sync on or off"},
    {"F11 or Alt+Enter", "full screen on or off"},
    {"Escape", "quit"},
};

// Only the full name matches, with no shortened forms; nullptr when there is none.
const CommandOption *find_option(const std::string &name) {
    for (const CommandOption &option : options_table) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

}  // namespace

// Stops at the first mistake. Options before it have already been applied, so the caller should
// not use them after false.
bool parse_command_line(int argc, const char *const *argv, LaunchOptions *options, std::string *error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t equals = arg.find('=');
        // Without an '=', equals is npos and substr takes the whole argument as the name.
        const std::string name = arg.substr(0, equals);
        // Anything not starting with "--", such as a bare file name, is reported as an unknown
        // option.
        const CommandOption *option = arg.rfind("--", 0) == 0 ? find_option(name) : nullptr;
        if (option == nullptr) {
            *error = "unknown option '" + arg + "'";
            return false;
        }
        std::string value;
        if (option->argument == nullptr) {
            // Tests for the '=' itself, so even "--mute=" with nothing after it is refused.
            if (equals != std::string::npos) {
                *error = "option '" + name + "' takes no value";
                return false;
            }
        } else if (equals != std::string::npos) {
            // Splits at the first '=' only, so a value may hold more of them: "--base=x?a=b" gives
            // "x?a=b".
            value = arg.substr(equals + 1);
        } else if (i + 1 < argc) {
            // Takes the next argument whatever it looks like and steps past it, so the loop does
            // not read it as an option.
            value = argv[++i];
        }
        // Catches both "--volume" as the last argument and "--volume=", since each leaves the
        // value empty.
        if (option->argument != nullptr && value.empty()) {
            *error = "option '" + name + "' needs a " + option->argument;
            return false;
        }
        if (!option->apply(*options, value)) {
            *error = "option '" + name + "' cannot use '" + value + "'";
            return false;
        }
    }
    // Checked after the loop so that --base may come before or after --share-link.
    if (!options->share_link_base.empty() && options->share_link_file.empty()) {
        *error = "option '--base' goes with '--share-link'";
        return false;
    }
    return true;
}

std::string help_text() {
    std::string text = "Usage: vornash [OPTION]...\n"
                       "A cat herds a town's crowd to a hungry pumpkin.\n\nOptions:\n";
    char line[160];
    for (const CommandOption &option : options_table) {
        std::string name = option.name;
        if (option.argument != nullptr) name += std::string(" ") + option.argument;
        // Names are padded to 22 characters to line up the help column. snprintf cuts a line at
        // 159 characters, newline included, so table texts must stay shorter.
        std::snprintf(line, sizeof line, "  %-22s %s\n", name.c_str(), option.help);
        text += line;
    }
    text += "\nControls:\n";
    for (const ControlLine &control : controls) {
        std::snprintf(line, sizeof line, "  %-22s %s\n", control.keys, control.does);
        text += line;
    }
#ifdef _WIN32
    text += "\nThe game reads its data (the gfx, shaders and sfx folders) from the folder\n"
            "VORNASH_DATA names, else from the folder vornash.exe is in. It keeps settings\n"
            "and best times in %APPDATA%\\vornash\\. \"How to play.txt\" beside vornash.exe\n"
            "tells the rest.\n";
#else
    text += "\nThe game's data is read from the folder VORNASH_DATA names, from beside the\n"
            "executable, or from the installed data folder next to the executable's:\n"
            "../share/games/vornash from games/ (/usr/share/games/vornash for the package's\n"
            "/usr/games/vornash), ../share/vornash from any other folder. Settings are kept\n"
            "in $XDG_CONFIG_HOME/vornash (~/.config/vornash), best times in\n"
            "$XDG_DATA_HOME/vornash (~/.local/share/vornash).\n";
#endif
    return text;
}

std::string version_text() { return std::string("VORNASH ") + VORNASH_VERSION + "\n"; }

// The whole line is parsed before anything is answered, so a mistake after --help still gives 2.
// With both --help and --version, only the help is printed.
int read_command_line(int argc, const char *const *argv, LaunchOptions *options) {
    std::string error;
    if (!parse_command_line(argc, argv, options, &error)) {
        std::fprintf(stderr, "vornash: %s\nTry 'vornash --help' for the options.\n", error.c_str());
        return 2;
    }
    if (options->show_help) {
        std::fputs(help_text().c_str(), stdout);
        return 0;
    }
    if (options->show_version) {
        std::fputs(version_text().c_str(), stdout);
        return 0;
    }
    return -1;
}
