/*
 * Handles what draws walkers in or turns them back, and the icons shown over them. The cat and
 * attractors share meow(), which sends out rings and gives walkers in reach a heading towards the
 * source; repulsers and rocks share repel(), which reverses walkers coming at them. Both mark the
 * walker through attach_emote(), and the icon then runs its own steps in update_drop_or_emote().
 * Reach is measured between ground points, while z only lifts the sprite.
 */
#include "sim/drops.h"

#include <cmath>

#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/nearby.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/update.h"

namespace {

constexpr int32_t LURE_REACH = 400;
constexpr int32_t RECALL_REACH = 85;
constexpr int32_t REPEL_REACH = 100;
constexpr float REPEL_CORRIDOR = 100.0f;
constexpr int32_t PERSON_LURE_STEPS = 750;
constexpr int32_t COP_LURE_STEPS = 500;
constexpr int32_t TURNED_LURE_STEPS = 120;
constexpr int32_t ATTRACTOR_PERIOD = 180;
constexpr int32_t REPULSER_RING_PERIOD = 60;
constexpr float EMOTE_HEIGHT = 64.0f;
constexpr double EMOTE_FADE = 0.025;
constexpr double RECALL_FADE = 0.01;

constexpr int32_t AXIS_NONE = 0;
constexpr int32_t AXIS_HORIZONTAL = 1;
constexpr int32_t AXIS_VERTICAL = 2;

struct EmoteLook {
    int32_t frame_col;
    Color tint;
    int32_t hold_steps;
    int32_t state;
    float scale;   // 0: keep the icon's scale
};

// Indexed by EmoteStyle, so the rows must stay in the order of that enum.
constexpr EmoteLook emote_looks[3] = {
    {16, {255, 197, 20, 255}, 180, STATE_EMOTE_RISE, 0.0f},
    {16, {25, 113, 180, 255}, 180, STATE_EMOTE_RISE, 0.0f},
    {17, {255, 255, 255, 255}, 40, STATE_EMOTE_DROP, 2.0f},
};

constexpr Color MEOW_RING_COLOUR = {255, 255, 255, 255};
constexpr Color REPULSER_RING_FIRST = {200, 122, 255, 255};
constexpr Color REPULSER_RING_SECOND = {0, 228, 48, 255};

int32_t whole(float v) { return static_cast<int32_t>(v); }

// Heading from the meowing entity towards the walker.
int32_t heading_from(const Entity &source, const Entity &walker) {
    return direction_to(whole(source.x), whole(source.y), whole(walker.x), whole(walker.y));
}

// Four expanding rings from the meowing mouth.
void send_meow_rings(const Entity &e) {
    // The mouth is on the side the entity faces: a flipped sprite has it to the left.
    const float x = e.flip_x != 0 ? e.x - 28.0f : e.x + 28.0f;
    const float y = e.y - 34.0f;
    for (int32_t delay = 0; delay <= 30; delay += 10) {
        const int32_t ring = spawn_ring(x, y, 10.0f, 16.0f, delay, MEOW_RING_COLOUR);
        // spawn_ring() returns -1 when no ring is idle, which the unsigned cast also rejects.
        if (static_cast<uint32_t>(ring) >= RING_COUNT) continue;
        rings[ring].grow = 4.0f;
        rings[ring].alpha_step = -0.03f;
    }
}

void send_diamond_ring(float x, float y, int32_t delay, Color colour) {
    const int32_t ring = spawn_ring(x, y, 10.0f, 16.0f, delay, colour);
    if (static_cast<uint32_t>(ring) >= RING_COUNT) return;
    rings[ring].segments = 4;
    rings[ring].grow = 4.0f;
    rings[ring].alpha_step = -0.03f;
}

// The heading is taken from the source to the walker and then reversed, so lure_dir points back to
// the source.
void lure_walker(int32_t i, const Entity &source, int32_t style, int32_t lure_steps) {
    Entity &w = entities[i];
    attach_emote(i, style);
    const int32_t away = heading_from(source, w);
    w.lure_timer = lure_steps;
    w.lure_dir = reverse_heading(away);
}

// A guarding cop starts to follow; a following cop walking straight away
// from the cat turns round on the spot.
void call_cop(int32_t i, const Entity &cat, int32_t style) {
    Entity &cop = entities[i];
    // A guard called here falls through to the following case below, so it can also turn round
    // within the same call.
    if (cop.state == STATE_GUARD) {
        cop.state = STATE_FOLLOW;
        lure_walker(i, cat, style, COP_LURE_STEPS);
    }
    if (cop.state != STATE_FOLLOW) return;
    lure_walker(i, cat, style, COP_LURE_STEPS);
    const int32_t away = heading_from(cat, cop);
    // With the cat on the left, away is right; a cop heading right with vx 1 leaves with vx -1 and
    // heading left.
    if (cop.dir != away) return;
    if (cop.vx != 0.0f) cop.vx = -cop.vx;
    if (cop.vy != 0.0f) cop.vy = -cop.vy;
    cop.dir = reverse_heading(away);
}

// The cat picks up its own unpinned drops lying close by.
void recall_drops(const Entity &cat) {
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        Entity &drop = entities[i];
        if (!drop.active || i == player_slot || drop.kind != KIND_DROP || drop.pinned != 0) continue;
        if (whole_distance(cat, drop) < RECALL_REACH) drop.state = STATE_RECALLED;
    }
}

