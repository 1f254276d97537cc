#include "draw/text_boxes.h"

#include <cstring>
#include <string>

#include "player/input_device.h"
#include "shell/assets.h"
#include "sim/entity.h"

TextBox text_boxes[TEXT_BOX_COUNT];
BoxDef box_defs[TEXT_BOX_COUNT];
const char *const tutorial_messages[TUTORIAL_MESSAGE_COUNT] = {
    "",
    "USE BOMBS TO BREAK ROCKS. PRESS " BOMB_MARK " TO DROP ONE. YOU NEED 5 PEOPLE NEAR ONE TO DETONATE.",
    "GUIDE PEOPLE TO THE PUMPKIN PATCH",
    "FILL YOUR METER BY FEEDING THE PUMPKIN. THE METER DRAINS OVER TIME.",
    "ATTRACTORS DRAW PEOPLE TO THEM. PRESS " ATTRACT_MARK " TO DROP ONE. THE IMMEDIATE EFFECT IS MILD.",
    "REPULSERS SCARE PEOPLE AWAY. PRESS " REPEL_MARK " TO DROP ONE. THE EFFECT IS VERY STRONG.",
    "COPS BEAT UP THUGS ON CONTACT. THEY WILL FOLLOW THE CAT IF YOU YELL. PRESS " MEOW_MARK " TO MEOW.",
    "MEOWING NEAR ATTRACTORS OR REPULSERS WILL RECALL THEM. USE THIS TO EXPERIMENT AND CORRECT MISTAKES.",
    "THUGS SPAWN AT CRACK SHACKS, AND WILL KILL PEOPLE ON CONTACT. USE COPS TO BOX THEM IN AND SPAWN TRAP.",
};
float box_pattern_u, box_pattern_v;
int32_t box_pattern_phase;

namespace {

constexpr double OPEN_STEP = 0.075;
constexpr int32_t TRIGGER_CLOSE_DELAY = 10;
constexpr float BOX_TEXT_SCALE = 2.0f;
constexpr float FRAME_THICKNESS = 4.0f;
constexpr float FILL_INSET = 3.0f;
constexpr float FILL_OPACITY = 0.9f;
constexpr float WRAP_FRACTION = 0.9f;
constexpr float LEFT_MARGIN_FRACTION = 0.05f;
constexpr float LINE_GAP_FRACTION = 0.25f;   // of a line height, between lines
constexpr float TEXT_SPACING = 1.0f;

bool is_word_separator(char c) { return c == ' ' || c == ','; }

// Rectangle of the trigger area of definition d round an entity, truncated
// to whole pixels.
Rectangle trigger_area(const Entity &e, const BoxDef &d) {
    const float left = static_cast<float>(e.x - 0.5 * d.trigger.width);
    const float top = static_cast<float>(e.y - 0.5 * d.trigger.height);
    return Rectangle{static_cast<float>(static_cast<int32_t>(left)), static_cast<float>(static_cast<int32_t>(top)),
                     static_cast<float>(static_cast<int32_t>(d.trigger.width)),
                     static_cast<float>(static_cast<int32_t>(d.trigger.height))};
}

void open_from_definition(int32_t d) {
    const BoxDef &def = box_defs[d];
    open_text_box(d, static_cast<int32_t>(def.box.x), static_cast<int32_t>(def.box.y),
                  static_cast<int32_t>(def.box.width), static_cast<int32_t>(def.box.height), def.message,
                  TRIGGER_CLOSE_DELAY);
}

void step_opening(TextBox &box) {
    box.openness = static_cast<float>(box.openness + OPEN_STEP);
    if (box.openness >= 1.0f) {
        box.openness = 1.0f;
        box.phase = BOX_SHOWING;
    }
}

void step_showing(TextBox &box) {
    box.wait += 1;
    if (box.chars_shown < static_cast<int32_t>(std::strlen(box.text))) {
        box.chars_shown += 1;
        box.wait = 0;
    }
    if (box.wait > box.close_delay && !box.cat_inside) box.phase = BOX_CLOSING;
}

void step_closing(TextBox &box) {
    box.chars_shown = 0;
    box.openness = static_cast<float>(box.openness - OPEN_STEP);
    if (box.openness <= 0.0f) {
        box.openness = 0.0f;
        box.active = 0;
    }
}

// The fill pattern drifts half a pixel diagonally every second step.
void drift_pattern() {
    if (box_pattern_phase == 0) {
        box_pattern_u -= 0.5f;
        box_pattern_v += 0.5f;
        box_pattern_phase = 1;
    } else {
        box_pattern_phase = 0;
    }
}

Vector2 measure_bubble_text(const char *text, float size) {
    return MeasureTextEx(font_16x_bubble, text, size, TEXT_SPACING);
}

}  // namespace

void clear_text_boxes() {
    for (TextBox &box : text_boxes) box = TextBox{};
}

void reset_text_boxes() {
    clear_text_boxes();
    for (BoxDef &d : box_defs) d = BoxDef{};
    box_pattern_u = 0.0f;
    box_pattern_v = 0.0f;
    box_pattern_phase = 0;
}

void fill_box_defs() {
    for (BoxDef &d : box_defs) d = BoxDef{};
    for (int32_t d = 1; d <= 8; ++d) {
        const float height = d <= 3 ? 200.0f : 240.0f;
        box_defs[d] = BoxDef{d, Rectangle{512, 200, 900, height}, Rectangle{0, 0, 200, 200}};
    }
}

