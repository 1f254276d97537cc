#include "sim/update.h"

#include <cmath>

#include "sim/animation.h"
#include "sim/bombs.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "sim/walkers.h"

namespace {

constexpr double GRAVITY = 0.1;
constexpr double FLUNG_FADE = 0.01;
constexpr double DEBRIS_FADE = 0.005;
constexpr double ORPHAN_FADE = 0.05;
constexpr float SPIN_THRESHOLD = 0.001f;
// States from here on only get the common part.
constexpr int32_t LAST_BEHAVIOUR_STATE = 99;

// Wobble, shake and spin: the part every active entity gets each step.
void apply_common_motion(Entity &e) {
    if (e.wobble > 0.0f) {
        e.rotation = static_cast<float>(std::sin(static_cast<double>(wobble_clock))) * e.wobble;
        e.wobble = static_cast<float>(e.wobble - 0.1);
        if (e.wobble <= 0.0f) {
            e.rotation = 0.0f;
            e.wobble = 0.0f;
        }
    }
    if (e.shake_timer != 0) e.shake_timer = e.shake_timer > 1 ? e.shake_timer - 1 : 0;
    if (e.spin > SPIN_THRESHOLD || e.spin < -SPIN_THRESHOLD) e.rotation += e.spin;
}

// The pumpkin's smile rocks by up to two degrees either way.
void rock_smile(Entity &e) {
    e.phase += 1.0f;
    e.rotation = static_cast<float>(2.0 * std::sin(static_cast<double>(e.phase) * DEGREES_TO_RADIANS));
}

// Remains on a ballistic arc that fade out; z is not stopped at the ground.
void fly_remains(int32_t slot, double fade_rate) {
    Entity &e = entities[slot];
    move_entity(e, e.x + e.vx, e.y + e.vy);
    e.z += e.vz;
    e.vz = static_cast<float>(e.vz - GRAVITY);
    e.rotation += e.spin;
    fade_and_kill(slot, fade_rate);
}

// Moves every attached entity onto its parent's ground point.
void attach_to_parents() {
    // A killed parent sits at (0, 0) with the free values; its orphans jump
    // there while they fade. A parent number outside the pool is left alone.
    for (Entity &e : entities) {
        if (!e.active || !valid_slot(e.parent_slot)) continue;
        const Entity &parent = entities[e.parent_slot];
        move_entity(e, parent.x, parent.y + 1.0f);
    }
}

// One entity's step: wobble, shake and spin, then its state's behaviour.
void update_entity(int32_t slot) {
    if (!valid_slot(slot) || !entities[slot].active) return;
    Entity &e = entities[slot];
    apply_common_motion(e);
    if (e.state > LAST_BEHAVIOUR_STATE) return;
    switch (e.state) {
        case STATE_FED:
        case STATE_WALK:
        case STATE_GUARD:
        case STATE_FOLLOW:
        case STATE_TURNED:
        case STATE_THUG_WALK:
        case STATE_THUG_STAND: update_walker(slot); break;
        case STATE_RECALLED:
        case STATE_ATTRACTOR:
        case STATE_REPULSER:
        case STATE_EMOTE_RISE:
        case STATE_EMOTE_DROP: update_drop_or_emote(slot); break;
        case STATE_ROCK:
        case STATE_BOMB_WAIT:
        case STATE_BOMB_PRIMED:
        case STATE_BOMB_FUSE: update_rock_or_bomb(slot); break;
        case STATE_FLUNG: fly_remains(slot, FLUNG_FADE); break;
        case STATE_DEBRIS: fly_remains(slot, DEBRIS_FADE); break;
        case STATE_SMILE: rock_smile(e); break;
        case STATE_ORPHANED: fade_and_kill(slot, ORPHAN_FADE); break;
        default: break;
    }
}

}  // namespace

void update_entities() {
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) update_entity(slot);
    attach_to_parents();
}

void fade_and_kill(int32_t slot, double rate) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    e.alpha = static_cast<float>(e.alpha - rate);
    if (e.alpha <= 0.0f) kill_entity(static_cast<uint32_t>(slot));
}
