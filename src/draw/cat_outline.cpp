#include "draw/cat_outline.h"

#include <cmath>

#include "draw/hud.h"
#include "draw/sprites.h"
#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "sim/entity.h"
#include "sim/game_record.h"

namespace {

// The outline cell sits right below each of the cat's cells.
constexpr int32_t OUTLINE_ROW = 1;
// The cat is looked for at this many points across and down its cell.
constexpr int32_t PROBES = 8;
constexpr unsigned char SOLID = 128;

// The pictures of the sheets entities are drawn from, read back once each,
// so a cover is judged by its pixels and not by the air round them.
struct SheetPixels {
    const Texture2D *texture;
    unsigned int id;
    Image image;
};
SheetPixels sheet_pixels[] = {{&tex_16x, 0, {}},       {&tex_32x, 0, {}},     {&tex_64x, 0, {}},
                              {&tex_buildings, 0, {}}, {&tex_pumpkin, 0, {}}, {&tex_smile, 0, {}}};

const Image *pixels_of(const Texture2D &texture) {
    if (texture.id == 0) return nullptr;
    for (const SheetPixels &s : sheet_pixels) {
        if (s.id == texture.id && s.image.data != nullptr) return &s.image;
    }
    return nullptr;
}

// Whether the sprite drawn with geometry g is solid at world point p; a
// sheet not read back counts as solid all over its cell.
bool solid_at(const Entity &e, const SpriteGeometry &g, Vector2 p) {
    const Rectangle area = drawn_area(g);
    if (!CheckCollisionPointRec(p, area)) return false;
    const Image *image = pixels_of(e.texture);
    if (image == nullptr) return true;
    float u = (p.x - area.x) / area.width;
    if (g.source.width < 0) u = 1.0f - u;
    const float v = (p.y - area.y) / area.height;
    const int x = static_cast<int>(g.source.x + u * std::fabs(g.source.width));
    const int y = static_cast<int>(g.source.y + v * g.source.height);
    if (x < 0 || y < 0 || x >= image->width || y >= image->height) return false;
    return GetImageColor(*image, x, y).a >= SOLID;
}

bool covered_by_entities(const Entity &cat, const SpriteGeometry &cat_g) {
    const Rectangle cat_area = drawn_area(cat_g);
    bool after_cat = false;
    for (const DrawListEntry &entry : draw_list) {
        if (entry.slot == player_slot) {
            after_cat = true;
            continue;
        }
        if (!after_cat || !valid_slot(entry.slot)) continue;
        const Entity &e = entities[entry.slot];
        if (!e.active || !e.visible || e.alpha <= 0.0f) continue;
        SpriteGeometry g = steady_geometry(e);
        g.source.y += static_cast<float>(look_row(e, entry.slot) * e.frame_h);
        if (!CheckCollisionRecs(cat_area, drawn_area(g))) continue;
        for (int32_t j = 0; j < PROBES; ++j)
            for (int32_t i = 0; i < PROBES; ++i) {
                const Vector2 p = {cat_area.x + cat_area.width * (i + 0.5f) / PROBES,
                                   cat_area.y + cat_area.height * (j + 0.5f) / PROBES};
                if (solid_at(cat, cat_g, p) && solid_at(e, g, p)) return true;
            }
    }
    return false;
}

bool covered_by_hud(const SpriteGeometry &cat_g) {
    // The lower two thirds of the cell: its top is the air above the ears.
    const Rectangle area = drawn_area(cat_g);
    const Vector2 a = GetWorldToScreen2D({area.x, area.y + area.height / 3}, camera);
    const Vector2 b = GetWorldToScreen2D({area.x + area.width, area.y + area.height}, camera);
    return hud_covers({a.x, a.y, b.x - a.x, b.y - a.y});
}

}  // namespace

void read_cover_pixels() {
    for (SheetPixels &s : sheet_pixels) {
        if (s.texture->id == 0 || s.texture->id == s.id) continue;
        UnloadImage(s.image);
        s.image = LoadImageFromTexture(*s.texture);
        s.id = s.texture->id;
    }
}

bool cat_is_covered() {
    if (!valid_slot(player_slot)) return false;
    const Entity &cat = entities[player_slot];
    if (!cat.active || !cat.visible) return false;
    const SpriteGeometry g = steady_geometry(cat);
    return covered_by_hud(g) || covered_by_entities(cat, g);
}

void draw_cat_outline() {
    if (!cat_is_covered()) return;
    const Entity &cat = entities[player_slot];
    SpriteGeometry g = steady_geometry(cat);
    g.source.y += static_cast<float>(OUTLINE_ROW * cat.frame_h);
    BeginMode2D(camera);
    DrawTexturePro(cat.texture, g.source, g.dest, g.origin, cat.rotation, CAT_OUTLINE_TINT);
    EndMode2D();
}
