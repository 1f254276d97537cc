#include "sim/entity.h"

#include <cstdio>

#include "draw/text_boxes.h"
#include "shell/assets.h"

Entity entities[ENTITY_COUNT];
int32_t player_slot = -1;

namespace {

// What every free slot holds. next_x and next_y are left alone by a kill.
void write_free_values(Entity &e) {
    const float keep_next_x = e.next_x;
    const float keep_next_y = e.next_y;
    e = Entity{};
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
    for (int32_t slot = 1; slot < ENTITY_COUNT; ++slot) {
        if (!entities[slot].active) return slot;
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
    e.x = x;
    e.y = y;
    e.z = z;
    e.vx = vx;
    e.vy = vy;
    e.vz = vz;
    e.frame_row = 0;
    e.state = STATE_IDLE;
    e.scale = 1.0f;
    e.texture = tex_32x;
    e.active = 1;
    e.frame_col = frame_col;
    return slot;
}

int32_t first_attached(int32_t parent) {
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        if (entities[i].active && entities[i].parent_slot == parent) return i;
    }
    return -1;
}

void kill_entity(uint32_t slot) {
    if (slot >= ENTITY_COUNT) {
        printf("ERROR: Invalid slot in kill command. Slot = %d", static_cast<int>(slot));
        return;
    }
    for (int32_t i = 0; i < ENTITY_COUNT; ++i) {
        Entity &other = entities[i];
        if (other.active && other.parent_slot == static_cast<int32_t>(slot) && i != static_cast<int32_t>(slot)) {
            other.state = STATE_ORPHANED;
        }
    }
    const uint32_t box = static_cast<uint32_t>(entities[slot].text_trigger);
    if (box < TEXT_BOX_COUNT) text_boxes[box].cat_inside = 0;
    write_free_values(entities[slot]);
}
