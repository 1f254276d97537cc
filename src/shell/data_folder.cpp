/*
 * Builds an ordered list of places the data may be, takes the first that passes a directory test
 * and remembers it for the rest of the run. find_data_folder gathers the environment value and the
 * executable's folder, choose_data_folder tests them and stores the winner in chosen_folder, and
 * data_path puts that in front of each file name. The search therefore has to succeed before paths
 * from data_path point into the data.
 */
#include "shell/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "raylib.h"

namespace {

constexpr const char *DATA_ENV = "VORNASH_DATA";
constexpr const char *DATA_SUBFOLDERS[] = {"gfx", "shaders", "sfx"};

// data_path appends file names to this directly, so a chosen candidate must already end in '/'.
std::string chosen_folder;

std::string with_slash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// "/opt/game/bin/../share/vornash/" reads as "/opt/game/share/vornash/".
std::string tidy(const std::string &folder) {
    // The clean-up works on the text alone: the folder need not exist and symbolic links are not
    // followed.
    return with_slash(std::filesystem::path(folder).lexically_normal().generic_string());
}

}  // namespace

std::vector<std::string> data_folder_candidates(const char *env_value, const std::string &app_dir) {
    std::vector<std::string> folders;
    // A set variable only goes first; when its folder holds no data, the search goes on to the
    // executable's folders.
    if (env_value != nullptr && env_value[0] != '\0') folders.push_back(with_slash(env_value));
    if (!app_dir.empty()) {
        folders.push_back(with_slash(app_dir));
        folders.push_back(tidy(with_slash(app_dir) + "../share/vornash/"));
    }
    return folders;
}

bool holds_game_data(const std::string &folder) {
    // Passing an error code keeps is_directory from throwing, so a missing or unreadable folder
    // simply fails the test.
    std::error_code error;
    for (const char *sub : DATA_SUBFOLDERS) {
        if (std::filesystem::is_directory(folder + sub, error)) return true;
    }
    return false;
}

bool choose_data_folder(const std::vector<std::string> &candidates, std::string *message) {
    for (const std::string &folder : candidates) {
        if (holds_game_data(folder)) {
            chosen_folder = folder;
            return true;
        }
    }
    std::string looked;
    for (const std::string &folder : candidates) looked += (looked.empty() ? "" : ", ") + folder;
    *message = "vornash: no game data (gfx/, shaders/, sfx/) found in " + (looked.empty() ? "no folder" : looked) +
               "; set " + DATA_ENV + " to the folder that holds them";
    return false;
}

bool find_data_folder() {
#if defined(__EMSCRIPTEN__)
    // A page's files are packed at the root of its own file system.
    const std::vector<std::string> candidates = {"/"};
#else
    const std::vector<std::string> candidates = data_folder_candidates(std::getenv(DATA_ENV), GetApplicationDirectory());
#endif
    std::string message;
    if (choose_data_folder(candidates, &message)) return true;
    std::fprintf(stderr, "%s\n", message.c_str());
    return false;
}

std::string data_path(const char *file) { return chosen_folder + file; }
