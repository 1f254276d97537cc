// The in-game HUD.
#pragma once

#include <cstdint>

void draw_hud();
void draw_action_gauge(int32_t i, float x, float y);
// Fill height of an action gauge for a cooldown (0 just used, 112 ready).
float gauge_fill_height(float cooldown);
