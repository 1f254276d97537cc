// The cat's four actions and their cooldowns.
#pragma once

#include <cstdint>

enum Action : int32_t {
    ACTION_ATTRACT = 0,
    ACTION_REPEL = 1,
    ACTION_BOMB = 2,
    ACTION_MEOW = 3,
};

// Steps an action waits after it is used before it can be used again.
constexpr float ACTION_COOLDOWN = 600.0f;

extern uint8_t action_latch[4];
// Every latch open, as the program starts.
void reset_action_latches();

// The end of the cat's step: meow, attract, repel, bomb, each when its key
// fires and its cooldown has run out.
void cat_actions();
// Drops an attractor one pixel below the cat and restarts its cooldown.
void drop_attractor();
// Runs every action's cooldown down by its rate, not below zero.
void tick_cooldowns();
// The cat's meow: its own animation, cooldown and sound, then the meow's
// rings, lures and recalls.
void cat_meow();
