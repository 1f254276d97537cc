#include "player/actions.h"

#include "shell/seam.h"
#include "shell/sound.h"
#include "sim/animation.h"
#include "sim/drops.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "sim/stage_results.h"

uint8_t action_latch[4];

namespace {

constexpr float READY_BELOW = 0.01f;

// A held key is tested on its first step and then on every second step, so
// holding it repeats the action whenever its cooldown has run out.
bool action_fires(int32_t held, int32_t action) {
    // The latch is set even while the cooldown is still running, so with a held key a ready action
    // can start one step late.
    if (held == 1 && action_latch[action] == 0) {
        action_latch[action] = 1;
        return game.action_cooldown[action] < READY_BELOW;
    }
    action_latch[action] = 0;
    return false;
}

void drop_repulser(const Entity &cat) {
    play_sound(SFX_REPEL);
    // The extra pixel puts the drop after the cat in the draw list: with the cat at y 99.5, its
    // key is 99 and the y passed here is 100.
    spawn_repulser(static_cast<int32_t>(cat.x), static_cast<int32_t>(cat.y + 1.0f));
    game.action_cooldown[ACTION_REPEL] = ACTION_COOLDOWN;
    ++stage_results.drops_used;
}

void drop_bomb(const Entity &cat) {
    play_sound(SFX_BOMB_DROP);
    spawn_bomb(cat.x, cat.y + 1.0f);
    game.action_cooldown[ACTION_BOMB] = ACTION_COOLDOWN;
    ++stage_results.bombs_used;
}

// The cat's own part of a meow: animation, cooldown and sound.
void cat_meow_part() {
    if (!valid_slot(player_slot)) return;
    clear_anim(player_slot);
    set_anim(player_slot, ANIM_CAT_MEOW, 0);
    game.action_cooldown[ACTION_MEOW] = ACTION_COOLDOWN;
    // Varies the pitch from call to call: r = 150 gives 0.85.
    const int32_t r = random_below(300);
    seam.set_sound_pitch(SFX_MEOW, static_cast<float>(r) / 1000.0f + 0.7f);
    play_sound(SFX_MEOW);
}

}  // namespace

void cat_actions() {
    if (!valid_slot(player_slot)) return;
    const Entity &cat = entities[player_slot];
    if (action_fires(cat.hold_meow, ACTION_MEOW)) cat_meow();
    if (action_fires(cat.hold_attract, ACTION_ATTRACT)) drop_attractor();
    if (action_fires(cat.hold_repel, ACTION_REPEL)) drop_repulser(cat);
    if (action_fires(cat.hold_bomb, ACTION_BOMB)) drop_bomb(cat);
}

void drop_attractor() {
    if (!valid_slot(player_slot)) return;
    const Entity &cat = entities[player_slot];
    // One pixel lower than the cat, so the drop is drawn over it.
    spawn_attractor(static_cast<int32_t>(cat.x), static_cast<int32_t>(cat.y + 1.0f));
    game.action_cooldown[ACTION_ATTRACT] = ACTION_COOLDOWN;
    ++stage_results.drops_used;
    play_sound(SFX_ATTRACT);
}

// From 600, a rate of 1 takes 600 calls and a rate of 2 takes 300.
void tick_cooldowns() {
    for (int32_t action = 0; action < 4; ++action) {
        float &cooldown = game.action_cooldown[action];
        if (cooldown <= 0.0f) continue;
        const float left = cooldown - game.action_cooldown_rate[action];
        cooldown = left < 0.0f ? 0.0f : left;
    }
}

void cat_meow() {
    cat_meow_part();
    meow(player_slot);
}

void reset_action_latches() {
    for (uint8_t &latch : action_latch) latch = 0;
}
