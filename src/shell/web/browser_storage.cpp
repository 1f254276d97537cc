#include "shell/web/browser_storage.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/saved_files.h"

namespace {

EM_JS(void, mount_stored_folder, (const char *path), {
    const folder = UTF8ToString(path);
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
});

// 1 when the stored copy was read, 0 when the browser keeps no storage for
// the page (a private window in some browsers).
EM_ASYNC_JS(int, load_stored_folders, (), {
    const error = await new Promise(resolve => FS.syncfs(true, resolve));
    return error ? 0 : 1;
});

// One copy at a time; a change made meanwhile is copied once it is done.
EM_JS(void, store_folders, (), {
    if (Module.storingSavedFiles) {
        Module.storeSavedFilesAgain = true;
        return;
    }
    Module.storingSavedFiles = true;
    FS.syncfs(false, function stored(error) {
        if (error) console.warn('Settings and progress could not be stored: ' + error);
        if (Module.storeSavedFilesAgain) {
            Module.storeSavedFilesAgain = false;
            FS.syncfs(false, stored);
            return;
        }
        Module.storingSavedFiles = false;
    });
});

// What tells one version of a file from the next: a write replaces the file
// (a new inode) and sets its time.
struct FileStamp {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;

    bool operator==(const FileStamp &) const = default;
};

FileStamp stamp_of(const std::string &path) {
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0) return {};
    return {true, info.st_ino, info.st_size,
            static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

constexpr SavedFileKind SAVED_KINDS[] = {SAVED_SETTINGS, SAVED_PROGRESS};
FileStamp seen[2];

bool stamps_changed() {
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        const FileStamp now = stamp_of(saved_file_path(SAVED_KINDS[i]));
        changed = changed || !(now == seen[i]);
        seen[i] = now;
    }
    return changed;
}

}  // namespace

void restore_saved_files() {
    std::string mounted[2];
    for (int i = 0; i < 2; ++i) {
        const std::string path = saved_file_path(SAVED_KINDS[i]);
        if (path.empty()) continue;
        mounted[i] = std::filesystem::path(path).parent_path().string();
        if (i == 1 && mounted[1] == mounted[0]) continue;
        mount_stored_folder(mounted[i].c_str());
    }
    if (!load_stored_folders()) {
        std::printf("Settings and progress last only until the page is closed: this browser keeps no storage for it\n");
        std::fflush(stdout);
    }
    stamps_changed();
}

void store_changed_saved_files() {
    const bool files_changed = stamps_changed();
    if (take_saved_folder_change() || files_changed) store_folders();
}
