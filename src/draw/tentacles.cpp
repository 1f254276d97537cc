#include "draw/tentacles.h"

Tentacle *tentacle_list[TENTACLE_SLOTS];
int32_t init_tentacle(Tentacle *, float, float, float) { return 0; }
void build_tentacle(Tentacle *) {}
void update_tentacles() {}
void draw_tentacle(const Tentacle *) {}
void free_tentacles() {}
void draw_segment_disc(float, float, float, float, Color) {}
void draw_border_disc(float, float, float, float, Color) {}
void draw_nothing_disc(float, float, float, float, Color) {}
