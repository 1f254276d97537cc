/*
 * Opens, types out and closes the tutorial's message boxes. One number ties everything together:
 * an entity's text_trigger picks the definition, the box and the put-away flag of the same index.
 * check_text_triggers opens boxes and notes whether the cat is inside, while step_text_boxes
 * carries each active box through opening, showing and closing. fill_box_defs has to run after
 * reset_text_boxes, which wipes the definitions.
 */
#include "sim/text_boxes.h"

#include <cstring>

#include "sim/control_marks.h"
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
bool box_put_away[TEXT_BOX_COUNT];
int32_t box_pattern_phase;

namespace {

// A box takes 14 steps to open fully, the last one clamped to 1.
constexpr double OPEN_STEP = 0.075;
constexpr int32_t TRIGGER_CLOSE_DELAY = 10;
constexpr float BOX_TEXT_SCALE = 2.0f;

// Rectangle of the trigger area of definition d round an entity, truncated
// to whole pixels.
Rectangle trigger_area(const Entity &e, const BoxDef &d) {
    // The entity is the centre: x 300.5 with width 200 gives 200.5, cut to 200. The cut goes
    // towards zero, so -49.5 becomes -49.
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
        // Typing holds the wait at zero, so the delay runs only once the whole text shows. With a
        // delay of 10 the box starts closing on the eleventh step after the last character, or as
        // soon as the cat has left if that is later.
        box.wait = 0;
    }
    if (box.wait > box.close_delay && !box.cat_inside) box.phase = BOX_CLOSING;
}

void step_closing(TextBox &box) {
    box.chars_shown = 0;
    box.openness = static_cast<float>(box.openness - OPEN_STEP);
    if (box.openness <= 0.0f) {
        box.openness = 0.0f;
        // The box stays active while it shrinks, which keeps the trigger check from reopening it
        // halfway.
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

}  // namespace

// Definitions stay, and the put-away flags go, so a box whose area the cat still stands in can
// open again on the next check.
void clear_text_boxes() {
    for (TextBox &box : text_boxes) box = TextBox{};
    for (bool &put_away : box_put_away) put_away = false;
}

Rectangle text_box_target(int32_t slot) {
    const TextBox &box = text_boxes[slot];
    if (!box.active || box.phase == BOX_CLOSING) return Rectangle{0, 0, 0, 0};
    // The stored position is the centre. The full size counts even while the box is still opening.
    return Rectangle{box.x - box.width / 2, box.y - box.height / 2, box.width, box.height};
}

void continue_text_box(int32_t slot) {
    // The unsigned cast rejects negative slots too. A shut box is left alone, so it is not marked
    // as put away.
    if (static_cast<uint32_t>(slot) >= TEXT_BOX_COUNT || !text_boxes[slot].active) return;
    text_boxes[slot].chars_shown = 0;
    // Openness is kept, so the box shrinks from its present size; from fully open that takes about
    // 14 steps.
    text_boxes[slot].phase = BOX_CLOSING;
    // Without this the next trigger check after closing would open the box again, since the cat is
    // still inside.
    box_put_away[slot] = true;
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
    // Definition d shows message d; index 0 and those above 8 stay zeroed.
    for (int32_t d = 1; d <= 8; ++d) {
        const float height = d <= 3 ? 200.0f : 240.0f;
        box_defs[d] = BoxDef{d, Rectangle{512, 200, 900, height}, Rectangle{0, 0, 200, 200}};
    }
}

void open_text_box(int32_t slot, int32_t x, int32_t y, int32_t width, int32_t height, int32_t message,
                   int32_t close_delay) {
    // The slot is not checked here, so callers must pass 0 to 15. A box already open starts again
    // from shut.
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
    // The next trigger check sets this again if the cat is still in the area.
    box.cat_inside = 0;
}

void check_text_triggers() {
    if (!valid_slot(player_slot)) return;
    const Entity &cat = entities[player_slot];
    const Rectangle cat_point = {cat.x, cat.y, 1, 1};
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        const Entity &e = entities[slot];
        if (!e.active || slot == player_slot) continue;
        // A negative trigger becomes a huge number and is skipped by the range test below.
        const uint32_t d = static_cast<uint32_t>(e.text_trigger);
        if (d >= TEXT_BOX_COUNT) continue;
        if (CheckCollisionRecs(trigger_area(e, box_defs[d]), cat_point)) {
            text_boxes[d].cat_inside = 1;
            if (!text_boxes[d].active && !box_put_away[d]) open_from_definition(static_cast<int32_t>(d));
        } else {
            text_boxes[d].cat_inside = 0;
            // Leaving the area is what lets a box the player put away open on the next visit.
            box_put_away[d] = false;
        }
    }
}

void step_text_boxes() {
    for (TextBox &box : text_boxes) {
        if (!box.active) continue;
        // One handler runs per box and step, so a phase set by it takes effect on the next step.
        switch (box.phase) {
            case BOX_OPENING: step_opening(box); break;
            case BOX_SHOWING: step_showing(box); break;
            case BOX_CLOSING: step_closing(box); break;
            default: break;
        }
    }
    // The pattern drifts even while no box is open.
    drift_pattern();
}
