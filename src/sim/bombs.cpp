/*
 * Runs rocks and bombs one step at a time, by the state of their entity. A rock turns walkers
 * back; a bomb waits for a crowd, is primed while the crowd stays, bursts into rings, then blasts
 * and frees its slot. One state_timer runs through priming and fuse, so their limits are counted
 * from the same start. The blast turns rocks into debris and flings people and thugs.
 */
#include "sim/bombs.h"

#include "shell/screen_state.h"
#include "shell/sound.h"
#include "sim/animation.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/walkers.h"
#include "world/stage_table.h"

namespace {

constexpr int32_t CROWD_RADIUS = 200;
constexpr int32_t PRIMING_STEPS = 90;   // bursts on the 91st primed step
constexpr int32_t FUSE_END = 110;       // blasts 20 steps after the burst
constexpr int32_t BLAST_REACH = 149;
constexpr int32_t FRAGMENTS_PER_ROCK = 10;
constexpr int32_t BLAST_SHAKE_STEPS = 180;
constexpr Color BURST_COLOUR = {255, 197, 20, 255};

void bomb_wait(int32_t slot) {
    Entity &bomb = entities[slot];
    // Zeroed on each waiting step, so priming counts from nothing, also after a crowd was lost.
    bomb.state_timer = 0;
    bomb.people_near = count_kind_near(slot, CROWD_RADIUS, KIND_PERSON);
    if (bomb.people_near >= current_stage_row().bomb_crowd) bomb.state = STATE_BOMB_PRIMED;
}

// A primed bomb jitters while the crowd stays; losing the crowd starts the
// count again.
void bomb_primed(int32_t slot) {
    Entity &bomb = entities[slot];
    bomb.people_near = count_kind_near(slot, CROWD_RADIUS, KIND_PERSON);
    const int32_t jitter = random_below(200);
    ++bomb.state_timer;
    // Tilts the bomb about its upright position: a draw of 0 gives -10 and a draw of 150 gives 5.
    bomb.rotation = static_cast<float>(jitter / 10.0 - 10.0);
    // The crowd is tested before the timer, so losing it on the 91st step still cancels the burst.
    // Once the fuse runs, the crowd no longer matters.
    if (bomb.people_near < current_stage_row().bomb_crowd) {
        bomb.rotation = 0.0f;
        bomb.state = STATE_BOMB_WAIT;
    } else if (bomb.state_timer > PRIMING_STEPS) {
        bomb_burst(slot);
        bomb.state = STATE_BOMB_FUSE;
    }
}

void bomb_fuse(int32_t slot) {
    Entity &bomb = entities[slot];
    ++bomb.state_timer;
    if (bomb.state_timer > FUSE_END) {
        // The blast reads the bomb's position from its slot, so it must come before the kill
        // clears the record.
        bomb_blast(slot);
        kill_entity(static_cast<uint32_t>(slot));
    }
}

// A rock in reach flies apart as itself plus ten fresh fragments.
void blast_rock(int32_t slot) {
    shatter_rock(slot);
    const float x = entities[slot].x;
    const float y = entities[slot].y;
    for (int32_t n = 0; n < FRAGMENTS_PER_ROCK; ++n) {
        shatter_rock(spawn_rock(x, y));
    }
}

bool blast_target(const Entity &e) {
    return e.active && (e.kind == KIND_PERSON || e.kind == KIND_THUG || e.kind == KIND_ROCK);
}

}  // namespace

void update_rock_or_bomb(int32_t slot) {
    if (!valid_slot(slot)) return;
    switch (entities[slot].state) {
        case STATE_ROCK: repel(slot); break;
        case STATE_BOMB_WAIT: bomb_wait(slot); break;
        case STATE_BOMB_PRIMED: bomb_primed(slot); break;
        case STATE_BOMB_FUSE: bomb_fuse(slot); break;
        default: break;
    }
}

// Four waves ten steps apart, each of four rings growing by 14, 13, 12 and 11 a step. That takes
// 16 of the 32 rings; when none is idle, the rest are skipped.
void bomb_burst(int32_t slot) {
    if (!valid_slot(slot)) return;
    const float x = entities[slot].x;
    const float y = entities[slot].y;
    for (int32_t delay = 0; delay <= 30; delay += 10) {
        for (int32_t i = 0; i < 4; ++i) {
            const int32_t ring = spawn_ring(x, y, 10.0f, 4.0f, delay, BURST_COLOUR);
            if (ring < 0 || ring >= RING_COUNT) continue;
            rings[ring].alpha_step = -0.03f;
            rings[ring].grow = static_cast<float>(14 - i);
        }
    }
}

void bomb_blast(int32_t slot) {
    if (!valid_slot(slot)) return;
    screen_shake = BLAST_SHAKE_STEPS;
    start_fade(WHITE, 1.0f, -0.05f);
    play_sound(SFX_BLAST);
    play_sound(SFX_BLAST_LAYER);

    const int32_t bx = static_cast<int32_t>(entities[slot].x);
    const int32_t by = static_cast<int32_t>(entities[slot].y);
    // Shattered rocks and flung bodies become remains, so fragments spawned
    // into later slots are not matched again.
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        const Entity &e = entities[i];
        if (i == slot || !blast_target(e)) continue;
        // Distances are taken between whole coordinates; 149 is still hit and 150 is not.
        if (int_distance(bx, by, static_cast<int32_t>(e.x), static_cast<int32_t>(e.y)) > BLAST_REACH) continue;
        if (e.kind == KIND_ROCK) {
            blast_rock(i);
        } else {
            fling_body(i);
        }
    }
}

void shatter_rock(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &rock = entities[slot];
    // Sideways speed starts from -8, so a draw of 120000 gives 4. Vertical speed starts from -2
    // and lift from 3, so each piece begins by rising.
    const int32_t r1 = random_below(160000);
    const int32_t r2 = random_below(40000);
    rock.vx = -8.0f + static_cast<float>(r1) / 10000.0f;
    rock.vy = -2.0f + static_cast<float>(r2) / 10000.0f;
    const int32_t r3 = random_below(40000);
    rock.vz = static_cast<float>(r3) / 10000.0f + 3.0f;
    rock.scale = 2.0f;
    rock.has_shadow = 0;
    const int32_t r4 = random_below(800);
    rock.state = STATE_DEBRIS;
    rock.kind = KIND_REMAINS;
    rock.spin = static_cast<float>(r4 / 100.0 - 4.0);
    // The slot no longer holds a rock, so the tutorial must stop pointing at it.
    if (slot == game.tutorial_rock) game.tutorial_rock = -1;
}
