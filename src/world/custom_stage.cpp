/*
 * Keeps one player-made stage: its picture in the shared map_images slot, its parsed file here,
 * and a flag the other functions test first. Installing drops the earlier stage, and placing
 * copies crossings and rocks into the global grid.
 */
#include "world/custom_stage.h"

#include "shell/assets.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

bool installed = false;
StageFile content;

}  // namespace

void install_custom_stage(Image map, const StageFile &file) {
    // Must come before the slot is overwritten, or the earlier image could no longer be unloaded.
    remove_custom_stage();
    map_images[CUSTOM_STAGE] = map;
    content = file;
    installed = true;
}

void remove_custom_stage() {
    if (!installed) return;
    UnloadImage(map_images[CUSTOM_STAGE]);
    map_images[CUSTOM_STAGE] = Image{};
    content = StageFile{};
    installed = false;
}

bool custom_stage_installed() { return installed; }

StageRow custom_stage_row() {
    if (!installed) return StageRow{};
    StageRow row = content.row;
    // The cat starts in the middle of its block.
    if (content.has_start) {
        // Column 3 gives 256 * 3 + 128 = 896.
        row.start_x = BLOCK_PIXELS * content.start_column + BLOCK_PIXELS / 2;
        row.start_y = BLOCK_PIXELS * content.start_row + BLOCK_PIXELS / 2;
    }
    return row;
}

// Run this after clear_world_grids, which would empty both lists again.
void place_custom_content() {
    if (!installed) return;
    for (const StageCrossing &c : content.crossings) {
        grid.crossing[c.column][c.row][c.entry] = {c.corner, c.vertical};
    }
    for (size_t i = 0; i < content.rocks.size() && i < ROCK_LIST_SIZE; ++i) {
        const StageRock &r = content.rocks[i];
        grid.rock_list[i] = {r.column, r.row, r.corner};
    }
}

const char *custom_stage_title() {
    if (!installed || grid.stage != CUSTOM_STAGE || content.title.empty()) return nullptr;
    return content.title.c_str();
}
