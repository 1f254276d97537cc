/*
 * Draws the in-game HUD over the world: edge shades, a two-sided segment meter with sparks, four
 * cooldown gauges and the people count. draw_hud runs the parts from back to front and reads the
 * game record and the camera, so both must be up to date for the frame. It also has side effects:
 * it caps game.meter_segments and takes random numbers for the shimmer. prepare_hud may store the
 * shade gradients in a picture beforehand; without one, draw_shades draws the gradients directly.
 * The overlap tests use the same layout constants as the drawing, so the two move together.
 */
#include "draw/hud.h"

#include <cmath>
#include <cstdio>

#include "draw/plain_pictures.h"
#include "draw/sprites.h"
#include "draw/world_draw.h"
#include "player/actions.h"
#include "player/input_device.h"
#include "player/key_bindings.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/screen_state.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/text_boxes.h"

namespace {

constexpr float SHADE_HEIGHT = 75.0f;
constexpr float GAUGE_FULL_HEIGHT = 112.0f;
constexpr float CELL = 16.0f;
constexpr float SEGMENT_SIZE = 64.0f;
constexpr float SEGMENT_Y = 20.0f;
// Smaller than SEGMENT_SIZE, so neighbouring 64-pixel cells overlap by 28 pixels and the one drawn
// later lies on top.
constexpr float SEGMENT_PITCH = 36.0f;
constexpr float LEFT_SEGMENT_X = 416.0f;
constexpr float RIGHT_SEGMENT_X = 544.0f;
constexpr float CELL_LEFT_EMPTY = 0.0f;
constexpr float CELL_RIGHT_EMPTY = 16.0f;
constexpr float CELL_LEFT_LIT = 32.0f;
constexpr float CELL_RIGHT_LIT = 48.0f;
constexpr float CELL_PEOPLE = 128.0f;
constexpr float GAUGE_Y = 904.0f;
constexpr float GAUGE_PITCH = 94.0f;
constexpr float GAUGE_X = 4.0f;
constexpr float PEOPLE_LABEL_X = 758.0f;
constexpr float PEOPLE_LABEL_Y = 940.0f;
constexpr float KEY_TAG_SIZE = 30.0f;
constexpr float FAST_FORWARD_X = 452.0f;
constexpr float FAST_FORWARD_Y = 972.0f;
constexpr float CARDS_FADED = 0.3f;
constexpr Color SHADE_OPAQUE = {0, 0, 0, 255};
constexpr Color SHADE_CLEAR = {0, 0, 0, 0};

Rectangle ui_cell(float cell_x) { return Rectangle{cell_x, 0, CELL, CELL}; }

void draw_ui_cell(const Texture2D &sheet, float cell_x, float x, float y, Color colour) {
    DrawTexturePro(sheet, ui_cell(cell_x), Rectangle{x, y, SEGMENT_SIZE, SEGMENT_SIZE}, Vector2{0, 0}, 0.0f, colour);
}

// Segments count outwards from the middle: k = 0 gives 416 on the left and 544 on the right, k = 3
// gives 308 and 652. Empty and lit cells share these positions, so they line up.
float left_segment_x(int32_t k) { return LEFT_SEGMENT_X - SEGMENT_PITCH * k; }
float right_segment_x(int32_t k) { return RIGHT_SEGMENT_X + SEGMENT_PITCH * k; }

void draw_shade_gradients() {
    DrawRectangleGradientV(0, 0, SCREEN_PIXELS, static_cast<int>(SHADE_HEIGHT), SHADE_OPAQUE, SHADE_CLEAR);
    DrawRectangleGradientV(0, SCREEN_PIXELS - static_cast<int>(SHADE_HEIGHT), SCREEN_PIXELS, static_cast<int>(SHADE_HEIGHT), SHADE_CLEAR, SHADE_OPAQUE);
}

// The shades' gradients drawn once, unblended, into a picture of their own,
// which then holds the very colours and opacities the gradients give each
// pixel: drawn from it through the plain shader they blend over the world
// the same, on software OpenGL's fast path. Made before the first frame
// that shows the HUD, where pictures are drawn blue first, then kept.
RenderTexture2D shades_picture{};
// Set at the first real attempt, so that a failed load is not repeated every frame.
bool shades_picture_tried = false;

void draw_shades() {
    if (shades_picture.id == 0) {
        draw_shade_gradients();
        return;
    }
    // The picture's rows are kept bottom first: the top shade is its last rows.
    constexpr float side = SCREEN_PIXELS;
    // The negative height makes raylib read the strip upside down, which undoes the bottom-first
    // storage. Source and destination are both SHADE_HEIGHT tall, so nothing is scaled.
    const Rectangle top = {0, side - SHADE_HEIGHT, side, -SHADE_HEIGHT};
    const Rectangle bottom = {0, 0, side, -SHADE_HEIGHT};
    begin_plain_pictures();
    DrawTexturePro(shades_picture.texture, top, Rectangle{0, 0, side, SHADE_HEIGHT}, Vector2{0, 0}, 0.0f, WHITE);
    DrawTexturePro(shades_picture.texture, bottom, Rectangle{0, side - SHADE_HEIGHT, side, SHADE_HEIGHT}, Vector2{0, 0},
                   0.0f, WHITE);
    end_plain_pictures();
}

// The tiny pumpkin between the meter's two rows of empty segments, all
// untinted.
void draw_empty_meter() {
    begin_plain_pictures();
    DrawTextureEx(plain_twin(tex_tiny_pumpkin), Vector2{464, 2}, 0.0f, 3.0f, WHITE);
    const Texture2D &sheet = plain_twin(tex_ui);
    for (int32_t k = 0; k < METER_SEGMENT_COUNT; ++k) {
        draw_ui_cell(sheet, CELL_LEFT_EMPTY, left_segment_x(k), SEGMENT_Y, WHITE);
        draw_ui_cell(sheet, CELL_RIGHT_EMPTY, right_segment_x(k), SEGMENT_Y, WHITE);
    }
    end_plain_pictures();
}

// The front (outermost) left segment glows additively.
void draw_lit_meter(int32_t lit) {
    // The loop below reads the shimmer arrays up to lit - 1, so lit must not exceed
    // METER_SEGMENT_COUNT; draw_hud passes the clamped count.
    const MeterShimmer shimmer = shimmer_lit_meter(lit);
    for (int32_t i = 0; i < lit; ++i) {
        const bool front = i == lit - 1;
        if (front) BeginBlendMode(BLEND_ADDITIVE);
        draw_ui_cell(tex_ui, CELL_LEFT_LIT, left_segment_x(i), SEGMENT_Y, Fade(ORANGE, shimmer.left[i]));
        if (front) EndBlendMode();
        draw_ui_cell(tex_ui, CELL_RIGHT_LIT, right_segment_x(i), SEGMENT_Y, Fade(ORANGE, shimmer.right[i]));
    }
}

void draw_sparks() {
    for (const MeterSpark &spark : game.meter_sparks) {
        if (spark.alpha <= 0.01f) continue;
        // A spark's radius goes from 2 at y = -10 to 6 at y = 50. Its black copy, 3 pixels right
        // and down, is drawn first so that it stays behind as a shadow.
        const float r = remap(spark.y, -10, 50, 2, 6);
        DrawCircle(static_cast<int>(spark.x + 3), static_cast<int>(spark.y + 3), r, Fade(BLACK, spark.alpha * 0.5f));
        DrawCircle(static_cast<int>(spark.x), static_cast<int>(spark.y), r, Fade(ORANGE, spark.alpha));
    }
}

// Hue swings between orange and yellow once every 90 steps.
Color people_count_colour() {
    // pulse_angle is in degrees, hence the conversion for std::sin. The sine moves the hue 20
    // either side of 37, so it stays between 17 and 57.
    const float hue = static_cast<float>(std::sin(pulse_angle * PI / 180.0) * 20.0 + 37.0);
    return Fade(ColorFromHSV(hue, 1.0f, 1.0f), 0.75f);
}

void draw_people_count() {
    DrawTexturePro(tex_ui, ui_cell(CELL_PEOPLE), Rectangle{674, 950, 64, 64}, Vector2{0, 0}, 0.0f, WHITE);
    const float label_size = static_cast<float>(font_3x_square.baseSize * 3);
    DrawTextEx(font_3x_square, "PEOPLE IN TOWN", Vector2{PEOPLE_LABEL_X + 2, PEOPLE_LABEL_Y + 2}, label_size, 3.0f,
               Fade(BLACK, 0.75f));
    DrawTextEx(font_3x_square, "PEOPLE IN TOWN", Vector2{PEOPLE_LABEL_X, PEOPLE_LABEL_Y}, label_size, 3.0f, ORANGE);
    const CountText count = people_count_text(game.people_count);
    const float size = static_cast<float>(font_16x_bubble.baseSize * 3);
    DrawTextEx(font_16x_bubble, count.text, Vector2{754, 960}, size, 1.0f, people_count_colour());
}

// A key's name on a small dark tag, at the corner of an action gauge.
void draw_key_tag(const char *name, float x, float y, float alpha) {
    const float size = static_cast<float>(font_3x_square.baseSize * 4);
    const float text_width = MeasureTextEx(font_3x_square, name, size, 2.0f).x;
    // The tag is at least KEY_TAG_SIZE wide and grows to the left, its right edge staying at x +
    // 30. A name 40 pixels wide gives a tag of 52 that starts at x - 22, with 6 pixels of room on
    // each side.
    const float width = text_width + 12.0f > KEY_TAG_SIZE ? text_width + 12.0f : KEY_TAG_SIZE;
    const Rectangle tag = {x + KEY_TAG_SIZE - width, y, width, KEY_TAG_SIZE};
    DrawRectangleRec(tag, Fade(BLACK, 0.8f * alpha));
    DrawRectangleLinesEx(tag, 2.0f, Fade(ORANGE, alpha));
    DrawTextEx(font_3x_square, name, Vector2{tag.x + (width - text_width) / 2, y + 5}, size, 2.0f, Fade(WHITE, alpha));
}

// The four gauge cards with their key tags, on the screen.
Rectangle cards_area() {
    // The tags stick out above the gauges by half their size, so the area starts at 904 - 15 = 889
    // rather than at GAUGE_Y.
    const float top = GAUGE_Y - KEY_TAG_SIZE / 2;
    return Rectangle{GAUGE_X, top, GAUGE_PITCH * 4, static_cast<float>(SCREEN_PIXELS) - top};
}

// What the player steers and must see: the cat and its attractors,
// repulsers and bombs.
bool cat_or_drop(int32_t slot) {
    const Entity &e = entities[slot];
    if (!e.active || !e.visible) return false;
    // The cat counts whatever its state, so its slot is checked before the switch on states.
    if (slot == player_slot) return true;
    switch (e.state) {
        case STATE_ATTRACTOR:
        case STATE_REPULSER:
        case STATE_BOMB_WAIT:
        case STATE_BOMB_PRIMED:
        case STATE_BOMB_FUSE: return true;
        default: return false;
    }
}

// Two opposite corners are enough only while the camera is not rotated; a turned view would need
// all four.
Rectangle on_screen(Rectangle world) {
    const Vector2 a = GetWorldToScreen2D({world.x, world.y}, camera);
    const Vector2 b = GetWorldToScreen2D({world.x + world.width, world.y + world.height}, camera);
    return Rectangle{a.x, a.y, b.x - a.x, b.y - a.y};
}

// Shown while the stage runs at fast-forward.
void draw_fast_forward_mark() {
    if (!fast_forward_on) return;
    char mark[16];
    std::snprintf(mark, sizeof mark, ">> X%d", FAST_FORWARD_STEPS);
    const float size = static_cast<float>(font_16x_bubble.baseSize * 2);
    DrawTextEx(font_16x_bubble, mark, Vector2{FAST_FORWARD_X, FAST_FORWARD_Y}, size, 2.0f, Fade(YELLOW, 0.85f));
}

}  // namespace

