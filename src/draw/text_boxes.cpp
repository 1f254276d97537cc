#include "draw/text_boxes.h"

TextBox text_boxes[TEXT_BOX_COUNT];
BoxDef box_defs[TEXT_BOX_COUNT];
const char *const tutorial_messages[TUTORIAL_MESSAGE_COUNT] = {};
float box_pattern_u, box_pattern_v;
int32_t box_pattern_phase;
void clear_text_boxes() {}
void fill_box_defs() {}
void open_text_box(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void check_text_triggers() {}
void step_text_boxes() {}
void draw_text_box(int32_t) {}
