// A stage made by a player: a map picture and its stage file, played in the
// stage table's spare row.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "world/stage_table.h"
#include "world/stage_file.h"

constexpr int32_t CUSTOM_STAGE = 2;

// Makes map and file the custom stage: the map goes into
// map_images[CUSTOM_STAGE] (which owns it from now on), the file's content is
// what stage loading places there. An earlier custom stage is removed first.
void install_custom_stage(Image map, const StageFile &file);
void remove_custom_stage();
bool custom_stage_installed();
// The custom stage's row of the stage table; all zero when none is installed.
StageRow custom_stage_row();
// Writes the custom stage's crossings and rocks into the game record.
void place_custom_content();
// The banner title of the loaded stage when it is a custom stage with a
// title, otherwise nullptr.
const char *custom_stage_title();
