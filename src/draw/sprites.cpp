#include "draw/sprites.h"

void draw_entities() {}
void draw_entity(int32_t) {}
void draw_glow(Texture2D, Rectangle, Rectangle, Vector2, float, Color) {}
