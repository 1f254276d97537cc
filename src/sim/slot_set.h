// A set of pool slots, a bit each: what the pool's indexes are made of.
#pragma once

#include <bit>
#include <cstdint>

#include "sim/entity.h"

constexpr int32_t SLOT_WORDS = (ENTITY_COUNT + 63) / 64;

// Slot s is bit s % 64 of words[s / 64].
struct SlotSet {
    uint64_t words[SLOT_WORDS];
};

constexpr void add_slot(SlotSet &set, int32_t slot) { set.words[slot / 64] |= uint64_t{1} << (slot % 64); }

constexpr void remove_slot(SlotSet &set, int32_t slot) { set.words[slot / 64] &= ~(uint64_t{1} << (slot % 64)); }

// The lowest slot from `from` (0 or more) up in the set; ENTITY_COUNT if
// there is none.
constexpr int32_t next_slot(const SlotSet &set, int32_t from) {
    int32_t word = from / 64;
    if (word >= SLOT_WORDS) return ENTITY_COUNT;
    uint64_t bits = set.words[word] & (~uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word == SLOT_WORDS) return ENTITY_COUNT;
        bits = set.words[word];
    }
    return word * 64 + std::countr_zero(bits);
}