void open_text_box(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height, int32_t message,
                   int32_t close_delay) {
    TextBox &box = text_boxes[slot];
    box.x = static_cast<float>(x);
    box.y = static_cast<float>(y);
    box.width = static_cast<float>(width);
    box.height = static_cast<float>(height);
    box.openness = 0.0f;
    box.text_scale = BOX_TEXT_SCALE;
    box.close_delay = close_delay;
    box.phase = BOX_OPENING;
    box.wait = 0;
    box.chars_shown = 0;
    // An unknown message shows an empty box rather than reading past the table.
    const bool known = static_cast<uint32_t>(message) < TUTORIAL_MESSAGE_COUNT;
    box.text = known ? tutorial_messages[message] : tutorial_messages[0];
    box.active = 1;
    box.cat_inside = 0;
}

void check_text_triggers() {
    if (!valid_slot(player_slot)) return;
    const Entity &cat = entities[player_slot];
    const Rectangle cat_point = {cat.x, cat.y, 1, 1};
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        const Entity &e = entities[slot];
        if (!e.active || slot == player_slot) continue;
        const uint32_t d = static_cast<uint32_t>(e.text_trigger);
        if (d >= TEXT_BOX_COUNT) continue;
        if (CheckCollisionRecs(trigger_area(e, box_defs[d]), cat_point)) {
            text_boxes[d].cat_inside = 1;
            if (!text_boxes[d].active) open_from_definition(static_cast<int32_t>(d));
        } else {
            text_boxes[d].cat_inside = 0;
        }
    }
}

void step_text_boxes() {
    for (TextBox &box : text_boxes) {
        if (!box.active) continue;
        switch (box.phase) {
            case BOX_OPENING: step_opening(box); break;
            case BOX_SHOWING: step_showing(box); break;
            case BOX_CLOSING: step_closing(box); break;
            default: break;
        }
    }
    drift_pattern();
}

BoxWords split_box_words(const char *text) {
    BoxWords words{};
    std::strncpy(words.buffer, text, BOX_TEXT_CAPACITY - 1);
    bool in_word = false;
    for (int32_t i = 0; words.buffer[i] != '\0'; ++i) {
        if (is_word_separator(words.buffer[i])) {
            words.buffer[i] = '\0';
            in_word = false;
        } else if (!in_word) {
            words.start[words.count++] = i;
            in_word = true;
        }
    }
    return words;
}

int32_t wrap_words(const float *widths, int32_t count, float wrap_width, float space, int32_t *line, float *pen) {
    int32_t current = 0;
    float x = 0.0f;
    for (int32_t i = 0; i < count; ++i) {
        if (x + widths[i] > wrap_width) {
            current += 1;
            x = 0.0f;
        }
        line[i] = current;
        pen[i] = x;
        x += widths[i] + space;
    }
    return current;
}

BoxTextLayout layout_box_text(const TextBox &box, float base_size, MeasureBoxText measure) {
    BoxTextLayout layout{};
    layout.words = split_box_words(box.text);
    layout.size = base_size * box.text_scale;

    const int32_t count = layout.words.count;
    float widths[BOX_WORD_CAPACITY];
    float pens[BOX_WORD_CAPACITY];
    for (int32_t i = 0; i < count; ++i) widths[i] = measure(box_word(layout.words, i), layout.size).x;
    const Vector2 blank = measure(" ", layout.size);
    const float line_height = blank.y;
    layout.breaks = wrap_words(widths, count, box.width * WRAP_FRACTION, blank.x, layout.line, pens);

    Vector2 origin;
    if (layout.breaks > 0) {
        const float w = box.width * box.openness;
        const float block_height =
            (layout.breaks + 1) * line_height + LINE_GAP_FRACTION * line_height * layout.breaks;
        origin = {box.x - 0.5f * w + LEFT_MARGIN_FRACTION * w, box.y - 0.5f * block_height};
    } else {
        const Vector2 whole = measure(box.text, layout.size);
        origin = {box.x - 0.5f * whole.x, box.y - 0.5f * whole.y};
    }
    const float line_pitch = (1.0f + LINE_GAP_FRACTION) * line_height;
    for (int32_t i = 0; i < count; ++i) {
        layout.position[i] = {origin.x + pens[i], origin.y + line_pitch * layout.line[i]};
    }
    return layout;
}

void draw_text_box(int32_t slot) {
    const TextBox &box = text_boxes[slot];
    if (!box.active) return;
    const float w = box.width * box.openness;
    const float h = box.height * box.openness;
    const Rectangle frame = {box.x - 0.5f * w, box.y - 0.5f * h, w, h};
    DrawRectangleLinesEx(frame, FRAME_THICKNESS, WHITE);

    SetTextureWrap(box_tex, TEXTURE_WRAP_REPEAT);
    const Rectangle pattern = {box_pattern_u, box_pattern_v, 128, 32};
    const Rectangle inside = {frame.x + FILL_INSET, frame.y + FILL_INSET, w - 2 * FILL_INSET, h - 2 * FILL_INSET};
    DrawTexturePro(box_tex, pattern, inside, Vector2{0, 0}, 0.0f, Fade(WHITE, FILL_OPACITY));

    if (box.chars_shown == 0) return;
    // The message names the controls as the player presses them now.
    const std::string text = with_control_names(box.text, input_device());
    TextBox shown = box;
    shown.text = text.c_str();
    const BoxTextLayout layout = layout_box_text(shown, static_cast<float>(font_16x_bubble.baseSize), measure_bubble_text);
    for (int32_t i = 0; i < layout.words.count; ++i) {
        DrawTextEx(font_16x_bubble, box_word(layout.words, i), layout.position[i], layout.size, TEXT_SPACING, WHITE);
    }
}
