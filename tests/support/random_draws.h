// Checks on the game's random source: whether it moved, what it will give
// next and how many draws a piece of code took from it.
#pragma once

#include <cstdint>
#include <utility>

#include "sim/rng.h"

inline bool same_rng(const RngState &a, const RngState &b) {
    for (int i = 0; i < 4; ++i) {
        if (a.s[i] != b.s[i]) return false;
    }
    return true;
}

// The next random_below(n), taken from a copy of the source so the real one
// is left untouched.
inline int32_t peek_random_below(int32_t n) {
    const RngState saved = rng_state;
    const int32_t value = random_below(n);
    rng_state = saved;
    return value;
}

// Counts how many random draws fn made, by replaying the source from the
// state it started in until it reaches the state it ended in; -1 past limit.
template <typename Fn>
int random_draws_made(Fn &&fn, int limit = 100000) {
    const RngState before = rng_state;
    std::forward<Fn>(fn)();
    const RngState after = rng_state;
    rng_state = before;
    int draws = 0;
    while (!same_rng(rng_state, after) && draws < limit) {
        random_below(1);
        ++draws;
    }
    rng_state = after;
    return same_rng(rng_state, after) ? draws : -1;
}
