/*
 * Works out where saved files live and moves their text in and out whole. saved_file_path picks
 * the folder, either the one set by use_saved_files_folder or one from the environment, and an
 * empty path means "do not save" to the callers. Loading goes through read_saved_file, whose
 * status load_saved_text turns into problems for report_problems to print. Writing goes through a
 * temporary file, so the old file stays in place until the new text is complete.
 */
#include "shell/saved_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "shell/ini_text.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *GAME_FOLDER = "vornash";

// Kept apart from the folder itself, because an empty chosen folder is a real choice: it turns
// saving off.
bool folder_chosen = false;
std::string chosen_folder;

bool set(const char *value) { return value != nullptr && value[0] != '\0'; }

// Joins a folder and a name with the platform's separator, leaving the bytes
// as they are. On Windows a std::filesystem::path reads a narrow string in
// the ANSI code page but gives it back as UTF-8, so a user name beyond ASCII
// would come out changed, and fopen, which takes the ANSI code page, would
// miss the folder.
std::string joined(std::string folder, const std::string &name) {
    const char separator = static_cast<char>(fs::path::preferred_separator);
    // Adds a separator only where one is missing: "/home/cat" and "vornash" give
    // "/home/cat/vornash", and "/home/cat/" gives the same. An empty folder leaves the bare name.
    if (!folder.empty() && folder.back() != '/' && folder.back() != separator) folder += separator;
    return folder + name;
}

#ifndef _WIN32
// The XDG variable if it names an absolute path, else HOME plus the default.
std::string xdg_folder(const char *variable, const char *home_default, EnvironmentLookup lookup) {
    const char *value = lookup(variable);
    // A relative path is passed over like an unset variable, and HOME is tried next.
    if (set(value) && fs::path(value).is_absolute()) return joined(value, GAME_FOLDER);
    const char *home = lookup("HOME");
    if (!set(home)) return "";
    // With HOME at /home/cat and ".config" this gives /home/cat/.config/vornash.
    return joined(joined(home, home_default), GAME_FOLDER);
}
#endif

const char *file_name(SavedFileKind kind) { return kind == SAVED_SETTINGS ? "settings.ini" : "progress.ini"; }

const char *process_environment(const char *name) { return std::getenv(name); }

}  // namespace

std::string saved_files_folder(SavedFileKind kind, EnvironmentLookup lookup) {
#ifdef _WIN32
    (void)kind;
    const char *appdata = lookup("APPDATA");
    return set(appdata) ? joined(appdata, GAME_FOLDER) : "";
#else
    if (kind == SAVED_SETTINGS) return xdg_folder("XDG_CONFIG_HOME", ".config", lookup);
    return xdg_folder("XDG_DATA_HOME", ".local/share", lookup);
#endif
}

void use_saved_files_folder(const std::string &folder) {
    folder_chosen = true;
    chosen_folder = folder;
}

std::string saved_file_path(SavedFileKind kind) {
    const std::string folder = folder_chosen ? chosen_folder : saved_files_folder(kind, process_environment);
    if (folder.empty()) return "";
    return joined(folder, file_name(kind));
}

FileText read_saved_file(const std::string &path, size_t limit) {
    std::error_code error;
    // A failed check is not the same as a missing file: missing is normal on a first run, while an
    // error is reported to the player.
    if (!fs::exists(path, error)) return {error ? ReadStatus::UNREADABLE : ReadStatus::MISSING, ""};
    // Keeps folders, pipes and devices from being opened; opening a pipe could block the game.
    if (!fs::is_regular_file(path, error)) return {ReadStatus::UNREADABLE, ""};
    FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {ReadStatus::UNREADABLE, ""};
    std::string text;
    char buffer[4096];
    size_t got = 0;
    // One byte past the limit is enough to know the file is too large.
    while (text.size() <= limit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // Has to be asked before fclose, after which the stream may no longer be used.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return {ReadStatus::UNREADABLE, ""};
    // With the limit of 65536, sixteen full buffers reach it exactly and the loop still reads once
    // more. A file of that size is accepted, and one byte more is too large.
    if (text.size() > limit) return {ReadStatus::TOO_LARGE, ""};
    return {ReadStatus::OK, text};
}

bool write_saved_file(const std::string &path, const std::string &text, std::string *error) {
    std::error_code code;
    const fs::path target(path);
    // A bare file name has no folder to make, and a folder that already exists is no error.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), code);
    if (code) {
        *error = "cannot make the folder " + target.parent_path().string() + ": " + code.message();
        return false;
    }
    const std::string temporary = path + ".tmp";
    FILE *file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        *error = "cannot write " + temporary;
        return false;
    }
    // fwrite may only fill a buffer, so a full disk can first show up in the flush or the close;
    // all three results count.
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // Kept outside the condition above so that the file is closed even after a failed write.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        // Only the unfinished temporary file goes; the file saved before has not been touched.
        fs::remove(temporary, code);
        *error = "cannot write " + temporary;
        return false;
    }
    // Comes after the close, as Windows does not normally let an open file be renamed.
    fs::rename(temporary, target, code);
    if (code) {
        fs::remove(temporary, code);
        *error = "cannot replace " + path;
        return false;
    }
    return true;
}

LoadedText load_saved_text(SavedFileKind kind) {
    LoadedText loaded{saved_file_path(kind), "", {}};
    // With saving off there is nothing to read and nothing to warn about.
    if (loaded.path.empty()) return loaded;
    FileText file = read_saved_file(loaded.path);
    switch (file.status) {
        case ReadStatus::OK: loaded.text = std::move(file.text); break;
        case ReadStatus::MISSING: break;
        case ReadStatus::UNREADABLE: loaded.problems.push_back("cannot be read"); break;
        case ReadStatus::TOO_LARGE:
            loaded.problems.push_back("larger than " + std::to_string(SAVED_FILE_LIMIT / 1024) + " KiB");
            break;
    }
    return loaded;
}

void report_problems(const LoadedText &loaded) {
    if (loaded.problems.empty()) return;
    std::printf("%s\n", ini_warning(loaded.path, loaded.problems).c_str());
    // Standard output may be buffered when it is not a terminal; the flush makes the warning
    // appear now.
    std::fflush(stdout);
}