// The range is reversed: cooldown 0 gives the full 112 pixels, and ACTION_COOLDOWN, just after
// use, gives 0.
float gauge_fill_height(float cooldown) { return remap(cooldown, 0, ACTION_COOLDOWN, GAUGE_FULL_HEIGHT, 0); }

// The cap is written back to the game record, not just returned. There is no lower limit: for zero
// or a negative count the drawing loops simply do not run.
int32_t clamp_meter_segments() {
    if (game.meter_segments > METER_SEGMENT_COUNT) game.meter_segments = METER_SEGMENT_COUNT;
    return game.meter_segments;
}

MeterShimmer shimmer_lit_meter(int32_t lit) {
    MeterShimmer shimmer{};
    for (int32_t i = 0; i < lit && i < METER_SEGMENT_COUNT; ++i) {
        // Each lit segment takes two random numbers, so 3 lit segments take six. Changing the
        // order or number of these calls shifts whatever is drawn from the same source afterwards.
        // Opacity starts at 0.5, or at 0.8 for the outermost right segment.
        shimmer.left[i] = random_below(50) / 100.0f + 0.5f;
        const bool front = i == lit - 1;
        shimmer.right[i] = front ? random_below(20) / 100.0f + 0.8f : random_below(50) / 100.0f + 0.5f;
    }
    return shimmer;
}

