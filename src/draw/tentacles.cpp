/*
 * Draws a tentacle as up to three passes over one chain of circles, outline, body and suckers,
 * each pass over the one before; the drawer held for a pass turns each circle into a scaled
 * texture or into nothing.
 */
#include "draw/tentacles.h"

#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"

namespace {

// Discs actually stored for a circle count (the record holds at most 256).
int32_t stored_discs(int32_t circle_count) {
    if (circle_count < 0) return 0;
    return circle_count < TENTACLE_MAX_CIRCLES ? circle_count : TENTACLE_MAX_CIRCLES;
}

// Draws a texture over the disc of the given radius around (x, y).
void draw_texture_disc(Texture2D texture, float x, float y, float radius, float alpha, Color colour) {
    if (texture.width <= 0 || !in_view_around(x, y, radius)) return;
    // The texture's width is stretched to the diameter: radius 20 with a texture 64 wide gives 40
    // / 64 = 0.625.
    const float scale = 2.0f * radius / static_cast<float>(texture.width);
    DrawTextureEx(texture, {x - radius, y - radius}, 0.0f, scale, Fade(colour, alpha));
}

void draw_pass(const Tentacle *t, DiscDrawer drawer, float grow, Color colour) {
    if (drawer == nullptr) return;
    const int32_t n = stored_discs(t->circle_count);
    for (int32_t j = 0; j < n; ++j) {
        const TentacleCircle &c = t->circles[j];
        drawer(c.x, c.y, c.r + grow, t->alpha, colour);
    }
}

}  // namespace

void draw_tentacle(const Tentacle *t) {
    if (t == nullptr) return;
    // The whole outline goes down before any body disc, so overlapping discs show no rims inside
    // the tentacle.
    if (t->outline_on) draw_pass(t, t->outline_drawer, t->outline_width, t->outline_colour);
    draw_pass(t, t->body_drawer, 0.0f, t->body_colour);
    draw_pass(t, t->sucker_drawer, 0.0f, t->body_colour);
}

void draw_segment_disc(float x, float y, float radius, float alpha, Color colour) {
    draw_texture_disc(t_segment, x, y, radius, alpha, colour);
}

void draw_border_disc(float x, float y, float radius, float alpha, Color colour) {
    draw_texture_disc(t_border, x, y, radius, alpha, colour);
}

void draw_nothing_disc(float, float, float, float, Color) {}
