/*
 * Plays sprite animations from a table of rows and runs the screen fade, the angle clocks and a
 * fixed pool of rings. A row number set on an entity selects frames, and each step copies the
 * current frame's column and row into that entity for as long as the row lasts. The table has to
 * be built first, since a row without frames ends on its first step when no repeats are left.
 * Rings are stepped by update_rings(), which step_animations() does not call.
 */
#include "sim/animation.h"

#include <initializer_list>

#include "shell/screen_state.h"
#include "sim/entity.h"

AnimationRowData animation_table[ANIMATION_ROWS];
namespace {
constexpr float CLOCKS_START = 1.0f;
}  // namespace

float pulse_angle = CLOCKS_START, wobble_clock = CLOCKS_START, bob_angle = CLOCKS_START, orbit_angle = CLOCKS_START;
Ring rings[RING_COUNT];

namespace {

struct AnimationFrame {
    int32_t column, row, duration;
};

// Clears the row before filling it, so a second call replaces the frames instead of appending.
// frame_count doubles as the write index, and a list may hold at most ANIMATION_MAX_FRAMES frames.
void fill_row(int32_t anim, std::initializer_list<AnimationFrame> frames) {
    AnimationRowData &row = animation_table[anim];
    row = AnimationRowData{};
    for (const AnimationFrame &f : frames) {
        row.columns[row.frame_count] = f.column;
        row.rows[row.frame_count] = f.row;
        row.durations[row.frame_count] = f.duration;
        ++row.frame_count;
    }
}

// The unsigned cast turns -1 into a huge number, so one comparison rejects both ends.
bool valid_ring(int32_t i) { return static_cast<uint32_t>(i) < RING_COUNT; }

// Advances one entity's animation by one step.
void step_entity_animation(Entity &e) {
    if (static_cast<uint32_t>(e.anim) >= ANIMATION_ROWS) {
        e.anim = ANIM_NONE;
        return;
    }
    const AnimationRowData &row = animation_table[e.anim];
    e.anim_tick += 1;
    // The tick is raised before the test: with a duration of 15, the fifteenth step already shows
    // the next frame.
    if (e.anim_tick >= row.durations[e.anim_frame]) {
        e.anim_tick = 0;
        e.anim_frame += 1;
        if (e.anim_frame >= row.frame_count) {
            // Loops count extra repeats, so 2 plays the row three times. The return skips the
            // frame copy below, which leaves the last frame on the sprite.
            if (e.anim_loops <= 0) {
                e.anim = ANIM_NONE;
                return;
            }
            e.anim_loops -= 1;
            e.anim_frame = 0;
        }
    }
    e.frame_col = row.columns[e.anim_frame];
    e.frame_row = row.rows[e.anim_frame];
}

// Adds step to an angle and wraps it: above 360, or at 360 too when inclusive.
float advance_angle(float angle, float step, bool wrap_at_360) {
    angle += step;
    if (angle > 360.0f || (wrap_at_360 && angle == 360.0f)) angle -= 360.0f;
    return angle;
}

}  // namespace

void build_animation_table() {
    for (AnimationRowData &row : animation_table) row = AnimationRowData{};
    fill_row(ANIM_PERSON_WALK, {{1, 0, 15}, {2, 0, 5}, {3, 0, 5}, {4, 0, 15}, {5, 0, 5}, {6, 0, 5}});
    fill_row(ANIM_CAT_WALK, {{7, 0, 10}, {8, 0, 12}, {9, 0, 11}, {10, 0, 10}});
    // The one-step idle frame is there to be left showing: it appears on step 50 and the row ends
    // on step 51.
    fill_row(ANIM_CAT_MEOW, {{12, 0, 10}, {13, 0, 30}, {12, 0, 10}, {CAT_IDLE_COLUMN, 0, 1}});
    fill_row(ANIM_WALKER_WALK, {{26, 0, 15}, {27, 0, 5}, {28, 0, 5}, {29, 0, 15}, {30, 0, 5}, {31, 0, 5}});
    fill_row(ANIM_WALKER_HIT, {{23, 0, 5}, {24, 0, 15}});
}

