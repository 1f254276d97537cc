/*
 * Draws a message box and sets its text word by word. The message is cut into words, their
 * measured widths decide the line breaks, and the layout turns lines and pen positions into screen
 * positions that the drawing then uses as they are. Measuring comes in as a function, so the
 * layout itself needs no loaded font.
 */
#include "draw/text_boxes.h"

#include <cstring>
#include <string>

#include "player/input_device.h"
#include "shell/assets.h"

namespace {

constexpr float FRAME_THICKNESS = 4.0f;
constexpr float FILL_INSET = 3.0f;
constexpr float FILL_OPACITY = 0.9f;
constexpr float WRAP_FRACTION = 0.9f;
constexpr float LEFT_MARGIN_FRACTION = 0.05f;
constexpr float LINE_GAP_FRACTION = 0.25f;   // of a line height, between lines
constexpr float TEXT_SPACING = 1.0f;

bool is_word_separator(char c) { return c == ' ' || c == ','; }

Vector2 measure_bubble_text(const char *text, float size) {
    return MeasureTextEx(font_16x_bubble, text, size, TEXT_SPACING);
}

}  // namespace

BoxWords split_box_words(const char *text) {
    // The zeroed buffer, with one byte fewer copied than it holds, keeps a long message
    // terminated.
    BoxWords words{};
    std::strncpy(words.buffer, text, BOX_TEXT_CAPACITY - 1);
    bool in_word = false;
    for (int32_t i = 0; words.buffer[i] != '\0'; ++i) {
        if (is_word_separator(words.buffer[i])) {
            // Each separator becomes a terminator, so a run of them makes no empty words: "Go,
            // cat" gives starts 0 and 4.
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
    // The full width is used here, not the opened one, so the line breaks stay put while the box
    // opens.
    layout.breaks = wrap_words(widths, count, box.width * WRAP_FRACTION, blank.x, layout.line, pens);

    Vector2 origin;
    if (layout.breaks > 0) {
        const float w = box.width * box.openness;
        // Two breaks at a line height of 20 give 3 * 20 + 0.25 * 20 * 2 = 70, which matches lines
        // set 25 apart.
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

    // Repeating lets the pattern rectangle run past the texture's edge as its offset drifts.
    SetTextureWrap(box_tex, TEXTURE_WRAP_REPEAT);
    const Rectangle pattern = {box_pattern_u, box_pattern_v, 128, 32};
    const Rectangle inside = {frame.x + FILL_INSET, frame.y + FILL_INSET, w - 2 * FILL_INSET, h - 2 * FILL_INSET};
    DrawTexturePro(box_tex, pattern, inside, Vector2{0, 0}, 0.0f, Fade(WHITE, FILL_OPACITY));

    if (box.chars_shown == 0) return;
    // The message names the controls as the player presses them now.
    const std::string text = with_control_names(box.text, input_device());
    // The copy takes the replaced text and leaves the shared box alone; its pointer holds only
    // while text lives.
    TextBox shown = box;
    shown.text = text.c_str();
    const BoxTextLayout layout = layout_box_text(shown, static_cast<float>(font_16x_bubble.baseSize), measure_bubble_text);
    for (int32_t i = 0; i < layout.words.count; ++i) {
        DrawTextEx(font_16x_bubble, box_word(layout.words, i), layout.position[i], layout.size, TEXT_SPACING, WHITE);
    }
}
