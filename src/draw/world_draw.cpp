#include "draw/world_draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/cat_outline.h"
#include "draw/hud.h"
#include "draw/patch_pointer.h"
#include "draw/letterbox.h"
#include "draw/map_notice.h"
#include "draw/plain_pictures.h"
#include "draw/rings.h"
#include "draw/screens.h"
#include "draw/sprites.h"
#include "draw/stage_list_draw.h"
#include "draw/tentacles.h"
#include "draw/text_boxes.h"
#include "draw/touch_layout.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/navigation.h"
#include "world/grid.h"
#include "rlgl.h"

DrawListEntry draw_list[ENTITY_COUNT];

namespace {

constexpr float CROSSING_SCALE = 4.0f;

// Everything, outside the world pass.
constexpr Rectangle WHOLE_WORLD = {-1e30f, -1e30f, 2e30f, 2e30f};
// What is culled lies this far outside the view at least, so rounding in
// the projection cannot bring a pixel of it in.
constexpr float VIEW_MARGIN = 8.0f;
Rectangle view_area = WHOLE_WORLD;
// Whether the world pass being drawn takes pictures from their blue-first
// twins; outside it, never.
bool twins_in_view = false;

// Where a crossing's picture goes, per corner, in pixels from the block's
// top-left: walked left-right on the top or bottom edge, up-down on the
// left or right edge.
constexpr Vector2 CROSSING_H_POSITION[4] = {{64, 0}, {64, 0}, {64, 204}, {64, 204}};
constexpr Vector2 CROSSING_V_POSITION[4] = {{0, 64}, {204, 64}, {204, 64}, {0, 64}};

// Dots on a zone's top, bottom, left and right side for its exits.
constexpr int32_t EXIT_DOT_DX[4] = {32, 32, 8, 56};
constexpr int32_t EXIT_DOT_DY[4] = {8, 56, 32, 32};

// Shake strength: 15 pixels at 180 frames, falling linearly.
int32_t shake_amplitude(int32_t frames) { return static_cast<int32_t>(frames / 180.0 * 15.0); }

void draw_nav_overlay(int32_t bx, int32_t by, int32_t code) {
    build_block_zones(bx, by, code);
    for (const TileZone &zone : block_zones) {
        if (zone.w == 0) continue;
        const int32_t left = BLOCK_PIXELS * bx + 4 * zone.x;
        const int32_t top = BLOCK_PIXELS * by + 4 * zone.y;
        DrawRectangle(left, top, 64, 64, Fade(RED, 0.5f));
        for (int32_t k = 0; k < 4; ++k) {
            if (zone.exit[k]) DrawCircle(left + EXIT_DOT_DX[k], top + EXIT_DOT_DY[k], 6.0f, Fade(YELLOW, 0.5f));
        }
    }
}

void draw_tentacles() {
    for (Tentacle *t : tentacle_list) {
        if (t == nullptr || !t->ready) continue;
        lay_due_discs(t);
        draw_tentacle(t);
    }
}

void draw_text_boxes() {
    for (int32_t i = 0; i < TEXT_BOX_COUNT; ++i) {
        if (text_boxes[i].active) draw_text_box(i);
    }
}

void draw_screen_layer() {
    switch (screen_state) {
        case SCREEN_TITLE: draw_title_screen(); break;
        case SCREEN_PLAYING:
            if (banner_kind != -1) draw_banner(banner_kind);
            break;
        case SCREEN_SUMMARY: draw_summary_screen(); break;
        case SCREEN_STAGE_LIST: draw_stage_list_screen(); break;
        default: break;
    }
}

void swap_entries(int32_t a, int32_t b) { std::swap(draw_list[a], draw_list[b]); }

// Splits lo..hi round the middle entry's key; returns where the pivot lands.
int32_t partition_draw_list(int32_t lo, int32_t hi) {
    swap_entries((lo + hi) / 2, hi);
    const int32_t pivot = draw_list[hi].key;
    int32_t i = lo;
    int32_t j = hi - 1;
    for (;;) {
        if (draw_list[i].key <= pivot && i <= j) {
            ++i;
            continue;
        }
        if (draw_list[i].key > pivot && i <= j && draw_list[j].key > pivot) {
            // The bound is tested first so j never reads below lo.
            while (j >= i && draw_list[j].key > pivot) --j;
        }
        if (i >= j) break;
        swap_entries(i, j);
    }
    swap_entries(i, hi);
    return i;
}

bool same_entry(const DrawListEntry &a, const DrawListEntry &b) { return a.key == b.key && a.slot == b.slot; }

// What the partition does with a range of equal keys, without its scans:
// the pivot stays at hi and the rest is sorted again, so the only moves
// are the middle-to-end swaps, one per length. Entries that are all the
// same (the empty slots) need no moves at all.
bool sort_equal_keys(int32_t lo, int32_t hi) {
    bool all_same = true;
    for (int32_t k = lo + 1; k <= hi; ++k) {
        if (draw_list[k].key != draw_list[lo].key) return false;
        all_same = all_same && same_entry(draw_list[k], draw_list[lo]);
    }
    if (all_same) return true;
    for (int32_t end = hi; end >= lo + 2; --end) swap_entries((lo + end) / 2, end);
    return true;
}

bool has_picture(int32_t code) { return code > 0 && code < TILE_KIND_COUNT; }

bool opaque_block(int32_t code) { return opaque_cell(tex_tiles, tile_kinds[code].image); }

// The block's cell of the tile sheet, four times as large.
void draw_block_picture(int32_t bx, int32_t by, int32_t code) {
    constexpr float CELL = TILE_CELL_PIXELS;
    const Rectangle source = {CELL * tile_kinds[code].image, 0, CELL, CELL};
    const Rectangle dest = {256.0f * bx, 256.0f * by, 256, 256};
    if (in_view(dest)) DrawTexturePro(world_picture(tex_tiles), source, dest, Vector2{0, 0}, 0.0f, WHITE);
}

// Opaque block pictures replace what lies below them whether blended or
// not, and unblended they fill far faster. Blocks do not overlap and each
// crossing lies inside its own block, so drawing these first, before the
// rest of the blocks in grid order, changes no pixel.
void draw_opaque_blocks() {
    begin_unblended();
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            const int32_t code = grid.tile[bx][by];
            if (has_picture(code) && opaque_block(code)) draw_block_picture(bx, by, code);
        }
    }
    end_unblended();
}