// Pops to full size, holds above its target, then drifts off while fading.
void update_emote(int32_t slot, float full_scale, float drift) {
    Entity &e = entities[slot];
    e.scale = ease_out_back(static_cast<float>(e.life_timer), 0.0f, 20.0f, 1.0f, full_scale, 2.0f);
    ++e.life_timer;
    // The icon holds for as many steps as state_timer says. After that the timer stays at 0, so
    // every further step drifts and fades it.
    if (e.state_timer != 0) {
        --e.state_timer;
        return;
    }
    e.z += drift;
    fade_and_kill(slot, EMOTE_FADE);
}

void update_attractor(int32_t slot) {
    Entity &e = entities[slot];
    // Counted down before the test, so a timer of 0 or 1 meows on this very step and then every
    // 180 steps.
    --e.state_timer;
    if (e.state_timer > 0) return;
    meow(slot);
    e.state_timer = ATTRACTOR_PERIOD;
}

void update_repulser(int32_t slot) {
    Entity &e = entities[slot];
    e.phase += 1.0f;
    // The phase is in degrees and grows by one a step, so a full bob takes 360 steps; at phase 90
    // the repulser floats 10 above base_z.
    e.z = static_cast<float>(e.base_z + 10.0 * std::sin(static_cast<double>(e.phase) * DEGREES_TO_RADIANS));
    repel(slot);
    --e.state_timer;
    if (e.state_timer > 0) return;
    e.state_timer = REPULSER_RING_PERIOD;
    // Rings have no height of their own, so z is taken off y to keep them on the floating sprite:
    // y 300 with z 40 gives 226.
    const float y = e.y - e.z - 34.0f;
    send_diamond_ring(e.x, y, 0, REPULSER_RING_FIRST);
    send_diamond_ring(e.x, y, 10, REPULSER_RING_SECOND);
}

// A recalled drop rises, swells and fades.
void update_recalled(int32_t slot) {
    Entity &e = entities[slot];
    e.z += 0.75f;
    e.scale = static_cast<float>(e.scale + 0.1);
    fade_and_kill(slot, RECALL_FADE);
}

// A fed walker keeps its kind while it floats away, but it has been eaten:
// turning it back would set it walking and let the pumpkin eat it twice.
bool repel_target(const Entity &source, const Entity &e) {
    if (!e.active || e.state == STATE_FED) return false;
    // A rock also turns cops and thugs, while any other source turns only people.
    if (source.kind == KIND_ROCK) return e.kind == KIND_PERSON || e.kind == KIND_COP || e.kind == KIND_THUG;
    return e.kind == KIND_PERSON;
}

