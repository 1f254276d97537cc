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

// Every slot from `first` up.
constexpr SlotSet slots_from(int32_t first) {
    SlotSet set{};
    for (int32_t slot = first; slot < ENTITY_COUNT; ++slot) add_slot(set, slot);
    return set;
}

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

// The slots of a set in rising order, for a range-for loop. Each step looks
// for the next slot above the current one, so the loop may clear the bits of
// slots it has passed.
class SlotRange {
public:
    struct Iterator {
        const SlotSet *set;
        int32_t slot;
        constexpr int32_t operator*() const { return slot; }
        constexpr Iterator &operator++() {
            slot = next_slot(*set, slot + 1);
            return *this;
        }
        constexpr bool operator!=(const Iterator &other) const { return slot != other.slot; }
    };
    constexpr explicit SlotRange(const SlotSet &set) : set_(&set) {}
    constexpr Iterator begin() const { return {set_, next_slot(*set_, 0)}; }
    constexpr Iterator end() const { return {set_, ENTITY_COUNT}; }

private:
    const SlotSet *set_;
};

constexpr SlotRange slots_in(const SlotSet &set) { return SlotRange(set); }
// The range only points at the set: it must outlive the loop.
SlotRange slots_in(const SlotSet &&set) = delete;