// Block pictures and crossings are drawn untinted, as plain pictures.
void draw_blocks() {
    begin_plain_pictures();
    draw_opaque_blocks();
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            const int32_t code = grid.tile[bx][by];
            if (!has_picture(code)) continue;
            if (!opaque_block(code)) draw_block_picture(bx, by, code);
            for (int32_t k = 0; k < 4; ++k) {
                if (grid.crossing[bx][by][k].corner != -1) draw_crossing(bx, by, k);
            }
            if (nav_debug) {
                end_plain_pictures();
                draw_nav_overlay(bx, by, code);
                begin_plain_pictures();
            }
        }
    }
    end_plain_pictures();
}

}  // namespace

void place_camera() {
    const double zoom = camera.zoom;
    const float lo = static_cast<float>(static_cast<int32_t>(512.0 / zoom));
    const float hi_x = static_cast<float>(static_cast<int32_t>(256.0 * grid.map_w - 512.0 / zoom));
    const float hi_y = static_cast<float>(static_cast<int32_t>(256.0 * grid.map_h - 512.0 / zoom));

    camera.offset = {512, 512};
    if (screen_shake != 0) {
        const int32_t a = shake_amplitude(screen_shake);
        camera.offset.x += static_cast<float>(GetRandomValue(-a, a));
        screen_shake -= 1;
        camera.offset.y += static_cast<float>(GetRandomValue(-a, a));
    }

    if (!valid_slot(player_slot)) return;
    const Entity &cat = entities[player_slot];
    // The upper bound wins when the map is smaller than the view.
    camera.target.x = std::min(hi_x, std::max(lo, cat.x));
    camera.target.y = std::min(hi_y, std::max(lo, cat.y));
}

Rectangle camera_view() {
    if (camera.rotation != 0.0f || camera.zoom <= 0.0f) return WHOLE_WORLD;
    const float left = camera.target.x - camera.offset.x / camera.zoom;
    const float top = camera.target.y - camera.offset.y / camera.zoom;
    const float size = static_cast<float>(SCREEN_PIXELS) / camera.zoom;
    return {left - VIEW_MARGIN, top - VIEW_MARGIN, size + 2 * VIEW_MARGIN, size + 2 * VIEW_MARGIN};
}

void draw_crossing(int32_t bx, int32_t by, int32_t k) {
    const Crossing &crossing = grid.crossing[bx][by][k];
    // A corner outside the block's four draws nothing rather than reading
    // past the position tables.
    if (static_cast<uint32_t>(crossing.corner) > CORNER_BL) return;
    const bool vertical = crossing.vertical != 0;
    const Vector2 offset = vertical ? CROSSING_V_POSITION[crossing.corner] : CROSSING_H_POSITION[crossing.corner];
    const Vector2 position = {256.0f * bx + offset.x, 256.0f * by + offset.y};
    const Texture2D &picture = vertical ? tex_cross_v : tex_cross_h;
    const Rectangle area = {position.x, position.y, picture.width * CROSSING_SCALE, picture.height * CROSSING_SCALE};
    if (in_view(area)) DrawTextureEx(world_picture(picture), position, 0.0f, CROSSING_SCALE, WHITE);
}

