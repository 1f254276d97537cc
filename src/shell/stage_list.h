// The stages the stage list offers: the game's pack, the example stages and
// the player's own, each read once for its title, size and checksum.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class StageSource { PACK, EXAMPLES, OWN };

struct ListedStage {
    std::string map_path;
    std::string title;     // the stage file's title, else one made from the file's name
    StageSource source;
    int32_t width = 0;     // blocks; 0 when the files cannot be read
    int32_t height = 0;
    uint32_t checksum = 0;
    bool readable = false;
};

// Most stages a folder adds to the list, so that a folder full of pictures
// cannot hold up the game.
constexpr size_t STAGES_PER_FOLDER = 200;

// The map pictures (*.png) of one folder in file-name order, each read; a
// missing folder gives none.
std::vector<ListedStage> stages_in_folder(const std::string &folder, StageSource source);
// The whole list: data folder's pack/, then its examples/, then the
// player's stages folder.
std::vector<ListedStage> gather_stage_list();

// "LONG STREET" for ".../long_street.png": the title of a stage without one.
std::string title_from_file_name(const std::string &map_path);
// The stage's best time as the list shows it: "01:23.45", or "NEW".
std::string best_time_label(const ListedStage &stage);
// "12 X 8", or "?" when the files cannot be read.
std::string size_label(const ListedStage &stage);

// vornash --list-stages: one line a stage, its title, best time and file.
std::string stage_list_text(const std::vector<ListedStage> &stages);
int list_stages_command();
