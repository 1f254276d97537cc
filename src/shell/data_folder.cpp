/*
 * Builds a list of folders to try, takes the first in which every wanted file exists and remembers
 * it in chosen_folder, which data_path then puts before each file name. Folder strings carry a
 * trailing '/' throughout, because paths here are joined by plain concatenation. A search that
 * fails leaves chosen_folder as it was and puts the folders tried into one message.
 */
#include "shell/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "raylib.h"
#include "shell/assets.h"
#include "shell/native_path.h"

namespace {

constexpr const char *DATA_ENV = "VORNASH_DATA";
constexpr const char *DATA_SUBFOLDERS[] = {"gfx", "shaders", "sfx"};

std::string chosen_folder;

// An empty string would become "/", the root, so callers rule out empty folders first.
std::string with_slash(std::string folder) {
    const bool ends_in_separator =
        !folder.empty() && (folder.back() == '/' || folder.back() == std::filesystem::path::preferred_separator);
    if (!ends_in_separator) folder += '/';
    return folder;
}

// "/opt/game/bin/../share/vornash/" reads as "/opt/game/share/vornash/".
std::string tidy(const std::string &folder) {
    // Works on the text alone: the folder need not exist and symbolic links are not followed. The
    // UTF-8 bytes are copied over unchanged.
    const std::u8string text = native_path(folder).lexically_normal().generic_u8string();
    return with_slash(std::string(text.begin(), text.end()));
}

// For a folder that looks like game data but is not whole, the files it
// lacks, as " (without gfx/map_1.png and 3 more)"; "" for any other folder.
std::string what_is_missing(const std::string &folder, const std::vector<std::string> &missing) {
    // Taking the error code keeps a folder that cannot be examined from throwing; it counts as
    // absent.
    std::error_code error;
    bool looks_like_data = false;
    for (const char *sub : DATA_SUBFOLDERS) looks_like_data |= std::filesystem::is_directory(native_path(folder + sub), error);
    if (!looks_like_data) return "";
    // Needs at least one missing file. With four missing, the first is named and "and 3 more"
    // follows.
    std::string text = " (without " + missing.front();
    if (missing.size() > 1) text += " and " + std::to_string(missing.size() - 1) + " more";
    return text + ")";
}

// Installed games keep their data in share/games/ next to games/ (as in
// /usr/games and /usr/share/games); other programs in share/ next to bin/.
const char *installed_data_beside(const std::string &app_dir) {
    // The trailing slash makes the last path component empty, so parent_path() drops it first:
    // "/usr/games/" becomes "/usr/games", whose filename is "games".
    const std::string folder = path_text(native_path(tidy(app_dir)).parent_path().filename());
    return folder == "games" ? "../share/games/vornash/" : "../share/vornash/";
}

}  // namespace

std::vector<std::string> data_folder_candidates(const char *env_value, const std::string &app_dir) {
    std::vector<std::string> folders;
    if (env_value != nullptr && env_value[0] != '\0') folders.push_back(with_slash(env_value));
    if (!app_dir.empty()) {
        folders.push_back(with_slash(app_dir));
        folders.push_back(tidy(with_slash(app_dir) + installed_data_beside(app_dir)));
    }
    return folders;
}

std::vector<std::string> missing_game_files(const std::string &folder, const std::vector<const char *> &files) {
    std::vector<std::string> missing;
    std::error_code error;
    for (const char *file : files) {
        // Only existence is tested; a file that cannot be examined counts as missing.
        if (!std::filesystem::exists(native_path(folder + file), error)) missing.push_back(file);
    }
    return missing;
}

bool choose_data_folder(const std::vector<std::string> &candidates, const std::vector<const char *> &files,
                        std::string *message) {
    std::string looked;
    for (const std::string &folder : candidates) {
        const std::vector<std::string> missing = missing_game_files(folder, files);
        // An empty list of files accepts the first candidate.
        if (missing.empty()) {
            chosen_folder = folder;
            return true;
        }
        looked += (looked.empty() ? "" : ", ") + folder + what_is_missing(folder, missing);
    }
    *message = "vornash: no game data (gfx/, shaders/, sfx/) found in " + (looked.empty() ? "no folder" : looked) +
               "; set " + DATA_ENV + " to the folder that holds them";
    return false;
}

bool find_data_folder(std::string *problem) {
#if defined(__EMSCRIPTEN__)
    // A page's files are packed at the root of its own file system.
    const std::vector<std::string> candidates = {"/"};
#else
    const std::vector<std::string> candidates = data_folder_candidates(std::getenv(DATA_ENV), GetApplicationDirectory());
#endif
    std::string message;
    if (choose_data_folder(candidates, needed_catalogue_files(), &message)) return true;
    std::fprintf(stderr, "%s\n", message.c_str());
    // The caller's string is written only on failure.
    if (problem != nullptr) *problem = message;
    return false;
}

std::string data_path(const char *file) { return chosen_folder + file; }

void forget_data_folder() { chosen_folder.clear(); }
