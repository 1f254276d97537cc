// Tutorial message boxes: where each one is, how far it has opened and how
// much of its message it shows, stepped with the game.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int TEXT_BOX_COUNT = 16;
constexpr int TUTORIAL_MESSAGE_COUNT = 9;   // index 0 unused

struct TextBox {
    float x, y, width, height;
    float openness;
    float text_scale;
    uint8_t active;
    uint8_t cat_inside;
    int32_t chars_shown;
    int32_t close_delay;
    int32_t phase;   // 0 opening, 1 showing, 2 closing
    int32_t wait;
    const char *text;
};

struct BoxDef {
    int32_t message;
    Rectangle box;       // x, y: centre
    Rectangle trigger;   // only width and height are used
};

enum BoxPhase : int32_t {
    BOX_OPENING = 0,
    BOX_SHOWING = 1,
    BOX_CLOSING = 2,
};

extern TextBox text_boxes[TEXT_BOX_COUNT];
extern BoxDef box_defs[TEXT_BOX_COUNT];
extern const char *const tutorial_messages[TUTORIAL_MESSAGE_COUNT];
extern float box_pattern_u, box_pattern_v;
// A box the player continued past stays shut until the cat leaves its area.
extern bool box_put_away[TEXT_BOX_COUNT];
extern int32_t box_pattern_phase;

// Closes every box at once.
void clear_text_boxes();
// Every box closed, no definitions and the fill pattern at rest, as the
// program starts them.
void reset_text_boxes();
// The tutorial's box definitions: message, box and trigger size.
void fill_box_defs();
// Opens box slot centred at (x, y) with a message; once it has waited
// close_delay steps with the cat outside, it closes.
void open_text_box(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height, int32_t message,
                   int32_t close_delay);
// Once a frame in the tutorial: opens the box of every trigger entity the cat stands at.
void check_text_triggers();
// Where box slot 0 to 15 answers a click or a tap: the whole open box, or
// nothing while it is shut or closing.
Rectangle text_box_target(int32_t slot);
// Closes a box at once, as a tap on it does; it opens again only after the
// cat has left its trigger area and come back.
void continue_text_box(int32_t slot);
// One step of every box (open, type the text, close) and of the fill pattern's drift.
void step_text_boxes();
