/*
 * Defines the storage for the animation table, four angle and clock values starting at 1, and the
 * rings; spawn_ring answers -1 for every call.
 */
#include "draw/animation.h"

AnimationRowData animation_table[ANIMATION_ROWS];
float pulse_angle = 1.0f, wobble_clock = 1.0f, bob_angle = 1.0f, orbit_angle = 1.0f;
Ring rings[RING_COUNT];
void build_animation_table() {}
void set_anim(int32_t, int32_t, int32_t) {}
void clear_anim(int32_t) {}
void step_animations() {}
void step_fade() {}
void step_clocks() {}
int32_t spawn_ring(float, float, float, float, int32_t, Color) { return -1; }
void reset_ring(int32_t) {}
void update_rings() {}
void draw_rings() {}
