#include "draw/sprites.h"

#include <cmath>
#include <cstdio>

#include "draw/plain_pictures.h"
#include "draw/screens.h"
#include "draw/world_draw.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/rng.h"

namespace {

// Column 14 of a 16 x 20 sheet holds the shadow.
constexpr Rectangle SHADOW_SOURCE = {224, 0, 16, 20};

// Glow copies: a cross of radius 3 round the point, then one of radius 2 round (0, +3).
constexpr Vector2 GLOW_OFFSETS[9] = {{0, 0},  {-3, 0}, {0, -3}, {3, 0}, {0, 3},
                                     {-2, 3}, {0, 1},  {2, 3},  {0, 5}};

// The walking and startled cells of a townsperson, in four looks down the
// sheet; the cells cops and thugs walk and hit with, thugs one row down.
constexpr int32_t FIRST_PERSON_CELL = 1;
constexpr int32_t LAST_PERSON_CELL = 6;
constexpr int32_t PERSON_LOOKS = 4;
constexpr int32_t FIRST_TOUGH_CELL = 23;
constexpr int32_t LAST_TOUGH_CELL = 31;
constexpr int32_t THUG_ROW = 1;

constexpr Color COUNTER_SHADOW = {0, 0, 0, 255};
constexpr Color COUNTER_FEW = {255, 41, 18, 255};
constexpr Color COUNTER_ENOUGH = YELLOW;
constexpr Color COUNTER_MANY = {145, 240, 0, 255};

}  // namespace

// Fewer than 5 people is red, 5 to 9 yellow, and 10 or more green.
Color counter_colour(int32_t people) {
    if (people < 5) return COUNTER_FEW;
    if (people < 10) return COUNTER_ENOUGH;
    return COUNTER_MANY;
}

SpriteGeometry steady_geometry(const Entity &e) {
    SpriteGeometry g{};
    const float w = static_cast<float>(e.frame_w);
    const float h = static_cast<float>(e.frame_h);
    // raylib mirrors a texture when the source width is negative; the destination width stays
    // positive.
    g.source = {e.frame_col * w, e.frame_row * h, e.flip_x ? -w : w, h};
    // The frame size is halved in whole numbers before scaling, so a frame 17 wide at scale 2
    // turns about 16, not 17.
    g.origin = {static_cast<float>(e.frame_w / 2) * e.scale, static_cast<float>(e.frame_h / 2) * e.scale};
    // e.y marks the sprite's bottom edge and z lifts it. With y 100, z 0, height 20 and scale 2,
    // the centre is at 80 and the sprite covers 60 to 100.
    g.dest = {e.x, e.y - h * e.scale * 0.5f - e.z, w * e.scale, h * e.scale};
    g.opacity = e.alpha;
    g.colour = Fade(e.tint, g.opacity);
    return g;
}

SpriteGeometry sprite_geometry(const Entity &e) {
    SpriteGeometry g = steady_geometry(e);
    // Both draws come from the simulation's random source, shake first.
    if (e.shake_timer != 0) g.dest.y += random_below(2) == 1 ? 4.0f : -4.0f;
    // Draws from 0 to 499 scale alpha by 0.25 to 0.749, so a flickering sprite stays dimmer than
    // its alpha.
    if (e.flicker) g.opacity = e.alpha * (static_cast<float>(random_below(500)) / 1000.0f + 0.25f);
    // The colour from steady_geometry holds the opacity before flicker, so it is made again.
    g.colour = Fade(e.tint, g.opacity);
    return g;
}

// raylib places the origin point at dest.x and dest.y, so subtracting the origin gives the
// top-left corner.
Rectangle drawn_area(const SpriteGeometry &g) {
    return {g.dest.x - g.origin.x, g.dest.y - g.origin.y, g.dest.width, g.dest.height};
}

// The row depends on the slot alone, so a townsperson keeps one look for as long as it keeps its
// slot: slot 6 gives row 2. Cells outside the ranges stay on their own row.
int32_t look_row(const Entity &e, int32_t slot) {
    if (e.kind == KIND_PERSON && e.frame_col >= FIRST_PERSON_CELL && e.frame_col <= LAST_PERSON_CELL)
        return slot % PERSON_LOOKS;
    if (e.kind == KIND_THUG && e.frame_col >= FIRST_TOUGH_CELL && e.frame_col <= LAST_TOUGH_CELL) return THUG_ROW;
    return 0;
}

