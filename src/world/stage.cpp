/*
 * Stage functions with empty bodies; current_stage_row gives row 0 whatever stage is loaded.
 */
#include "world/stage.h"

StageRow stage_table[STAGE_COUNT];
void fill_stage_table() {}
void reset_stage(int32_t) {}
void load_stage(int32_t) {}
void populate_stage(int32_t) {}
void spawn_map_objects() {}
const StageRow &current_stage_row() { return stage_table[0]; }
