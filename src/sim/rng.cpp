/*
 * Supplies the simulation's random draws and its small geometry: ranges, distances, headings and
 * counts of entities. The draws share one global state, so an added, dropped or reordered
 * random_below call shifts what later callers get from the same seed. The entity helpers read the
 * pool directly, and the count within a radius first narrows it through the position index.
 */
#include "sim/rng.h"

#include <sys/time.h>

#include <cmath>

#include "sim/entity.h"
#include "sim/nearby.h"

RngState rng_state;

namespace {

// k must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
uint64_t rotate_left(uint64_t v, int k) { return (v << k) | (v >> (64 - k)); }

}  // namespace

void reset_rng() { rng_state = RngState{}; }

void seed_rng_with(uint64_t seed) {
    uint64_t w = seed;
    for (uint64_t &word : rng_state.s) {
        // w carries its mixed value into the next round, so each state word is computed from the
        // one before it.
        w += 0x9E3779B97F4A7C15ull;
        w = (w ^ (w >> 30)) * 0xBF58476D1CE4E5B9ull;
        w = (w ^ (w >> 27)) * 0x94D049BB133111EBull;
        w = w ^ (w >> 31);
        word = w;
    }
}

void seed_rng() {
    timeval now{};
    gettimeofday(&now, nullptr);
    const uint64_t nanos = static_cast<uint64_t>(now.tv_sec) * 1000000000ull +
                           static_cast<uint64_t>(now.tv_usec) * 1000ull;
    seed_rng_with(nanos);
}

int32_t random_below(int32_t n) {
    uint64_t *s = rng_state.s;
    const uint64_t result = s[0] + s[3];
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotate_left(s[3], 45);

    // Scales the 64 bits to a fraction of n: a result of 2^63 with n = 48 gives 24.
    const double scaled = static_cast<double>(result) * 0x1p-64 * static_cast<double>(n);
    const int32_t v = static_cast<int32_t>(static_cast<float>(scaled));
    // Rounding to double or float can lift a draw near the top to n itself, which would index one
    // past a caller's array.
    if (n >= 1 && v == n) return n - 1;
    return v;
}

float remap(float v, float a, float b, float c, float d) { return (v - a) / (b - a) * (d - c) + c; }

float ease_out_back(float t, float t0, float t1, float from, float to, float k) {
    // An empty interval would divide by zero below.
    if (t1 - t0 == 0.0f) return 0.0f;
    const float clamped = std::fmax(std::fmin(t, t1), t0);
    const float u = (clamped - t0) / (t1 - t0);
    const long double q = static_cast<long double>(u) - 1.0L;
    // q runs from -1 to 0, so e starts at 0 and ends at 1; with k = 1.7, halfway gives 1.0875,
    // already past the target.
    const long double e = (static_cast<long double>(k) + 1.0L) * q * q * q + 1.0L + k * q * q;
    return static_cast<float>(e) * (to - from) + from;
}

int32_t int_distance(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const double dx = static_cast<double>(ax - bx);
    const double dy = static_cast<double>(ay - by);
    return static_cast<int32_t>(std::sqrt(dx * dx + dy * dy));
}

int32_t whole_distance(const Entity &a, const Entity &b) {
    return int_distance(static_cast<int32_t>(a.x), static_cast<int32_t>(a.y), static_cast<int32_t>(b.x),
                        static_cast<int32_t>(b.y));
}

float entity_distance(int32_t a, int32_t b) {
    // An invalid slot reads as distance 0, the same as two entities on one spot.
    if (!valid_slot(a) || !valid_slot(b)) return 0.0f;
    const float dx = entities[a].x - entities[b].x;
    const float dy = entities[a].y - entities[b].y;
    const double sq = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    return static_cast<float>(std::sqrt(sq));
}

int32_t count_kind(int32_t kind) {
    int32_t count = 0;
    for (int32_t i = 1; i < ENTITY_COUNT; ++i) {
        if (entities[i].active && entities[i].kind == kind) ++count;
    }
    return count;
}

int32_t count_kind_near(int32_t slot, int32_t radius, int32_t kind) {
    if (!valid_slot(slot)) return 0;
    const Entity &centre = entities[slot];
    int32_t count = 0;
    // slots_near takes a strict bound, so radius + 1 keeps entities exactly radius away.
    const SlotSet near = slots_near(centre, radius + 1);
    for (const int32_t i : slots_in(near)) {
        const Entity &e = entities[i];
        if (!e.active || i == slot || e.kind != kind) continue;
        if (whole_distance(centre, e) <= radius) ++count;
    }
    return count;
}

int32_t direction_to(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    const float dy = static_cast<float>(by) - static_cast<float>(ay);
    const float dx = static_cast<float>(bx) - static_cast<float>(ax);
    const float radians = std::atan2(dy, dx);
    float angle = static_cast<float>(static_cast<double>(radians) * 57.29577951308232);
    // Turns the angle so that up is 0, right 90, down 180 and left 270; coinciding points give 90,
    // hence right.
    angle += 90.0f;
    if (angle < 0.0f) angle += 360.0f;
    if (angle >= 45.0f && angle < 135.0f) return HEADING_RIGHT;
    if (angle >= 135.0f && angle < 225.0f) return HEADING_DOWN;
    if (angle >= 225.0f && angle < 315.0f) return HEADING_LEFT;
    return HEADING_UP;
}

int32_t reverse_heading(int32_t heading) {
    // Indexed by heading, so the entries must follow the order up, down, left, right.
    static constexpr int32_t reversed[4] = {HEADING_DOWN, HEADING_UP, HEADING_RIGHT, HEADING_LEFT};
    if (static_cast<uint32_t>(heading) >= 4) return heading;
    return reversed[heading];
}

void heading_velocity(int32_t dir, float speed, float *vx, float *vy) {
    *vx = 0.0f;
    *vy = 0.0f;
    switch (dir) {
        case HEADING_UP: *vy = -speed; break;
        case HEADING_DOWN: *vy = speed; break;
        case HEADING_LEFT: *vx = -speed; break;
        case HEADING_RIGHT: *vx = speed; break;
        default: break;
    }
}
