/*
 * Builds the closing line of a run from the shared entity pool, grid and game record, reading them
 * without changing them. The fixed fields are printed first, then one pass over the pool for each
 * named kind adds its live count, and a last pass counts the walkers beyond the map's edges.
 */
#include "replay/summary.h"

#include <cstdio>

#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/game_record.h"
#include "world/grid.h"

namespace {

struct KindName {
    int32_t kind;
    const char *name;
};

// The order here is the order of the counts in the line; a kind without a row gets no count of its
// own.
const KindName kind_names[] = {
    {KIND_BUILDING, "building"}, {KIND_CAT, "cat"},      {KIND_PERSON, "person"}, {KIND_PUMPKIN, "pumpkin"},
    {KIND_PROP, "prop"},         {KIND_DROP, "drop"},    {KIND_EFFECT, "effect"}, {KIND_ROCK, "rock"},
    {KIND_COP, "cop"},           {KIND_THUG, "thug"},    {KIND_REMAINS, "remains"}, {KIND_MARKER, "marker"},
};

bool is_walker(int32_t kind) { return kind == KIND_PERSON || kind == KIND_COP || kind == KIND_THUG; }

int32_t live_of_kind(int32_t kind) {
    int32_t count = 0;
    for (const Entity &e : entities) count += e.active && e.kind == kind;
    return count;
}

}  // namespace

int32_t walkers_outside_map() {
    const float width = static_cast<float>(grid.map_w * BLOCK_PIXELS);
    const float height = static_cast<float>(grid.map_h * BLOCK_PIXELS);
    int32_t count = 0;
    for (const Entity &e : entities) {
        if (!e.active || !is_walker(e.kind)) continue;
        // The edge itself is inside: with a width of 640, x = 640 is not counted and x = 640.5 is.
        if (e.x < 0.0f || e.y < 0.0f || e.x > width || e.y > height) ++count;
    }
    return count;
}

std::string game_summary(int64_t frames) {
    char buf[160];
    // Only these fixed fields share the buffer, which snprintf cuts at 159 characters; the counts
    // are appended to the string, which grows.
    snprintf(buf, sizeof buf, "frames=%lld screen_state=%d stage=%d meter_segments=%d food=%.1f people_count=%d",
             static_cast<long long>(frames), screen_state, grid.stage, game.meter_segments,
             static_cast<double>(game.food), game.people_count);
    std::string line = buf;
    for (const KindName &k : kind_names) line += " " + std::string(k.name) + "=" + std::to_string(live_of_kind(k.kind));
    line += " outside_map=" + std::to_string(walkers_outside_map());
    return line;
}
