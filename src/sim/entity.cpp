#include "sim/entity.h"

#include <cstdio>

#include "shell/assets.h"
#include "sim/nearby.h"
#include "sim/slot_set.h"
#include "sim/text_boxes.h"

Entity entities[ENTITY_COUNT];
int32_t player_slot = -1;

namespace {

// For each parent slot, a bit per slot that may be attached to it: set when
// an entity is attached or spawned with that parent, cleared when it is
// attached elsewhere or freed. Every look-up checks a set bit against the
// record, so a stale bit costs one look and nothing more.
SlotSet attached[ENTITY_COUNT];

void file_attachment(int32_t slot, int32_t parent) {
    if (valid_slot(parent)) add_slot(attached[parent], slot);
}

void unfile_attachment(int32_t slot, int32_t parent) {
    if (valid_slot(parent)) remove_slot(attached[parent], slot);
}

// A bit per slot from 1 up that may be free: set when the slot is freed,
// cleared when it is taken, checked against the record like the index above.
// Every slot starts free.
SlotSet maybe_free = slots_from(1);

void mark_free(int32_t slot) {
    if (slot != 0) add_slot(maybe_free, slot);
}

void mark_taken(int32_t slot) { remove_slot(maybe_free, slot); }

bool attached_to(int32_t slot, int32_t parent) {
    return entities[slot].active && entities[slot].parent_slot == parent;
}

// The linear scan, for a parent number outside the pool (such as -1, which
// every unattached entity holds).
int32_t first_attached_by_scan(int32_t parent) {
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        if (attached_to(i, parent)) return i;
    }
    return -1;
}

// What every free slot holds. next_x and next_y are left alone by a kill.
void write_free_values(Entity &e) {
    const float keep_next_x = e.next_x;
    const float keep_next_y = e.next_y;
    const int32_t slot = static_cast<int32_t>(&e - entities);
    unfile_attachment(slot, e.parent_slot);
    mark_free(slot);
    e = Entity{};
    file_position(slot);
    e.next_x = keep_next_x;
    e.next_y = keep_next_y;
    e.texture = tex_32x;
    e.tint = WHITE;
    e.alpha = 1.0f;
    e.scale = 1.0f;
    e.frame_w = 16;
    e.frame_h = 16;
    e.nav_tile = -1;
    e.nav_zone = -1;
    e.base_z = -1;
    e.life_timer = 1000;
    e.lure_dir = -1;
    e.stun_timer = -1;
    e.parent_slot = -1;
    e.text_trigger = -1;
    e.visible = 1;
}

}  // namespace

int32_t find_free_slot() {
    for (const int32_t slot : slots_in(maybe_free)) {
        if (!entities[slot].active) return slot;
        mark_taken(slot);
    }
    return 0;
}

int32_t spawn_entity(float x, float y, float z, int32_t frame_col, float vx, float vy, float vz) {
    const int32_t slot = find_free_slot();
    Entity &e = entities[slot];
    e.people_near = 0;
    e.visible = 1;
    e.draw_mode = DRAW_PLAIN;
    e.alpha = 1.0f;
    e.rotation = 0.0f;
    e.state_timer = 0;
    e.life_timer = 10000;
    e.phase = 0.0f;
    e.stun_timer = -1;
    move_entity(e, x, y);
    e.z = z;
    e.vx = vx;
    e.vy = vy;
    e.vz = vz;
    e.frame_row = 0;
    e.state = STATE_IDLE;
    e.scale = 1.0f;
    e.texture = tex_32x;
    e.active = 1;
    mark_taken(slot);
    e.frame_col = frame_col;
    // The slot keeps the parent it had (the overflow slot's, or a fresh
    // pool's 0), so it is indexed under it.
    file_attachment(slot, e.parent_slot);
    return slot;
}

void move_entity(Entity &e, float x, float y) {
    e.x = x;
    e.y = y;
    file_position(static_cast<int32_t>(&e - entities));
}

int32_t first_attached(int32_t parent) {
    if (!valid_slot(parent)) return first_attached_by_scan(parent);
    for (const int32_t slot : slots_in(attached[parent])) {
        if (attached_to(slot, parent)) return slot;
    }
    return -1;
}

void attach_entity(int32_t slot, int32_t parent) {
    if (!valid_slot(slot)) return;
    Entity &e = entities[slot];
    unfile_attachment(slot, e.parent_slot);
    e.parent_slot = parent;
    file_attachment(slot, parent);
}

void kill_entity(uint32_t slot) {
    if (slot >= ENTITY_COUNT) {
        printf("ERROR: Invalid slot in kill command. Slot = %d", static_cast<int>(slot));
        return;
    }
    const int32_t parent = static_cast<int32_t>(slot);
    for (const int32_t i : slots_in(attached[parent])) {
        if (i != parent && attached_to(i, parent)) entities[i].state = STATE_ORPHANED;
    }
    const uint32_t box = static_cast<uint32_t>(entities[slot].text_trigger);
    if (box < TEXT_BOX_COUNT) text_boxes[box].cat_inside = 0;
    write_free_values(entities[slot]);
}

void reset_entity_pool() {
    for (Entity &e : entities) e = Entity{};
    player_slot = -1;
    for (SlotSet &set : attached) set = SlotSet{};
    maybe_free = slots_from(1);
    reset_position_index();
}
