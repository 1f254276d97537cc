/*
 * Turns folders of map pictures into the entries of the stage list, and those entries into the
 * text the command line prints. A folder is scanned for names, the names are sorted and cut to the
 * limit, and only then is each stage read from disk, so the limit bounds the costly reading too. A
 * stage that cannot be read keeps its entry, and the label functions look at `readable` before
 * they use its size or checksum.
 */
#include "shell/stage_list.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "draw/results.h"
#include "raylib.h"
#include "shell/data_folder.h"
#include "shell/native_path.h"
#include "shell/progress.h"
#include "shell/saved_files.h"
#include "shell/stage_files.h"
#include "world/stage_file.h"

namespace fs = std::filesystem;

namespace {

bool is_map_picture(const fs::path &path) {
    std::string extension = path.extension().string();
    for (char &c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == ".png";
}

ListedStage read_listed(const std::string &map_path, StageSource source) {
    ListedStage stage;
    stage.map_path = map_path;
    stage.source = source;
    stage.title = title_from_file_name(map_path);
    StageOnDisk files;
    std::vector<std::string> errors;
    // A failed read still gives an entry, with the file name's title and zeros for the rest. The
    // reasons in `errors` are dropped here; the check made before a stage is played gathers its
    // own.
    if (!read_stage_files(map_path, &files, &errors)) return stage;
    stage.readable = true;
    stage.width = files.map.width;
    stage.height = files.map.height;
    stage.checksum = files.checksum;
    if (!files.file.title.empty()) stage.title = files.file.title;
    // The caller of `read_stage_files` owns the picture. Only its size is kept, so a long list
    // does not hold every picture in memory.
    UnloadImage(files.map);
    return stage;
}

}  // namespace

std::string title_from_file_name(const std::string &map_path) {
    std::string title = path_text(native_path(map_path).stem());
    for (char &c : title) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '_' || c == '-') c = ' ';
    }
    if (title.size() > STAGE_TITLE_MAX) title.resize(STAGE_TITLE_MAX);
    return title;
}

std::vector<ListedStage> stages_in_folder(const std::string &folder, StageSource source) {
    std::vector<std::string> names;
    std::error_code error;
    if (folder.empty() || !fs::is_directory(native_path(folder), error)) return {};
    // The `error_code` forms report trouble instead of throwing. When stepping fails, the scan
    // ends with the names found so far.
    for (fs::directory_iterator it(native_path(folder), error), end; !error && it != end; it.increment(error)) {
        if (is_map_picture(it->path()) && it->is_regular_file(error)) names.push_back(path_text(it->path().filename()));
    }
    // Directory order is unspecified, so the sort must come before the cut: otherwise a crowded
    // folder could offer different stages from one run to the next.
    std::sort(names.begin(), names.end());
    if (names.size() > STAGES_PER_FOLDER) names.resize(STAGES_PER_FOLDER);
    std::vector<ListedStage> stages;
    for (const std::string &name : names) stages.push_back(read_listed(path_text(native_path(folder) / native_path(name)), source));
    return stages;
}

std::vector<ListedStage> gather_stage_list() {
    std::vector<ListedStage> list = stages_in_folder(data_path("pack"), StageSource::PACK);
    for (const ListedStage &s : stages_in_folder(data_path("examples"), StageSource::EXAMPLES)) list.push_back(s);
    for (const ListedStage &s : stages_in_folder(player_stages_folder(), StageSource::OWN)) list.push_back(s);
    return list;
}

std::string best_time_label(const ListedStage &stage) {
    if (!stage.readable) return "?";
    const int32_t best = best_checksum_time(stage.checksum);
    return best > 0 ? stage_time_text(best).text : "NEW";
}

std::string size_label(const ListedStage &stage) {
    if (!stage.readable) return "?";
    return std::to_string(stage.width) + " X " + std::to_string(stage.height);
}

std::string stage_list_text(const std::vector<ListedStage> &stages) {
    std::string text;
    for (const ListedStage &stage : stages) {
        char line[128];
        // The path is added outside the buffer, so a long one is not cut short.
        std::snprintf(line, sizeof line, "%-24s  %-9s  ", stage.title.c_str(), best_time_label(stage).c_str());
        text += line + stage.map_path + "\n";
    }
    return text;
}

int list_stages_command() {
    // raylib logs to standard output by default, and its messages would mix with the list.
    SetTraceLogLevel(LOG_ERROR);
    if (!find_data_folder()) return 1;
    load_progress();
    std::fputs(stage_list_text(gather_stage_list()).c_str(), stdout);
    return 0;
}
