// Entity sprites.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "sim/entity.h"

// Where and how one entity's frame is drawn this frame.
struct SpriteGeometry {
    Rectangle source;   // width negated when mirrored
    Rectangle dest;     // x, y: the sprite's centre
    Vector2 origin;
    float opacity;
    Color colour;
};

// Works out the frame, place and colour; draws the shake and flicker
// randoms (in that order) from the simulation's source.
SpriteGeometry sprite_geometry(const Entity &e);
// The same without the shake and the flicker, so it draws no randoms.
SpriteGeometry steady_geometry(const Entity &e);
// Where a sprite is drawn, ignoring its rotation.
Rectangle drawn_area(const SpriteGeometry &g);
// The sheet row an entity's frame is cut from, counted from its frame_row:
// townspeople wear one of four looks, chosen by their slot; thugs wear the
// hooded row below the cops' cells.
int32_t look_row(const Entity &e, int32_t slot);
// Colour of a bomb's people counter.
Color counter_colour(int32_t people);
// Every visible entity in draw-list order (inside the camera): shadow,
// sprite in its look, debug labels when F1 is on.
void draw_entities();
void draw_glow(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation,
               Color tint);
