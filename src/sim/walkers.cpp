/*
 * Runs one step of a person, cop or thug, chosen by its state. The moving states first move, then
 * fade in, steer, look for someone to hit if they are cops or thugs, and last test for the
 * pumpkin's mouth. Being fed or flung works by changing the state: a fed walker floats away
 * through fed_launch, and a flung one is no longer handled here. The game record's tutorial slots
 * must be cleared when their walker is lost.
 */
#include "sim/walkers.h"

#include <cmath>

#include "shell/sound.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/navigation.h"
#include "sim/nearby.h"
#include "sim/rng.h"
#include "sim/stage_results.h"
#include "sim/update.h"

namespace {

constexpr int32_t WALK_LOOPS = 10;
constexpr int32_t FRAME_STARTLED = 6;
constexpr int32_t FRAME_STANDING = 31;
constexpr int32_t FRAME_HIT = 23;
constexpr int32_t FRAME_FED = 15;
constexpr float MOUTH_HALF_WIDTH = 100.0f;
constexpr float MOUTH_HALF_HEIGHT = 20.0f;
constexpr double FADE_IN_RATE = 0.01;
constexpr double FED_FADE = 0.005;
constexpr int32_t SMILE_SHUDDER_STEPS = 60;

void fade_in(Entity &e) {
    if (e.alpha < 1.0f) e.alpha = static_cast<float>(e.alpha + FADE_IN_RATE);
}

void move(Entity &e) { move_entity(e, e.x + e.vx, e.y + e.vy); }

void show_standing(int32_t slot) {
    clear_anim(slot);
    entities[slot].frame_col = FRAME_STANDING;
    entities[slot].frame_row = 0;
}

// Faces the heading and plays the walk animation; a walker without a
// heading shows the given still frame instead.
void walk_look(int32_t slot, int32_t walk_anim, int32_t still_frame) {
    Entity &e = entities[slot];
    // The unsigned cast makes a negative heading count as none, like one above HEADING_RIGHT.
    if (static_cast<uint32_t>(e.dir) > HEADING_RIGHT) {
        clear_anim(slot);
        e.frame_col = still_frame;
        e.frame_row = 0;
        return;
    }
    // Other headings keep the last flip, so a walker turning up or down does not change sides.
    if (e.dir == HEADING_LEFT) e.flip_x = 1;
    if (e.dir == HEADING_RIGHT) e.flip_x = 0;
    // Started only when nothing plays, so a hit or a running walk cycle is not cut short.
    if (e.anim == ANIM_NONE) set_anim(slot, walk_anim, WALK_LOOPS);
}

void forget_tutorial_walker(int32_t slot) {
    // A number left behind could make a later entity in this slot pass for the tutorial's walker.
    if (game.tutorial_thug == slot) game.tutorial_thug = -1;
    if (game.tutorial_cop == slot) game.tutorial_cop = -1;
}

// Feeds the walker if its ground point is in the pumpkin's mouth.
void pumpkin_check(int32_t slot) {
    if (!valid_slot(slot) || !valid_slot(game.pumpkin_slot)) return;
    const Entity &pumpkin = entities[game.pumpkin_slot];
    if (!pumpkin.active) return;
    const Entity &e = entities[slot];
    // Both limits are strict: with the pumpkin at x 500, a walker at 401 is inside and one at 400
    // is not.
    if (std::fabs(e.x - pumpkin.x) < MOUTH_HALF_WIDTH && std::fabs(e.y - pumpkin.y) < MOUTH_HALF_HEIGHT) {
        feed_pumpkin(slot);
    }
}

void person_look(int32_t slot) {
    if (!valid_slot(slot)) return;
    walk_look(slot, ANIM_PERSON_WALK, FRAME_STARTLED);
}

void person_walk(int32_t slot) {
    Entity &e = entities[slot];
    move(e);
    if (e.lure_timer > 0) --e.lure_timer;
    if (e.lure_timer < 0) e.lure_timer = 0;
    fade_in(e);
    // Steering comes after the move, so it judges the new position and a changed velocity shows on
    // the next step.
    steer_at_zone(slot);
    person_look(slot);
    pumpkin_check(slot);
}

// A guarding cop stands still but still takes its turn decisions, which set
// the heading it walks off with once it follows.
void cop_guard(int32_t slot) {
    Entity &e = entities[slot];
    // Waits for a running animation, so a guard's hit plays out before it stands again.
    if (e.anim == ANIM_NONE) show_standing(slot);
    fade_in(e);
    steer_at_zone(slot);
    walker_attack(slot);
    pumpkin_check(slot);
}

// A called cop walks until the call wears off outside every zone.
void cop_follow(int32_t slot) {
    Entity &e = entities[slot];
    move(e);
    const bool was_running = e.lure_timer > 0;
    if (was_running) --e.lure_timer;
    if (!was_running || e.lure_timer == 0) {
        e.lure_timer = 0;
        // A nav_tile of -1 means no zone. Inside a zone the cop keeps walking with its timer at 0,
        // and this test repeats each step until it is out.
        if (e.nav_tile == -1) {
            e.state = STATE_GUARD;
            clear_anim(slot);
            e.frame_col = FRAME_STANDING;
        }
    }
    fade_in(e);
    steer_at_zone(slot);
    walker_attack(slot);
    pumpkin_check(slot);
}

// A thug stands still while its hit plays.
void thug_walk(int32_t slot) {
    Entity &e = entities[slot];
    if (e.anim != ANIM_WALKER_HIT) move(e);
    fade_in(e);
    steer_at_zone(slot);
    walker_attack(slot);
    pumpkin_check(slot);
}

// Does not move, steer or test for the pumpkin, but can still hit people that come within reach.
void thug_stand(int32_t slot) {
    fade_in(entities[slot]);
    walker_attack(slot);
}

// Startled: stands still, then walks off with its reversed velocity.
void stand_turned(int32_t slot) {
    Entity &e = entities[slot];
    if (e.anim != ANIM_NONE) clear_anim(slot);
    e.frame_col = FRAME_STARTLED;
    e.frame_row = 0;
    --e.stun_timer;
    // The timer drops before the test, so a value of 3 stands for four steps and the walker first
    // moves on the fifth.
    if (e.stun_timer >= 0) return;
    e.stun_timer = -1;
    switch (e.kind) {
        case KIND_PERSON: e.state = STATE_WALK; break;
        // If its call has run out and it is outside every zone, cop_follow turns it back into a
        // guard on the next step.
        case KIND_COP: e.state = STATE_FOLLOW; break;
        case KIND_THUG: e.state = STATE_THUG_WALK; break;
        default: break;
    }
}

// Fed: floats up, drifting sideways, and fades out.
void fed_launch(int32_t slot) {
    Entity &e = entities[slot];
    --e.life_timer;
    // feed_pumpkin sets the timer to 0, so the float starts on the first step.
    if (e.life_timer > 0) return;
    e.z += 1.0f;
    e.flicker = 0;
    move_entity(e, e.x + e.vx, e.y);
    // Kept last because it may kill the entity. From full alpha the fade takes about 200 steps.
    fade_and_kill(slot, FED_FADE);
}

}  // namespace

