/*
 * Shapes each tentacle as a chain of discs along a wavy path driven by two phases. A step only
 * records the phases and marks the curve as due; the costly laying waits for lay_due_discs, while
 * build_tentacle lays at once. A record from allocate_tentacle has to be placed in tentacle_list
 * by its owner, since stepping and freeing both go through that list.
 */
#include "sim/tentacles.h"

#include <cmath>
#include <new>

#include "raylib.h"

Tentacle *tentacle_list[TENTACLE_SLOTS];

namespace {

constexpr int PATH_POINTS = 256;
constexpr Color BODY_COLOUR = {127, 106, 79, 255};

// Goes up in allocate_tentacle and down in free_tentacles, so a record deleted anywhere else would
// still be counted.
int32_t live_records = 0;

double sin_deg(float degrees) { return std::sin(static_cast<double>(degrees) * (M_PI / 180.0)); }
double cos_deg(float degrees) { return std::cos(static_cast<double>(degrees) * (M_PI / 180.0)); }

// The sines of a heading and of the heading turned a quarter to the side,
// rounded to float as every use of them is.
struct HeadingSines {
    float sin_ahead, cos_ahead, sin_side, cos_side;
};

HeadingSines heading_sines(float h) {
    return HeadingSines{static_cast<float>(sin_deg(h)), static_cast<float>(cos_deg(h)),
                        static_cast<float>(sin_deg(h + 90.0f)), static_cast<float>(cos_deg(h + 90.0f))};
}

// Lays the chain of discs along the curve the phases give. The heading
// only turns in the bend, so its sines are worked out again only there.
void lay_discs(Tentacle *t, float phase_a, float phase_b) {
    const float seg = t->length / static_cast<float>(PATH_POINTS);
    // Path points per disc: 64 circles over 256 points put a disc on every fourth point.
    const float spacing = static_cast<float>(PATH_POINTS) / static_cast<float>(t->circle_count);
    float h = t->heading;
    float a = phase_a;
    float b = phase_b;
    float px = t->root_x;
    float py = t->root_y;
    // Starting full puts the first disc on point 0.
    float acc = spacing;
    int32_t j = 0;
    HeadingSines sines = heading_sines(h);
    // The first sideways step, taken back off every disc so the body starts at the root.
    const float anchor = t->wave_amp * static_cast<float>(sin_deg(phase_a));
    const float ox = anchor * sines.sin_side;
    // The path subtracts the cosine part from y, so this offset is added back where ox is
    // subtracted.
    const float oy = anchor * sines.cos_side;
    for (int32_t i = 0; i < PATH_POINTS; ++i) {
        px += seg * sines.sin_ahead;
        // Heading 0 points up the screen and 90 points right.
        py += seg * -sines.cos_ahead;
        const float w = t->wave_amp * static_cast<float>(sin_deg(a));
        px += w * sines.sin_side;
        py += w * -sines.cos_side;
        const float along = static_cast<float>(i) / 255.0f;
        if (acc >= spacing && j < TENTACLE_MAX_CIRCLES) {
            t->circles[j] = {px - ox, py + oy, t->root_radius + (t->tip_radius - t->root_radius) * along};
            ++j;
            acc -= spacing;
        }
        acc += 1.0f;
        const float pct = along * 100.0f;
        // The wave advances by 1 plus or minus up to 3 degrees a point, which keeps its ripples
        // uneven.
        a = a + 3.0f * static_cast<float>(sin_deg(b)) + 1.0f;
        b = b + t->phase_b_step;
        // With the defaults of 65 to 100 percent, points 166 to 255 each turn 0.4 degrees, 36 in
        // all.
        if (t->bend_from <= pct && pct <= t->bend_to) {
            h += t->bend_step;
            sines = heading_sines(h);
        }
    }
    t->ready = 1;
    t->curve_due = 0;
}

}  // namespace

Tentacle *allocate_tentacle() {
    Tentacle *t = new (std::nothrow) Tentacle{};
    if (t != nullptr) ++live_records;
    return t;
}

int32_t live_tentacle_records() { return live_records; }

// Wipes the whole record, drawers included, so set those afterwards.
int32_t init_tentacle(Tentacle *t, float x, float y, float heading) {
    if (t == nullptr) return 0;
    *t = Tentacle{};
    t->root_x = x;
    t->root_y = y;
    t->alpha = 1.0f;
    t->phase_b_step = 5.0f;
    t->wave_amp = 1.0f;
    t->bend_step = 0.4f;
    t->bend_from = 65.0f;
    t->bend_to = 100.0f;
    // Both ends are included, giving lengths from 250 to 450.
    t->length = 250.0f + static_cast<float>(GetRandomValue(0, 200));
    t->root_radius = 30.0f;
    t->tip_radius = 10.0f;
    t->outline_width = 4.0f;
    t->heading = heading;
    t->phase_a = static_cast<float>(GetRandomValue(0, 360));
    t->phase_b = static_cast<float>(GetRandomValue(0, 360));
    t->phase_a_speed = static_cast<float>(GetRandomValue(0, 650)) / 100.0f;
    t->phase_b_speed = static_cast<float>(GetRandomValue(0, 650)) / 100.0f;
    t->circle_count = 64;
    t->outline_on = 1;
    t->ready = 0;
    t->body_colour = {200, 122, 255, 255};
    t->outline_colour = {0, 0, 0, 255};
    return 1;
}

void build_tentacle(Tentacle *t) {
    if (t == nullptr) return;
    lay_discs(t, t->phase_a, t->phase_b);
}

void update_tentacles() {
    for (Tentacle *t : tentacle_list) {
        if (t == nullptr) continue;
        t->body_colour = BODY_COLOUR;
        // Copied before the phases advance, so the discs show this step's curve and not the next
        // one's.
        t->curve_phase_a = t->phase_a;
        t->curve_phase_b = t->phase_b;
        t->curve_due = 1;
        // Set before any disc is laid, so whoever draws must call lay_due_discs first.
        t->ready = 1;
        t->phase_a += t->phase_a_speed;
        t->phase_b += t->phase_b_speed;
    }
}

void lay_due_discs(Tentacle *t) {
    if (t == nullptr || !t->curve_due) return;
    lay_discs(t, t->curve_phase_a, t->curve_phase_b);
}

void free_tentacles() {
    // The reference lets the slot itself be emptied, which makes a second call harmless. A record
    // may sit in only one slot.
    for (Tentacle *&t : tentacle_list) {
        if (t == nullptr) continue;
        delete t;
        t = nullptr;
        --live_records;
    }
}
