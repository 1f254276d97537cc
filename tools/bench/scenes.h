// The game states the benchmark measures, built through the game's own
// spawners so that every behaviour runs as in play.
#pragma once

#include <cstdint>

// The main stage with the pool full of walkers: every door lets one out
// every step until all 720 slots are taken.
void build_full_pool_scene();
// The full-pool scene with 40 attractors, 60 repulsers and 20 bombs in the
// walkers' way.
void build_worst_case_scene();
// One step of the worst case: a meow from the cat every 150 steps, then the
// fixed step.
void worst_case_step(int32_t step);
// The title screen as a new game shows it.
void build_title_scene();
// Active slots in the pool.
int32_t live_entities();
