#include "sim/navigation.h"

#include <cstdio>

#include "sim/entity.h"
#include "sim/rng.h"
#include "world/grid.h"

TileZone block_zones[ZONES_PER_TILE];

namespace {

constexpr int32_t UNITS_PER_BLOCK = 64;
constexpr float WALK_SPEED = 2.0f;
constexpr int32_t CORNER_COUNT = 4;

struct CornerPoint {
    int32_t x, y;
};

// Corner positions in quarter pixels within a block.
constexpr CornerPoint corner_points[CORNER_COUNT] = {{0, 0}, {48, 0}, {48, 48}, {0, 48}};

// What a zebra crossing joins: the corner across the road and the exit it
// opens on each end.
struct CrossingLink {
    int32_t far_corner;
    int32_t near_exit;
    int32_t far_exit;
};

// [corner][vertical != 0]
constexpr CrossingLink crossing_links[CORNER_COUNT][2] = {
    {{CORNER_TR, HEADING_RIGHT, HEADING_LEFT}, {CORNER_BL, HEADING_DOWN, HEADING_UP}},
    {{CORNER_TL, HEADING_LEFT, HEADING_RIGHT}, {CORNER_BR, HEADING_DOWN, HEADING_UP}},
    {{CORNER_BL, HEADING_LEFT, HEADING_RIGHT}, {CORNER_TR, HEADING_UP, HEADING_DOWN}},
    {{CORNER_BR, HEADING_RIGHT, HEADING_LEFT}, {CORNER_TL, HEADING_UP, HEADING_DOWN}},
};

void forget_last_turn(Entity &e) {
    e.nav_tile = -1;
    e.nav_zone = -1;
}

bool zone_contains(const TileZone &zone, int32_t bx, int32_t by, int32_t qx, int32_t qy) {
    const int32_t left = UNITS_PER_BLOCK * bx + zone.x;
    const int32_t top = UNITS_PER_BLOCK * by + zone.y;
    return left <= qx && qx <= left + zone.w && top <= qy && qy <= top + zone.h;
}

bool exit_open(const TileZone &zone, int32_t heading) {
    return static_cast<uint32_t>(heading) < 4 && zone.exit[heading] != 0;
}

// Open exits of a zone a walker may take: its preferred heading alone if
// that exit is open, otherwise every open exit but the way back.
int32_t collect_choices(const Entity &e, const TileZone &zone, int32_t choices[4], bool *preferred) {
    *preferred = e.lure_dir != -1 && exit_open(zone, e.lure_dir);
    if (*preferred) {
        choices[0] = e.lure_dir;
        return 1;
    }
    const int32_t back = reverse_heading(e.dir);
    int32_t count = 0;
    for (int32_t heading = HEADING_UP; heading <= HEADING_RIGHT; ++heading) {
        if (heading != back && exit_open(zone, heading)) choices[count++] = heading;
    }
    return count;
}

// Ends the hold of the walker's emote icon once it has followed its lure.
void release_emote_of(int32_t slot) {
    const int32_t icon = first_attached(slot);
    if (icon != -1) entities[icon].state_timer = 0;
}

}  // namespace

void steer_at_zone(int32_t slot) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    const int32_t qx = static_cast<int32_t>(e.x * 0.25f);
    const int32_t qy = static_cast<int32_t>(e.y * 0.25f);
    // Truncation toward zero: a walker up to a block left of or above the
    // map still counts as being in column or row 0.
    const int32_t bx = qx / UNITS_PER_BLOCK;
    const int32_t by = qy / UNITS_PER_BLOCK;
    if (qx < -63 || qy < -63 || bx >= grid.map_w || by >= grid.map_h || bx >= GRID_SIZE || by >= GRID_SIZE) {
        forget_last_turn(e);
        return;
    }
    const int32_t code = grid.tile[bx][by];
    build_block_zones(bx, by, code);
    bool inside = false;
    for (int32_t z = 0; z < ZONES_PER_TILE; ++z) {
        const TileZone &zone = block_zones[z];
        if (zone.w == 0 || !zone_contains(zone, bx, by, qx, qy)) continue;
        inside = true;
        pick_zone_direction(slot, code, z);
    }
    if (!inside) forget_last_turn(e);
}

void build_block_zones(int32_t bx, int32_t by, int32_t code) {
    if (static_cast<uint32_t>(code) >= TILE_KIND_COUNT) {
        for (TileZone &zone : block_zones) zone = TileZone{};
        return;
    }
    for (int32_t z = 0; z < ZONES_PER_TILE; ++z) block_zones[z] = tile_kinds[code].zones[z];
    if (static_cast<uint32_t>(bx) >= GRID_SIZE || static_cast<uint32_t>(by) >= GRID_SIZE) return;
    for (int32_t k = 0; k < 4; ++k) {
        const Crossing &crossing = grid.crossing[bx][by][k];
        // -1 marks an empty entry; any other corner outside 0..3 is ignored.
        if (static_cast<uint32_t>(crossing.corner) >= CORNER_COUNT) continue;
        const CrossingLink &link = crossing_links[crossing.corner][crossing.vertical != 0 ? 1 : 0];
        const int32_t far = find_corner_zone(link.far_corner);
        if (far == -1) continue;
        block_zones[k].exit[link.near_exit] = 1;
        block_zones[far].exit[link.far_exit] = 1;
    }
}

int32_t find_corner_zone(int32_t corner) {
    if (static_cast<uint32_t>(corner) >= CORNER_COUNT) return -1;
    const CornerPoint point = corner_points[corner];
    for (int32_t z = 0; z < ZONES_PER_TILE; ++z) {
        if (block_zones[z].x == point.x && block_zones[z].y == point.y) return z;
    }
    return -1;
}

void pick_zone_direction(int32_t slot, int32_t code, int32_t z) {
    if (!valid_slot(slot) || static_cast<uint32_t>(z) >= ZONES_PER_TILE) return;
    Entity &e = entities[slot];
    if (e.nav_tile == code && e.nav_zone == z) return;

    int32_t choices[4];
    bool preferred = false;
    const int32_t count = collect_choices(e, block_zones[z], choices, &preferred);
    if (count == 0) {
        printf("Something went wrong looking for a node direction");
        return;
    }
    const int32_t pick = random_below(count);
    // The walker finishes its current stretch before it turns.
    e.state_timer += 2;
    if (e.state_timer < e.walk_steps) return;

    const int32_t heading = choices[pick];
    heading_velocity(heading, WALK_SPEED, &e.vx, &e.vy);
    e.dir = heading;
    e.walk_steps = random_below(48) + 8;
    e.state_timer = 0;
    e.nav_tile = code;
    e.nav_zone = z;
    if (preferred) {
        release_emote_of(slot);
        e.lure_dir = -1;
    }
}

void reset_block_zones() {
    for (TileZone &zone : block_zones) zone = TileZone{};
}
