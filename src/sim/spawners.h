// One spawner per entity kind: the per-kind constants live here.
#pragma once

#include <cstdint>

// Each returns the new entity's slot.
int32_t spawn_cat(int32_t x, int32_t y, int32_t z);
int32_t spawn_person(int32_t frame_col, float x, float y, int32_t dir);
int32_t spawn_pumpkin(float x, float y);
int32_t spawn_pumpkin_smile(float x, float y);
int32_t spawn_prop(float x, float y);
int32_t spawn_attractor(int32_t x, int32_t y);
int32_t spawn_repulser(int32_t x, int32_t y);
int32_t spawn_emote();
int32_t spawn_bomb(float x, float y);
int32_t spawn_rock(float x, float y);
int32_t spawn_cop_or_thug(int32_t frame_col, float x, float y, int32_t is_thug, int32_t dir);
int32_t spawn_marker(float x, float y, int32_t text_trigger);