// Tells along which axis the target is closing in on the source, if at all. It must move towards
// the source and be less than 100 off its line. With the source at (100, 100), a target at (150,
// 120) with vx -1 gives horizontal. Horizontal is tested first, so a diagonal walker that meets
// both tests has only vx reversed.
int32_t approach_axis(int32_t source, int32_t target) {
    if (!valid_slot(source) || !valid_slot(target)) return AXIS_NONE;
    const Entity &s = entities[source];
    const Entity &t = entities[target];
    if (t.vx != 0.0f && std::fabs(t.y - s.y) < REPEL_CORRIDOR) {
        if ((t.x > s.x && t.vx < 0.0f) || (t.x < s.x && t.vx > 0.0f)) return AXIS_HORIZONTAL;
    }
    if (t.vy != 0.0f && std::fabs(t.x - s.x) < REPEL_CORRIDOR) {
        if ((t.y > s.y && t.vy < 0.0f) || (t.y < s.y && t.vy > 0.0f)) return AXIS_VERTICAL;
    }
    return AXIS_NONE;
}

}  // namespace

void meow(int32_t slot) {
    if (!valid_slot(slot)) return;
    const bool by_cat = slot == player_slot;
    int32_t style = EMOTE_ATTRACTOR;
    if (by_cat) style = EMOTE_MEOW;
    const Entity &source = entities[slot];
    send_meow_rings(source);
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        const Entity &w = entities[i];
        if (!w.active) continue;
        const bool in_reach = whole_distance(source, w) < LURE_REACH;
        // A person already lured is left alone until its timer is back at 0, whereas cops are
        // called anew by each meow of the cat.
        if (w.kind == KIND_PERSON && w.lure_timer == 0 && in_reach) lure_walker(i, source, style, PERSON_LURE_STEPS);
        if (by_cat && w.kind == KIND_COP && in_reach) call_cop(i, source, style);
    }
    if (by_cat) recall_drops(source);
}

void repel(int32_t slot) {
    if (!valid_slot(slot)) return;
    const Entity &source = entities[slot];
    // Turning a walker moves nobody, so the slots near the source stay the
    // slots near it for the whole loop.
    const SlotSet near = slots_near(source, REPEL_REACH);
    for (const int32_t i : slots_in(near)) {
        Entity &w = entities[i];
        // Only walkers whose nav_tile is -1 are turned; the others keep their course.
        if (i == slot || !repel_target(source, w) || w.nav_tile != -1) continue;
        if (whole_distance(source, w) >= REPEL_REACH) continue;
        const int32_t axis = approach_axis(slot, i);
        // repel() runs on every step of a rock or repulser. A walker just turned is moving away,
        // so this test keeps it from being flipped back on the next step.
        if (axis == AXIS_NONE) continue;
        attach_emote(i, EMOTE_TURNED);
        if (axis == AXIS_HORIZONTAL) w.vx = -w.vx;
        if (axis == AXIS_VERTICAL) w.vy = -w.vy;
        // A timer above 0 also keeps meow() from luring a person who has just been turned.
        w.lure_timer = TURNED_LURE_STEPS;
        w.state = STATE_TURNED;
        w.stun_timer = random_below(90) + 120;
    }
}

void attach_emote(int32_t slot, int32_t style) {
    if (!valid_slot(slot)) return;
    // Whatever is attached to the entity first in slot order is taken for its icon, so nothing
    // else should be attached to a walker that can get one.
    int32_t icon = first_attached(slot);
    if (icon == -1) icon = spawn_emote();
    Entity &e = entities[icon];
    // An unknown style still attaches the icon but leaves its look, hold and state as they were.
    if (static_cast<uint32_t>(style) < 3) {
        const EmoteLook &look = emote_looks[style];
        e.frame_col = look.frame_col;
        e.tint = look.tint;
        e.state_timer = look.hold_steps;
        e.state = look.state;
        if (look.scale != 0.0f) e.scale = look.scale;
    }
    // Attaching goes through attach_entity() so that the index first_attached() searches finds
    // this icon next time.
    attach_entity(icon, slot);
    e.z = EMOTE_HEIGHT;
}

void update_drop_or_emote(int32_t slot) {
    if (!valid_slot(slot)) return;
    switch (entities[slot].state) {
        case STATE_RECALLED: update_recalled(slot); break;
        case STATE_ATTRACTOR: update_attractor(slot); break;
        case STATE_REPULSER: update_repulser(slot); break;
        case STATE_EMOTE_RISE: update_emote(slot, 4.0f, 1.0f); break;
        // The turned icon drifts down as it fades, while the other two styles rise.
        case STATE_EMOTE_DROP: update_emote(slot, 3.0f, -1.0f); break;
        default: break;
    }
}
