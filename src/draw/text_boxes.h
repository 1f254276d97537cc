// Drawing the tutorial's message boxes: the frame, the drifting fill and the
// word-wrapped message.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "sim/text_boxes.h"

// One open box with its text (screen space).
void draw_text_box(int32_t slot);

// Word wrap of a box's message, kept apart from drawing so it can be checked
// against any font's measurements.

// A message holds fewer than 256 characters, so at most 128 words.
constexpr int BOX_TEXT_CAPACITY = 256;
constexpr int BOX_WORD_CAPACITY = BOX_TEXT_CAPACITY / 2;

// The message cut at blanks and commas: word i is the terminated string at
// buffer + start[i].
struct BoxWords {
    char buffer[BOX_TEXT_CAPACITY];
    int32_t start[BOX_WORD_CAPACITY];
    int32_t count;
};

BoxWords split_box_words(const char *text);
inline const char *box_word(const BoxWords &words, int32_t i) { return words.buffer + words.start[i]; }

// Line of each word and its pen position on that line when words of the given
// widths are set left to right, breaking before a word that would pass the
// wrap width. Returns the number of line breaks.
int32_t wrap_words(const float *widths, int32_t count, float wrap_width, float space, int32_t *line, float *pen);

// Size of a text in the box font at the given size (spacing 1).
using MeasureBoxText = Vector2 (*)(const char *text, float size);

struct BoxTextLayout {
    BoxWords words;
    int32_t line[BOX_WORD_CAPACITY];
    Vector2 position[BOX_WORD_CAPACITY];
    int32_t breaks;
    float size;
};

// Where every word of a box's message is drawn, in screen pixels, for a font
// of the given base size.
BoxTextLayout layout_box_text(const TextBox &box, float base_size, MeasureBoxText measure);
