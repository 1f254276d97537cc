/*
 * Draws each active ring whose delay is zero, its thickness added outside its radius.
 */
#include "draw/rings.h"

#include "raylib.h"
#include "sim/animation.h"

void draw_rings() {
    for (const Ring &r : rings) {
        if (!r.active || r.delay != 0) continue;
        DrawRing({r.x, r.y}, r.radius, r.radius + r.thickness, 0.0f, 360.0f, r.segments, Fade(r.colour, r.alpha));
    }
}