void set_anim(int32_t slot, int32_t anim, int32_t loops) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    e.anim = anim;
    e.anim_frame = 0;
    e.anim_tick = 0;
    e.anim_loops = loops;
}

void clear_anim(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    e.anim = ANIM_NONE;
    e.anim_frame = 0;
    e.anim_tick = 0;
    e.anim_loops = 0;
}

void step_animations() {
    for (Entity &e : entities) {
        if (e.active && e.anim != ANIM_NONE) step_entity_animation(e);
    }
    step_fade();
    step_clocks();
}

void step_fade() {
    // A zero step means no fade is running; reaching either end sets it to zero again.
    if (fade_step == 0.0f) return;
    const float a = fade_alpha + fade_step;
    if (a >= 1.0f) {
        fade_alpha = 1.0f;
        fade_step = 0.0f;
    } else if (a <= 0.0f) {
        fade_alpha = 0.0f;
        fade_step = 0.0f;
    } else {
        fade_alpha = a;
    }
}

void step_clocks() {
    pulse_angle = advance_angle(pulse_angle, 4.0f, false);
    wobble_clock = advance_angle(wobble_clock, 8.0f, false);
    const double banner = static_cast<double>(banner_timer) - 0.01;
    banner_timer = banner < 0.0 ? 0.0f : static_cast<float>(banner);
    bob_angle = advance_angle(bob_angle, 1.5f, true);
    orbit_angle = advance_angle(orbit_angle, 1.0f, true);
}

// The ring starts still and opaque. Until the caller sets grow or alpha_step on the returned
// index, update_rings() never frees it.
int32_t spawn_ring(float x, float y, float radius, float thickness, int32_t delay, Color colour) {
    for (int32_t i = 0; i < RING_COUNT; ++i) {
        Ring &r = rings[i];
        if (r.active) continue;
        r.x = x;
        r.y = y;
        r.radius = radius;
        r.thickness = thickness;
        r.delay = delay;
        r.colour = colour;
        r.grow = 0.0f;
        r.alpha = 1.0f;
        r.alpha_step = 0.0f;
        r.segments = 32;
        r.active = 1;
        return i;
    }
    return -1;
}

void reset_ring(int32_t i) {
    if (!valid_ring(i)) return;
    Ring &r = rings[i];
    const Color keep_colour = r.colour;
    r = Ring{};
    r.alpha = 1.0f;
    r.thickness = 1.0f;
    r.segments = 32;
    r.colour = keep_colour;
}

void update_rings() {
    for (int32_t i = 0; i < RING_COUNT; ++i) {
        Ring &r = rings[i];
        if (!r.active) continue;
        if (r.delay > 0) {
            r.delay -= 1;
            continue;
        }
        if (r.grow != 0.0f) {
            r.radius += r.grow;
            // A ring shrunk to nothing is freed, and skipping the fade keeps the idle record as
            // reset_ring() left it.
            if (r.radius <= 0.0f) {
                reset_ring(i);
                continue;
            }
        }
        if (r.alpha_step != 0.0f) {
            const float a = r.alpha + r.alpha_step;
            if (a > 1.0f) {
                r.alpha = 1.0f;
            } else {
                r.alpha = a;
                // From alpha 1 with a step of -0.03, the ring is freed on its 34th step after the
                // delay.
                if (a <= 0.0f) reset_ring(i);
            }
        }
    }
}

// Empties the table too, so build_animation_table() must run again before anything is animated.
void reset_animation_state() {
    for (AnimationRowData &row : animation_table) row = AnimationRowData{};
    pulse_angle = wobble_clock = bob_angle = orbit_angle = CLOCKS_START;
    for (Ring &r : rings) r = Ring{};
}