namespace {

void draw_sprite(const Entity &e, const SpriteGeometry &g) {
    DrawTexturePro(e.texture, g.source, g.dest, g.origin, e.rotation, g.colour);
}

void draw_counter(const Entity &e, float drawn_y) {
    char text[16];
    snprintf(text, sizeof text, "%02d", e.people_near);
    draw_text_centred_at(text, e.x, drawn_y - 65, font_7x_buck, COUNTER_SHADOW, 4, 1.0f);
    draw_text_centred_at(text, e.x - 2, drawn_y - 67, font_7x_buck, counter_colour(e.people_near), 4, 1.0f);
}

void draw_guide_lines(const Entity &e) {
    const int32_t x = static_cast<int32_t>(e.x);
    const int32_t y = static_cast<int32_t>(e.y);
    DrawLine(0, y, 2000, y, Fade(WHITE, 0.1f));
    DrawLine(x, 0, x, 2000, Fade(WHITE, 0.1f));
}

void draw_debug_labels(const Entity &e, float drawn_y) {
    const int32_t x = static_cast<int32_t>(e.x);
    char text[48];
    snprintf(text, sizeof text, "S %02d", e.state);
    DrawText(text, x, static_cast<int32_t>(drawn_y - 65), 10, WHITE);
    snprintf(text, sizeof text, "X %.1f", e.x);
    DrawText(text, x, static_cast<int32_t>(drawn_y - 55), 10, WHITE);
    snprintf(text, sizeof text, "Y %.1f", e.y);
    DrawText(text, x, static_cast<int32_t>(drawn_y - 45), 10, WHITE);
    snprintf(text, sizeof text, "Z %.1f", e.z);
    DrawText(text, x, static_cast<int32_t>(drawn_y - 35), 10, WHITE);
}

// Runs of untinted sprites are drawn plain, with one switch of shader for
// the run rather than two for each sprite.
class PlainRun {
public:
    PlainRun() = default;
    PlainRun(const PlainRun &) = delete;
    PlainRun &operator=(const PlainRun &) = delete;
    ~PlainRun() { set(false); }
    void set(bool plain) {
        if (plain == plain_) return;
        if (plain) {
            begin_plain_pictures();
        } else {
            end_plain_pictures();
        }
        plain_ = plain;
    }

private:
    bool plain_ = false;
};

// The shadow and the sprite, untinted ones plain from their sheet's twin
// where its texels are those of the sheet (world_picture), unless the debug
// overlay draws its lines and labels between them. A turned sprite is two
// triangles, which software OpenGL samples differently through the plain
// shader; it keeps the default one.
void draw_plain(const Entity &e, const SpriteGeometry &g, PlainRun &run) {
    const bool plain = untinted(g.colour) && e.rotation == 0.0f && !debug_overlay && world_twins_exact();
    run.set(plain);
    const Texture2D &sheet = plain ? world_picture(e.texture) : e.texture;
    if (e.has_shadow) DrawTexturePro(sheet, SHADOW_SOURCE, g.dest, g.origin, e.rotation, g.colour);
    if (debug_overlay) draw_guide_lines(e);
    DrawTexturePro(sheet, g.source, g.dest, g.origin, e.rotation, g.colour);
    if (debug_overlay) draw_debug_labels(e, g.dest.y);
}

// One entity: shadow, sprite in its look, debug labels when F1 is on.
void draw_entity(int32_t slot, PlainRun &run) {
    const Entity &e = entities[slot];
    SpriteGeometry g = sprite_geometry(e);
    // Culled after the geometry, whose shake and flicker draw from the
    // random source every frame, seen or not. A sprite turns about its
    // origin, so it stays within its width plus height of it; a glow
    // spreads 5 pixels more. Counters are never culled.
    const float reach = std::fabs(g.dest.width) + std::fabs(g.dest.height) + 5.0f;
    if (e.draw_mode != DRAW_COUNTER && !in_view_around(g.dest.x, g.dest.y, reach)) return;
    g.source.y += static_cast<float>(look_row(e, slot) * e.frame_h);
    switch (e.draw_mode) {
        case DRAW_GLOW:
            run.set(false);
            BeginBlendMode(BLEND_ADDITIVE);
            draw_glow(e.texture, g.source, g.dest, g.origin, e.rotation, Fade(e.tint, g.opacity * 0.1f));
            EndBlendMode();
            break;
        case DRAW_COUNTER:
            run.set(false);
            draw_counter(e, g.dest.y);
            draw_sprite(e, g);
            break;
        default: draw_plain(e, g, run); break;
    }
}

}  // namespace

void draw_entities() {
    PlainRun run;
    for (const DrawListEntry &entry : draw_list) {
        if (!valid_slot(entry.slot)) continue;
        const Entity &e = entities[entry.slot];
        if (e.active && e.visible) draw_entity(entry.slot, run);
    }
}

// Draws with whatever blend mode is set; the caller must begin and end additive blending.
void draw_glow(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint) {
    for (const Vector2 &offset : GLOW_OFFSETS) {
        const Rectangle moved = {dest.x + offset.x, dest.y + offset.y, dest.width, dest.height};
        DrawTexturePro(texture, source, moved, origin, rotation, tint);
    }
}