void build_draw_list() {
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        const Entity &e = entities[slot];
        draw_list[slot] = e.active ? DrawListEntry{static_cast<int32_t>(e.y), slot} : DrawListEntry{-1, -1};
    }
}

void sort_draw_list(int32_t lo, int32_t hi) {
    while (hi > lo) {
        if (hi == lo + 1) {
            if (draw_list[lo].key > draw_list[hi].key) swap_entries(lo, hi);
            return;
        }
        if (sort_equal_keys(lo, hi)) return;
        const int32_t i = partition_draw_list(lo, hi);
        sort_draw_list(lo, i - 1);
        lo = i + 1;
    }
}

bool in_view(Rectangle area) {
    return area.x < view_area.x + view_area.width && view_area.x < area.x + area.width &&
           area.y < view_area.y + view_area.height && view_area.y < area.y + area.height;
}

bool fast_path_exact_at(float zoom) {
    if (zoom <= 0.0f) return false;
    const double steps = 64.0 / static_cast<double>(zoom);
    return steps == std::floor(steps);
}

const Texture2D &world_picture(const Texture2D &picture) { return twins_in_view ? plain_twin(picture) : picture; }

bool world_twins_exact() { return twins_in_view; }

bool in_view_around(float x, float y, float reach) { return in_view({x - reach, y - reach, 2 * reach, 2 * reach}); }

void draw_world() {
    place_camera();
    // The debug overlays draw lines and labels far from what they belong to.
    view_area = debug_overlay || nav_debug ? WHOLE_WORLD : camera_view();
    twins_in_view = camera.rotation == 0.0f && fast_path_exact_at(camera.zoom);
    read_cover_pixels();
    if (screen_state == SCREEN_PLAYING) prepare_hud();

    BeginDrawing();
    BeginTextureMode(render_target);
    BeginMode2D(camera);
    // Under a background that covers the picture, clearing it first would
    // only cost a pass over every pixel (and, in the first frame, a wait for
    // it before the background can be copied in).
    if (!screen_background_covers_picture()) ClearBackground(BLACK);

    draw_blocks();
    draw_tentacles();
    build_draw_list();
    sort_draw_list(0, ENTITY_COUNT - 1);
    draw_entities();
    draw_rings();
    EndMode2D();
    view_area = WHOLE_WORLD;
    twins_in_view = false;

    draw_text_boxes();
    draw_screen_layer();
    if (fade_alpha != 0.0f) DrawRectangle(0, 0, SCREEN_PIXELS, SCREEN_PIXELS, Fade(fade_colour, fade_alpha));
    if (screen_state == SCREEN_PLAYING) {
        draw_hud();
        draw_patch_pointer();
        draw_cat_outline();
    }
    draw_controls_bar(screen_state == SCREEN_PLAYING || screen_state == SCREEN_SUMMARY);
    draw_map_notices();
    if (debug_overlay) {
        EndMode2D();
        DrawFPS(10, 30);
    }
    EndTextureMode();
    present_render_target();
    draw_touch_controls();
    EndDrawing();
}

void begin_unblended() {
    rlDrawRenderBatchActive();
    rlDisableColorBlend();
}

void end_unblended() {
    rlDrawRenderBatchActive();
    rlEnableColorBlend();
}

void copy_picture(const Texture2D &picture, Rectangle dest) {
    const Rectangle source = {0, 0, static_cast<float>(picture.width), -static_cast<float>(picture.height)};
    // Translucent layers leave the picture's alpha below 1; the copy gets the
    // picture's colours as they are, not blended over what was there.
    begin_plain_pictures();
    begin_unblended();
    DrawTexturePro(picture, source, dest, Vector2{0, 0}, 0.0f, WHITE);
    end_unblended();
    end_plain_pictures();
}

void present_render_target() {
    const int width = GetScreenWidth();
    const int height = GetScreenHeight();
    const Rectangle shown = picture_on_window(width, height);
    use_picture_filter(render_target.texture, static_cast<int>(shown.width));
    // The copy replaces every pixel it covers: only bars need clearing.
    const bool bars = shown.x != 0.0f || shown.y != 0.0f || shown.width != static_cast<float>(width) ||
                      shown.height != static_cast<float>(height);
    if (bars) ClearBackground(BLACK);
    copy_picture(render_target.texture, shown);
}

void reset_draw_pass() {
    for (DrawListEntry &entry : draw_list) entry = DrawListEntry{};
    view_area = WHOLE_WORLD;
    twins_in_view = false;
}
