// The in-game HUD.
#pragma once

#include <cstdint>

#include "raylib.h"

#include "sim/meter.h"

// Makes what draw_hud keeps drawn from one frame to the next: call it
// outside any drawing, before frames that show the HUD.
void prepare_hud();
// The shades, the meter with its sparks, the four action gauges and the people count.
void draw_hud();
// Whether a part of the screen lies under the HUD's shades, meter or gauges.
bool hud_covers(Rectangle area);
// Action i's gauge with its top-left at (x, y): the cooldown filling up,
// drawn at `alpha` opacity.
void draw_action_gauge(int32_t i, float x, float y, float alpha = 1.0f);
// Whether the cat or one of its drops is on the screen under the gauge
// cards, which then fade so that it shows through.
bool cards_hide_cat_or_drop();
// The key of action i as its gauge shows it: the bound key, or the gamepad
// button while the gamepad steers; none while the touch controls, which
// show the actions themselves, are up.
const char *gauge_key_label(int32_t i);
// Fill height of an action gauge for a cooldown (0 just used, 112 ready).
float gauge_fill_height(float cooldown);

// Opacity of each lit meter segment this frame, innermost first.
struct MeterShimmer {
    float left[METER_SEGMENT_COUNT];
    float right[METER_SEGMENT_COUNT];
};

// Caps meter_segments at ten lit segments and returns it.
int32_t clamp_meter_segments();
// Draws the shimmer of `lit` segments from the random source, left then right
// per segment, innermost first; the outermost right one stays brighter.
MeterShimmer shimmer_lit_meter(int32_t lit);

// The people count as shown: at least five digits.
struct CountText {
    char text[12];
};
CountText people_count_text(int32_t count);
