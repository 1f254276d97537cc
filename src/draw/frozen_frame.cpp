/*
 * Holds a copy of the game picture from the moment of pausing and builds each paused frame from
 * it. freeze_picture has to run before draw_frozen_frame, which only reads the copy.
 */
#include "draw/frozen_frame.h"

#include "draw/panels.h"
#include "draw/plain_pictures.h"
#include "draw/touch_layout.h"
#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/screen_state.h"

namespace {

constexpr Color DIM = {0, 0, 0, 150};

// Made the first time the game pauses, then kept for the whole run.
RenderTexture2D frozen_target{};

}  // namespace

void freeze_picture() {
    if (!IsWindowReady()) return;
    if (frozen_target.id == 0) frozen_target = load_picture_target(SCREEN_PIXELS);
    BeginTextureMode(frozen_target);
    copy_picture(render_target.texture, Rectangle{0, 0, SCREEN_PIXELS, SCREEN_PIXELS});
    EndTextureMode();
}

void draw_frozen_frame() {
    BeginDrawing();
    BeginTextureMode(render_target);
    // Every paused frame starts again from the untouched copy; dimming render_target in place
    // would darken it further with each frame.
    copy_picture(frozen_target.texture, Rectangle{0, 0, SCREEN_PIXELS, SCREEN_PIXELS});
    DrawRectangle(0, 0, SCREEN_PIXELS, SCREEN_PIXELS, DIM);
    if (frozen_panel == PANEL_PAUSE) draw_pause_panel();
    if (frozen_panel == PANEL_OPTIONS) draw_options_panel();
    EndTextureMode();
    present_render_target();
    draw_touch_controls();
    EndDrawing();
}
