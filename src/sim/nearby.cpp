#include "sim/nearby.h"
#include "world/grid.h"

#include <algorithm>


namespace {

constexpr int32_t BAND_PIXELS = 128;
constexpr int32_t BAND_COUNT = GRID_SIZE * BLOCK_PIXELS / BAND_PIXELS;
static_assert(BAND_COUNT <= 127, "a slot's band is kept in an int8_t");

struct Axis {
    // Every record starts at (0, 0), in the first band of each axis.
    SlotSet band[BAND_COUNT] = {slots_from(0)};
    int8_t filed[ENTITY_COUNT] = {};   // each slot's band
};

Axis across;
Axis down;

// The band of a whole-pixel coordinate; the two outermost take everything
// beyond them.
int32_t band_of_whole(int64_t whole) {
    return static_cast<int32_t>(std::clamp<int64_t>(whole / BAND_PIXELS, 0, BAND_COUNT - 1));
}

// The band of a position, as band_of_whole of its truncation; positions past
// the grid (or not a number) are clamped before the conversion.
int32_t band_of(float v) {
    if (!(v >= static_cast<float>(BAND_PIXELS))) return 0;
    if (v >= static_cast<float>(BAND_COUNT * BAND_PIXELS)) return BAND_COUNT - 1;
    return static_cast<int32_t>(v) / BAND_PIXELS;
}

void refile(Axis &axis, int32_t slot, int32_t band) {
    if (axis.filed[slot] == band) return;
    remove_slot(axis.band[axis.filed[slot]], slot);
    add_slot(axis.band[band], slot);
    axis.filed[slot] = static_cast<int8_t>(band);
}

// The slots of the bands that whole-pixel coordinates centre - reach + 1 to
// centre + reach - 1 fall in.
SlotSet slots_within(const Axis &axis, int64_t centre, int32_t reach) {
    SlotSet set{};
    const int32_t last = band_of_whole(centre + reach - 1);
    for (int32_t band = band_of_whole(centre - reach + 1); band <= last; ++band) {
        for (int32_t word = 0; word < SLOT_WORDS; ++word) set.words[word] |= axis.band[band].words[word];
    }
    return set;
}

}  // namespace

void file_position(int32_t slot) {
    if (!valid_slot(slot)) return;
    refile(across, slot, band_of(entities[slot].x));
    refile(down, slot, band_of(entities[slot].y));
}

SlotSet slots_near(const Entity &centre, int32_t reach) {
    if (reach <= 0) return SlotSet{};
    // Truncated as the distance checks truncate.
    SlotSet set = slots_within(across, static_cast<int32_t>(centre.x), reach);
    const SlotSet rows = slots_within(down, static_cast<int32_t>(centre.y), reach);
    for (int32_t word = 0; word < SLOT_WORDS; ++word) set.words[word] &= rows.words[word];
    return set;
}

void reset_position_index() {
    across = Axis{};
    down = Axis{};
}
