#include "draw/world_draw.h"

Camera2D camera = {{512, 512}, {512, 512}, 0.0f, 1.0f};
int32_t screen_shake = 0;
DrawListEntry draw_list[720];
void draw_world() { BeginDrawing(); ClearBackground(BLACK); EndDrawing(); }
void place_camera() {}
void draw_blocks() {}
void draw_crossing(int32_t, int32_t, int32_t) {}
void build_draw_list() {}
void sort_draw_list(int32_t, int32_t) {}
