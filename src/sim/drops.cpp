#include "sim/drops.h"

void meow(int32_t) {}
void repel(int32_t) {}
int32_t approach_axis(int32_t, int32_t) { return 0; }
void attach_emote(int32_t, int32_t) {}
void update_drop_or_emote(int32_t) {}
