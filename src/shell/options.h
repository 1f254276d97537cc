// The game's command line: a plain table of options, each with its help line
// and what it sets in LaunchOptions.
#pragma once

#include <string>

// How the window starts; DEFAULT leaves it to the game (a window).
enum class WindowStart { DEFAULT, WINDOWED, FULLSCREEN };

struct LaunchOptions {
    WindowStart window = WindowStart::DEFAULT;
    bool show_help = false;
    bool show_version = false;
    std::string stage_file;         // --stage: a custom stage's map to play
    std::string check_stage_file;   // --check-stage: a map to check, then exit
    bool list_stages = false;       // --list-stages: print the stage list, then exit
    std::string share_link_file;    // --share-link: a map to print as a link, then exit
    std::string share_link_base;    // --base: the page's address for that link
    int volume = -1;                // --mute or --volume: this run's volume, 0 to 10; -1 the saved one
};

struct CommandOption {
    const char *name;       // "--fullscreen"
    const char *argument;   // the value's name in the help ("FILE"), nullptr when it takes none
    const char *help;
    // False when the value cannot be used.
    bool (*apply)(LaunchOptions &options, const std::string &value);
};

// Reads argv[1..]; an option that takes a value accepts "--name VALUE" and
// "--name=VALUE". On an unknown option or a missing or unusable value returns
// false with the reason in `error`.
bool parse_command_line(int argc, const char *const *argv, LaunchOptions *options, std::string *error);
// The options and the controls, as printed by --help.
std::string help_text();
std::string version_text();
// Parses the command line and answers --help, --version and mistakes on the
// terminal: returns the exit status when the game must not start (0 after
// help or version, 2 after a mistake), or -1 to start the game.
int read_command_line(int argc, const char *const *argv, LaunchOptions *options);
