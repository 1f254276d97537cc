// Where the game keeps what it saves (the settings and the player's
// progress), and the reading and writing of those small text files: read
// with a size limit, written whole to a temporary file of the writer's own
// that then replaces the old one, so neither a crash nor a second running
// game ever leaves half a file.
#pragma once

#include <string>
#include <vector>

enum SavedFileKind {
    SAVED_SETTINGS,   // settings.ini, with the configuration
    SAVED_PROGRESS,   // progress.ini, with the data
};

// Reads an environment variable: nullptr when it is not set.
using EnvironmentLookup = const char *(*)(const char *name);

// The folder of a kind of file, from the environment: on Windows
// %APPDATA%\vornash for both; elsewhere $XDG_CONFIG_HOME/vornash (settings) or
// $XDG_DATA_HOME/vornash (progress), falling back to ~/.config and
// ~/.local/share when the variable is unset or not an absolute path. Empty
// when no folder can be worked out.
std::string saved_files_folder(SavedFileKind kind, EnvironmentLookup lookup);

// Sends every saved file to one folder instead (the replay runner's, a
// test's), or with an empty folder keeps them from being read or written at
// all. Without a call the environment decides.
void use_saved_files_folder(const std::string &folder);
// The full path of a kind's file now; empty when saving is switched off.
std::string saved_file_path(SavedFileKind kind);

// The folder of the player's own stages, "stages" beside progress.ini;
// empty when saving is switched off.
std::string player_stages_folder();

// A file added to the saved-files folders other than through
// write_saved_file (a stage kept in the player's stages): the browser then
// stores the folders again. The flag is taken (cleared) by the look.
void note_saved_folder_change();
bool take_saved_folder_change();

constexpr size_t SAVED_FILE_LIMIT = 64 * 1024;

enum class ReadStatus { OK, MISSING, UNREADABLE, TOO_LARGE };

struct FileText {
    ReadStatus status;
    std::string text;   // only with OK
};

FileText read_saved_file(const std::string &path, size_t limit = SAVED_FILE_LIMIT);
// Writes text to path through a temporary file beside it, named after this
// process, and a rename, making the folder first. A symbolic link at path is
// written through: its target is replaced and the link stays. False, with
// the reason in `error`, when it could not.
bool write_saved_file(const std::string &path, const std::string &text, std::string *error);

// The line that tells the player that nothing of a kind can be saved
// because the environment names no folder for it; empty when both kinds
// have one.
std::string no_folder_line(EnvironmentLookup lookup);

// A kind's file read for parsing: its text, or "" with a problem noted when
// it exists but cannot be read or is too large. A missing file is no problem.
// Without a folder from the environment, the first call of a run prints
// the no-folder line.
struct LoadedText {
    std::string path;
    std::string text;
    std::vector<std::string> problems;
};
LoadedText load_saved_text(SavedFileKind kind);
// Prints the one warning line about a file's problems, if it had any.
void report_problems(const LoadedText &loaded);