// Twelve characters hold the longest int32_t, a minus sign with ten digits, and the closing zero.
// A count of 42 becomes "00042", and counts above 99999 keep all their digits.
CountText people_count_text(int32_t count) {
    CountText out{};
    std::snprintf(out.text, sizeof out.text, "%05d", count);
    return out;
}

void draw_action_gauge(int32_t i, float x, float y, float alpha) {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends
    // before the arrays are read.
    if (static_cast<uint32_t>(i) >= 4) return;
    const float h = gauge_fill_height(game.action_cooldown[i]);
    const Color tint = Fade(WHITE, alpha);
    // The pattern's source rectangle shifts with i and the scrolling offsets and can run past the
    // texture's edge, so the texture has to repeat there.
    SetTextureWrap(box_tex, TEXTURE_WRAP_REPEAT);
    const Rectangle pattern = {42.0f * i + box_pattern_u, 18.0f * i + box_pattern_v, 20, 28};
    // The fill stands on a fixed bottom edge at y + 112 and rises: a height of 28 covers y + 84 to
    // y + 112. The tab picture is drawn afterwards so that it lies over the fill.
    DrawTexturePro(box_tex, pattern, Rectangle{x + 8, y + GAUGE_FULL_HEIGHT - h, 72, h}, Vector2{0, 0}, 0.0f, tint);
    DrawTexturePro(tex_ui_tab, Rectangle{22.0f * i, 0, 22, 30}, Rectangle{x, y, 88, 120}, Vector2{0, 0}, 0.0f, tint);
    const char *key = gauge_key_label(i);
    if (key[0] != '\0') draw_key_tag(key, x + 88 - KEY_TAG_SIZE, y - KEY_TAG_SIZE / 2, alpha);
}

