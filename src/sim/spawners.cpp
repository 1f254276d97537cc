#include "sim/spawners.h"

int32_t spawn_cat(int32_t, int32_t, int32_t) { return -1; }
int32_t spawn_person(int32_t, float, float, int32_t) { return -1; }
int32_t spawn_pumpkin(float, float) { return -1; }
int32_t spawn_pumpkin_smile(float, float) { return -1; }
int32_t spawn_prop(float, float) { return -1; }
int32_t spawn_attractor(int32_t, int32_t) { return -1; }
int32_t spawn_repulser(int32_t, int32_t) { return -1; }
int32_t spawn_emote() { return -1; }
int32_t spawn_bomb(float, float) { return -1; }
int32_t spawn_rock(float, float) { return -1; }
int32_t spawn_cop_or_thug(int32_t, float, float, int32_t, int32_t) { return -1; }
int32_t spawn_marker(float, float, int32_t) { return -1; }
void heading_velocity(int32_t, float, float *, float *) {}
