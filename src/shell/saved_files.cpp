#include "shell/saved_files.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

#include "shell/ini_text.h"
#include "shell/native_path.h"

namespace fs = std::filesystem;

namespace {

constexpr const char *GAME_FOLDER = "vornash";
// Links followed before a write gives up and replaces what it reached.
constexpr int SYMLINK_HOPS = 16;
// Names tried for a temporary file before the write gives up.
constexpr int TEMPORARY_TRIES = 100;

// Kept apart from the folder itself, because an empty chosen folder is a real choice: it turns
// saving off.
bool folder_chosen = false;
std::string chosen_folder;

bool set(const char *value) { return value != nullptr && value[0] != '\0'; }

// Joins a folder and a name with the platform's separator, leaving the bytes
// as they are.
std::string joined(std::string folder, const std::string &name) {
    const char separator = static_cast<char>(fs::path::preferred_separator);
    if (!folder.empty() && folder.back() != '/' && folder.back() != separator) folder += separator;
    return folder + name;
}

#ifndef _WIN32
// The XDG variable if it names an absolute path, else HOME plus the default.
std::string xdg_folder(const char *variable, const char *home_default, EnvironmentLookup lookup) {
    const char *value = lookup(variable);
    if (set(value) && native_path(value).is_absolute()) return joined(value, GAME_FOLDER);
    const char *home = lookup("HOME");
    if (!set(home)) return "";
    return joined(joined(home, home_default), GAME_FOLDER);
}
#endif

const char *file_name(SavedFileKind kind) { return kind == SAVED_SETTINGS ? "settings.ini" : "progress.ini"; }

const char *process_environment(const char *name) { return std::getenv(name); }

// The file a write lands in: a symbolic link is followed to its target, so
// that replacing the file keeps the link (a settings file kept with the
// player's other dotfiles, say). A link that points nowhere yet is written
// where it points. Windows has no such links in a player's folders: there
// the path is passed on as it is.
std::string written_path(const std::string &path) {
#ifdef _WIN32
    return path;
#else
    fs::path target(path);
    std::error_code code;
    for (int hops = 0; hops < SYMLINK_HOPS && fs::is_symlink(target, code); ++hops) {
        const fs::path link = fs::read_symlink(target, code);
        if (code) break;
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target.string();
#endif
}

// Opens a new temporary file in the same folder as `target`, named after it
// and this process, that no other writer can be using: two running games
// each write their own and the file in place is always one of them whole.
// The descriptor, with the name in `name`, or -1.
int open_temporary_beside(const std::string &target, std::string *name) {
    static unsigned counter = 0;
#ifdef _WIN32
    const int process = _getpid();
    constexpr int flags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
#else
    const int process = static_cast<int>(getpid());
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
#endif
    for (int tries = 0; tries < TEMPORARY_TRIES; ++tries) {
        *name = target + ".tmp" + std::to_string(process) + "-" + std::to_string(counter++);
        const int descriptor = open(name->c_str(), flags, 0666);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

// Writes the text and closes the file, with the bytes on the disk before
// the file can take the old one's place.
bool write_whole(int descriptor, const std::string &text) {
    size_t done = 0;
    bool written = true;
    while (written && done < text.size()) {
        const auto wrote = write(descriptor, text.data() + done, static_cast<unsigned>(text.size() - done));
        written = wrote > 0;
        if (written) done += static_cast<size_t>(wrote);
    }
#ifdef _WIN32
    written = written && _commit(descriptor) == 0;
#else
    written = written && fsync(descriptor) == 0;
#endif
    return close(descriptor) == 0 && written;
}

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

std::string player_stages_folder() {
    const std::string folder =
        folder_chosen ? chosen_folder : saved_files_folder(SAVED_PROGRESS, process_environment);
    if (folder.empty()) return "";
    return joined(folder, "stages");
}

namespace {
bool folder_changed = false;
}  // namespace

void note_saved_folder_change() { folder_changed = true; }

bool take_saved_folder_change() { return std::exchange(folder_changed, false); }

FileText read_saved_file(const std::string &path, size_t limit) {
    std::error_code error;
    if (!fs::exists(native_path(path), error)) return {error ? ReadStatus::UNREADABLE : ReadStatus::MISSING, ""};
    if (!fs::is_regular_file(native_path(path), error)) return {ReadStatus::UNREADABLE, ""};
    FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return {ReadStatus::UNREADABLE, ""};
    std::string text;
    char buffer[4096];
    size_t got = 0;
    // One byte past the limit is enough to know the file is too large.
    while (text.size() <= limit && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return {ReadStatus::UNREADABLE, ""};
    if (text.size() > limit) return {ReadStatus::TOO_LARGE, ""};
    return {ReadStatus::OK, text};
}

bool write_saved_file(const std::string &path, const std::string &text, std::string *error) {
    std::error_code code;
    const std::string target = written_path(path);
    const fs::path folder = native_path(target).parent_path();
    if (!folder.empty()) fs::create_directories(folder, code);
    if (code) {
        *error = "cannot make the folder " + path_text(folder) + ": " + code.message();
        return false;
    }
    std::string temporary;
    const int descriptor = open_temporary_beside(target, &temporary);
    if (descriptor < 0) {
        *error = "cannot write " + target + ".tmp: " + std::strerror(errno);
        return false;
    }
    if (!write_whole(descriptor, text)) {
        fs::remove(native_path(temporary), code);
        *error = "cannot write " + temporary;
        return false;
    }
    fs::rename(native_path(temporary), native_path(target), code);
    if (code) {
        fs::remove(native_path(temporary), code);
        *error = "cannot replace " + target;
        return false;
    }
    return true;
}

std::string no_folder_line(EnvironmentLookup lookup) {
    const bool settings = saved_files_folder(SAVED_SETTINGS, lookup).empty();
    const bool progress = saved_files_folder(SAVED_PROGRESS, lookup).empty();
    if (!settings && !progress) return "";
    const std::string what = settings && progress ? "Settings and progress" : settings ? "Settings" : "Progress";
#ifdef _WIN32
    return what + " not saved: APPDATA is unset";
#else
    const std::string unset = settings && progress ? "HOME, XDG_CONFIG_HOME and XDG_DATA_HOME are"
                              : settings           ? "HOME and XDG_CONFIG_HOME are"
                                                   : "HOME and XDG_DATA_HOME are";
    return what + " not saved: " + unset + " unset";
#endif
}

LoadedText load_saved_text(SavedFileKind kind) {
    LoadedText loaded{saved_file_path(kind), "", {}};
    if (loaded.path.empty()) {
        static bool reported = false;
        if (!folder_chosen && !reported) {
            reported = true;
            std::printf("%s\n", no_folder_line(process_environment).c_str());
            std::fflush(stdout);
        }
        return loaded;
    }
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
