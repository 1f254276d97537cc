#include "player/cat.h"

void update_cat() {}
void sample_cat_input() {}
bool cat_blocked(float, float, int32_t, int32_t) { return false; }
bool patch_rect_blocked(Rectangle, float, float, float, float) { return false; }
