// The frame's draw pass: camera, blocks, crossings, the draw list and the
// order of every layer.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "sim/entity.h"

struct DrawListEntry {
    int32_t key;    // y truncated; -1 for an inactive slot
    int32_t slot;   // -1 for an inactive slot
};

extern DrawListEntry draw_list[ENTITY_COUNT];

// The whole picture of one frame into the render target, then onto the window.
void draw_world();
// Between these two, drawing replaces pixels instead of blending over them:
// for pictures with no transparent pixel the result is the same, and
// software OpenGL fills it much faster.
void begin_unblended();
void end_unblended();
// Draws a render texture's picture the right way up into dest, colours and
// alpha as they are.
void copy_picture(const Texture2D &picture, Rectangle dest);
// Puts the finished picture of the render target on the window: as large
// as the window allows, centred, with black bars on the sides it leaves.
void present_render_target();
// Sets the camera's offset (with screen shake) and its clamped target.
void place_camera();
// Crossing entry k of block (bx, by), if it names a corner.
void draw_crossing(int32_t bx, int32_t by, int32_t k);
// One entry per pool slot, keyed by the entity's y; -1 for inactive slots.
void build_draw_list();
// Sorts draw_list[lo..hi] by key, smallest first.
void sort_draw_list(int32_t lo, int32_t hi);
// Whether any of area (world pixels) can show in the world pass being drawn;
// outside that pass everything counts as in view. What cannot show is
// skipped: it would only be clipped away.
bool in_view(Rectangle area);
// The world pixels the camera shows, with a margin; a turned camera counts
// as showing everything.
Rectangle camera_view();
// in_view for everything within reach of (x, y), whatever its rotation.
bool in_view_around(float x, float y, float reach);
// Whether software OpenGL's fast path, which steps texture coordinates in
// 1/256 texel, samples the same texels as the GL does elsewhere for the
// world's pictures (four times enlarged) at this zoom: when a pixel's step
// of 1/(4 zoom) texel is a whole number of 1/256ths.
bool fast_path_exact_at(float zoom);
// The picture to draw a world picture from through the plain shader: its
// blue-first twin in a world pass at a zoom where the fast path is exact,
// else the picture itself.
const Texture2D &world_picture(const Texture2D &picture);
// Whether world_picture gives twins in the pass being drawn.
bool world_twins_exact();
// An empty draw list and everything in view, as outside any pass.
void reset_draw_pass();
