/*
 * Turns a stage that arrives as dropped files or as a shared link into the path of a map to play.
 * A link is first written out as temporary files, so that both kinds go through the same check and
 * the same copying into the player's stages folder. A stage is a .png map with an optional .stage
 * file of the same name, and the two are compared, copied and removed as a pair. An empty path
 * means that nothing arrived or that the stage was refused.
 */
#include "shell/dropped_stage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shell/saved_files.h"
#include "shell/stage_play.h"
#include "shell/seam.h"
#include "shell/share_link.h"
#include "shell/stage_files.h"
#include "shell/stage_list.h"

namespace fs = std::filesystem;

namespace {

// Most numbered names tried before a stage is not kept.
constexpr int MOST_NUMBERED_NAMES = 99;

// Goes by the extension alone, in either case (".PNG" passes); the contents are not looked at.
bool is_png(const std::string &path) {
    std::string extension = fs::path(path).extension().string();
    for (char &c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".png";
}

// Two absent files count as equal, since a stage may have no .stage file, while one absent file is
// a difference. A file that cannot be read counts as different, so the stage gets a new name
// instead of being mistaken for a copy already kept.
bool same_bytes(const fs::path &a, const fs::path &b) {
    std::error_code error;
    const bool a_there = fs::exists(a, error), b_there = fs::exists(b, error);
    if (a_there != b_there) return false;
    if (!a_there) return true;
    const FileText left = read_saved_file(a.string(), MAP_FILE_MAX_BYTES);
    const FileText right = read_saved_file(b.string(), MAP_FILE_MAX_BYTES);
    return left.status == ReadStatus::OK && right.status == ReadStatus::OK && left.text == right.text;
}

// A missing source counts as success and leaves the destination alone.
bool copy_if_there(const fs::path &from, const fs::path &to, std::string *error) {
    std::error_code code;
    if (!fs::exists(from, code)) return true;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, code);
    if (code) *error = "cannot copy " + from.filename().string() + " into " + to.parent_path().string();
    return !code;
}

}  // namespace

// The first map in the order given wins; the other files are ignored, as its .stage is later found
// from the map's own path.
std::string dropped_map(const std::vector<std::string> &paths) {
    for (const std::string &path : paths) {
        if (is_png(path)) return path;
    }
    return "";
}

// Tries "cave", then "cave_2" up to "cave_99". An identical pair already kept under a name tried
// is returned without another copy, so dropping the same stage twice does not duplicate it.
std::string keep_stage_in(const std::string &map_path, const std::string &folder, std::string *error) {
    const fs::path map(map_path);
    const fs::path stage(stage_file_path(map_path));
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        *error = "cannot make the folder " + folder;
        return "";
    }
    const std::string stem = map.stem().string();
    for (int n = 1; n <= MOST_NUMBERED_NAMES; ++n) {
        const std::string name = n == 1 ? stem : stem + "_" + std::to_string(n);
        const fs::path kept_map = fs::path(folder) / (name + ".png");
        const fs::path kept_stage = fs::path(folder) / (name + ".stage");
        // Either file makes the name taken; otherwise a new map could pick up another stage's
        // .stage file.
        const bool taken = fs::exists(kept_map, code) || fs::exists(kept_stage, code);
        if (taken && same_bytes(map, kept_map) && same_bytes(stage, kept_stage)) return kept_map.string();
        if (taken) continue;
        // The .stage goes first, so that no map is copied without it when that copy fails.
        if (!copy_if_there(stage, kept_stage, error) || !copy_if_there(map, kept_map, error)) return "";
        note_saved_folder_change();
        return kept_map.string();
    }
    *error = "too many stages named " + stem + " in " + folder;
    return "";
}

namespace {

// A shared link's stage written out as files, where the checker and the
// stage list read stages; "" (with the problem shown) when the link cannot
// be read or written out.
std::string write_shared_stage(const std::string &link) {
    SharedStage shared;
    const LinkRead read = read_share_link(link, &shared);
    if (read != LinkRead::OK) {
        show_stage_problems("THE LINK", {link_problem(read)});
        return "";
    }
    std::error_code code;
    const fs::path folder = fs::temp_directory_path(code) / "vornash_shared";
    fs::create_directories(folder, code);
    char name[32];
    // The name comes from the contents, so the same link gives the same file names each time.
    std::snprintf(name, sizeof name, "shared_%08x", stage_checksum(shared.map_bytes, shared.stage_bytes));
    const fs::path map = folder / (std::string(name) + ".png");
    const fs::path stage = folder / (std::string(name) + ".stage");
    std::string error;
    // A leftover .stage of this name would otherwise be read with a map whose link carries none.
    fs::remove(stage, code);
    const bool written = write_saved_file(map.string(), shared.map_bytes, &error) &&
                         (shared.stage_bytes.empty() || write_saved_file(stage.string(), shared.stage_bytes, &error));
    if (!written) {
        show_stage_problems("THE LINK", {error});
        return "";
    }
    return map.string();
}

// The stage to check: the map among the dropped files, or a shared link's
// written out (*written set).
std::string arrived_map(bool *written) {
    // A link goes before dropped files, which are then not asked for in this call.
    if (const std::string link = take_offered_link(); !link.empty()) {
        *written = true;
        return write_shared_stage(link);
    }
    const std::vector<std::string> paths = seam.take_dropped_files ? seam.take_dropped_files() : std::vector<std::string>{};
    if (paths.empty()) return "";
    const std::string map = dropped_map(paths);
    if (map.empty()) {
        show_stage_problems("THE DROPPED FILES",
                            {"only a map picture (.png), with its .stage file beside it, can be played"});
    }
    return map;
}

}  // namespace

// Returns the kept copy's path, or the arrived map's own path when it could not be kept, so the
// stage can still be played.
std::string take_dropped_stage() {
    bool written = false;
    const std::string map = arrived_map(&written);
    if (map.empty()) return "";
    // A link's files written out go once they are kept or refused.
    const auto tidy = [&] {
        std::error_code code;
        fs::remove(map, code);
        fs::remove(stage_file_path(map), code);
        // Removing a folder that still holds files fails, and the error is ignored.
        fs::remove(fs::path(map).parent_path(), code);   // only when nothing else is left in it
    };
    std::vector<std::string> lines;
    if (!check_stage_files(map, ProblemNames::FILE_NAMES, &lines, nullptr)) {
        new_game_reset();   // the check leaves the stage's remains in the world
        show_stage_problems(title_from_file_name(map), lines);
        // Only a link's files are removed; dropped ones belong to the player.
        if (written) tidy();
        return "";
    }
    const std::string folder = player_stages_folder();
    std::string error;
    // With no stages folder the error stays empty, so nothing is printed.
    const std::string kept = folder.empty() ? "" : keep_stage_in(map, folder, &error);
    if (!error.empty()) {
        std::printf("%s: not kept with your stages: %s\n", map.c_str(), error.c_str());
        std::fflush(stdout);
    }
    if (kept.empty()) return map;
    // Comes after the copying, which reads these files; when nothing was kept they stay, as the
    // returned path points at them.
    if (written) tidy();
    return kept;
}
