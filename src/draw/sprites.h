// Entity sprites.
#pragma once

#include <cstdint>

#include "raylib.h"

void draw_entities();
void draw_entity(int32_t slot);
void draw_glow(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation,
               Color tint);
