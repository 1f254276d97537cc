#include "draw/hud.h"

void draw_hud() {}
void draw_action_gauge(int32_t, float, float) {}
float gauge_fill_height(float) { return 0; }
