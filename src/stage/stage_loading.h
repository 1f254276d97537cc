// Stage loading: a stage's map decoded into the grid, then populated with
// its entities, the pumpkin's tentacles and the hand-made content of each
// stage, and the new-game reset of the tables behind them.
#pragma once

#include <cstdint>

#include "raylib.h"

// The new-game reset of grids, tile kinds, stage table and box definitions.
void reset_world_tables();
// The stage table's values.
void fill_stage_table();
// Empties the world but the cat, loads the stage and fades it in from black.
void reset_stage(int32_t stage);
// Decodes the map into the grid, then places the pumpkin and its smile at
// the patch with ten tentacles round it (none of them without a patch).
void load_map(Image image, int32_t stage);
// A point on a circle at angle degrees: x = sin, y = cos, times radius.
float orbit_x(float angle, float radius);
float orbit_y(float angle, float radius);
// Loads the map (load_map), places the hand-made content, spawns from the
// grid, puts the cat at the start and starts the stage banner.
void load_stage(int32_t stage);
// The stage's hand-placed crossings and rocks, and the tutorial's entities.
void populate_stage(int32_t stage);
// Buildings, park props and rocks from the decoded grid.
void spawn_map_objects();