void update_walker(int32_t slot) {
    if (!valid_slot(slot)) return;
    switch (entities[slot].state) {
        case STATE_WALK: person_walk(slot); break;
        case STATE_GUARD: cop_guard(slot); break;
        case STATE_FOLLOW: cop_follow(slot); break;
        case STATE_THUG_WALK: thug_walk(slot); break;
        case STATE_THUG_STAND: thug_stand(slot); break;
        case STATE_TURNED: stand_turned(slot); break;
        case STATE_FED: fed_launch(slot); break;
        default: break;
    }
}

// Cops hit thugs, and other attackers hit people. The first match found in reach is taken, not the
// nearest, and a call hits one victim at most.
void walker_attack(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    const bool tutorial_thug = slot == game.tutorial_thug;
    // A guard and the tutorial's thug keep their standing pose, as the walk look would start the
    // walk animation.
    if (e.state != STATE_GUARD && !tutorial_thug) walk_look(slot, ANIM_WALKER_WALK, FRAME_STANDING);
    const int32_t target_kind = e.kind == KIND_COP ? KIND_THUG : KIND_PERSON;
    if (tutorial_thug && e.anim == ANIM_NONE) e.frame_col = FRAME_STANDING;
    // A hit still playing blocks the next one, which spaces the blows.
    if (e.anim == ANIM_WALKER_HIT) return;

    const SlotSet near = slots_near(e, HIT_REACH);
    for (const int32_t i : slots_in(near)) {
        const Entity &victim = entities[i];
        if (!victim.active || i == slot || victim.kind != target_kind) continue;
        // The nearby set only narrows the search; this distance decides, and a victim at exactly
        // HIT_REACH is missed.
        if (whole_distance(e, victim) >= HIT_REACH) continue;
        clear_anim(slot);
        set_anim(slot, ANIM_WALKER_HIT, 0);
        e.frame_col = FRAME_HIT;
        e.frame_row = 0;
        fling_body(i);
        play_distance_cue(i);
        if (game.tutorial_thug == i) game.tutorial_thug = -1;
        return;
    }
}

void feed_pumpkin(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    clear_anim(slot);
    e.wobble = 10.0f;
    e.life_timer = 0;
    e.frame_col = FRAME_FED;
    // The fed state has no pumpkin test, so a walker is counted once.
    e.state = STATE_FED;
    e.draw_mode = DRAW_GLOW;
    e.flip_x = random_below(100) & 1;
    // Rolls 0 to 99 give -1.00 to -0.01, so the drift is always to the left.
    e.vx = static_cast<float>(random_below(100) / 100.0 - 1.0);
    if (valid_slot(game.smile_slot)) entities[game.smile_slot].shake_timer = SMILE_SHUDDER_STEPS;
    game.food += 1.0f;
    ++stage_results.fed;
    forget_tutorial_walker(slot);
    play_distance_cue(slot);
}

void fling_body(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    // Sideways speed runs from -4 to just under 4.
    e.vx = static_cast<float>(random_below(80000)) / 10000.0f - 4.0f;
    e.vy = 0.0f;
    e.has_shadow = 0;
    // Gravity in fly_remains takes 0.1 a step, so a body climbs for some 50 to 60 steps before
    // falling.
    e.vz = static_cast<float>(random_below(10000)) / 10000.0f + 5.0f;
    e.state = STATE_FLUNG;
    // The new kind matches no attacker's target, so a body in flight cannot be hit again.
    e.kind = KIND_REMAINS;
    e.spin = static_cast<float>(random_below(800) / 100.0 - 4.0);
}