const char *gauge_key_label(int32_t i) {
    // An index out of range and the touch controls both give an empty string, not null, so
    // draw_action_gauge can test the first character without a null check.
    if (static_cast<uint32_t>(i) >= 4 || input_device() == DEVICE_TOUCH) return "";
    if (input_device() == DEVICE_GAMEPAD) return gamepad_button_label(ACTION_BUTTONS[i]);
    // The name may be null for a key that has none; the question mark keeps the result printable.
    const char *name = bound_key_name(key_bindings.key[i]);
    return name ? name : "?";
}

bool cards_hide_cat_or_drop() {
    const Rectangle cards = cards_area();
    // Looks through every slot and stops at the first overlap, so a single hidden drop is enough
    // to fade all four cards.
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        if (!cat_or_drop(slot)) continue;
        if (CheckCollisionRecs(cards, on_screen(drawn_area(steady_geometry(entities[slot]))))) return true;
    }
    return false;
}

bool hud_covers(Rectangle area) {
    // The two shades with the meter and the gauges inside them.
    const float top = SEGMENT_Y + SEGMENT_SIZE;
    const float gauges_w = GAUGE_X + GAUGE_PITCH * 4;
    const float bottom = static_cast<float>(SCREEN_PIXELS) - SHADE_HEIGHT;
    // The meter ends at 20 + 64 = 84, below the 75-pixel shade, so the top rectangle reaches down
    // to there. The gauges take 4 + 94 * 4 = 380 pixels from the left. The rectangles may overlap,
    // since one hit decides.
    const Rectangle covered[3] = {{0, 0, static_cast<float>(SCREEN_PIXELS), top},
                                  {0, bottom, static_cast<float>(SCREEN_PIXELS), SHADE_HEIGHT},
                                  {0, GAUGE_Y, gauges_w, static_cast<float>(SCREEN_PIXELS) - GAUGE_Y}};
    for (const Rectangle &r : covered) {
        if (CheckCollisionRecs(area, r)) return true;
    }
    return false;
}

void prepare_hud() {
    // Calls that come too early leave the flag unset and can try again later. Once the flag is
    // set, the outcome stands for the rest of the run.
    if (shades_picture_tried || !IsWindowReady() || !pictures_blue_first()) return;
    shades_picture_tried = true;
    shades_picture = load_picture_target(SCREEN_PIXELS);
    if (shades_picture.id == 0) return;
    BeginTextureMode(shades_picture);
    ClearBackground(BLANK);
    // Blending into the blank picture would multiply the opacity by itself, turning 0.5 into 0.25,
    // and the shades would come out too faint when drawn over the world.
    begin_unblended();
    draw_shade_gradients();
    end_unblended();
    EndTextureMode();
}

void draw_hud() {
    draw_shades();
    draw_empty_meter();
    draw_lit_meter(clamp_meter_segments());
    draw_sparks();
    // Worked out once before the loop, so that the four cards always share one opacity.
    const float cards_alpha = cards_hide_cat_or_drop() ? CARDS_FADED : 1.0f;
    for (int32_t i = 0; i < 4; ++i) draw_action_gauge(i, GAUGE_X + GAUGE_PITCH * i, GAUGE_Y, cards_alpha);
    draw_people_count();
    draw_fast_forward_mark();
}
