// Counts how many random draws a piece of code made, by replaying the source
// from the state it started in until it reaches the state it ended in.
#pragma once

#include <gtest/gtest.h>

#include "sim/rng.h"

template <typename Fn>
int random_draws_made(Fn &&fn, int limit = 100000) {
    const RngState before = rng_state;
    std::forward<Fn>(fn)();
    const RngState after = rng_state;
    rng_state = before;
    int draws = 0;
    auto same = [](const RngState &a, const RngState &b) {
        return a.s[0] == b.s[0] && a.s[1] == b.s[1] && a.s[2] == b.s[2] && a.s[3] == b.s[3];
    };
    while (!same(rng_state, after) && draws < limit) {
        random_below(1);
        ++draws;
    }
    rng_state = after;
    return same(rng_state, after) ? draws : -1;
}
