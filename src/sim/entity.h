// The entity pool: every object of a stage that moves, animates or is drawn
// as a sprite is one record in this fixed table, addressed by slot number.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int ENTITY_COUNT = 720;

enum EntityKind : int32_t {
    KIND_BUILDING = 0,
    KIND_CAT = 1,
    KIND_PERSON = 2,
    KIND_PUMPKIN = 3,
    KIND_PROP = 4,
    KIND_DROP = 5,
    KIND_EFFECT = 8,
    KIND_ROCK = 9,
    KIND_COP = 10,
    KIND_THUG = 11,
    KIND_REMAINS = 20,
    KIND_MARKER = 98,
};

enum EntityState : int32_t {
    STATE_IDLE = 0,
    STATE_FED = 2,
    STATE_WALK = 10,
    STATE_GUARD = 11,
    STATE_FOLLOW = 12,
    STATE_TURNED = 14,
    STATE_THUG_WALK = 15,
    STATE_RECALLED = 16,
    STATE_THUG_STAND = 17,
    STATE_FLUNG = 19,
    STATE_PUMPKIN = 20,
    STATE_SMILE = 21,
    STATE_DEBRIS = 25,
    STATE_ATTRACTOR = 30,
    STATE_REPULSER = 31,
    STATE_ROCK = 32,
    STATE_BOMB_WAIT = 40,
    STATE_BOMB_PRIMED = 41,
    STATE_BOMB_FUSE = 43,
    STATE_EMOTE_RISE = 50,
    STATE_EMOTE_DROP = 51,
    STATE_ORPHANED = 99,
};

// Looks of a sprite (draw_mode).
enum DrawMode : int32_t {
    DRAW_PLAIN = 0,
    DRAW_GLOW = 3,
    DRAW_COUNTER = 10,
};

// Headings of walkers (dir, lure_dir).
enum Heading : int32_t {
    HEADING_UP = 0,
    HEADING_DOWN = 1,
    HEADING_LEFT = 2,
    HEADING_RIGHT = 3,
};

struct Entity {
    Texture2D texture;
    float x, y, z;
    float vx, vy, vz;
    float next_x, next_y;
    Color tint;
    float alpha;
    float rotation;
    float phase;
    float scale;
    float spin;
    float draw_offset_y;
    float wobble;
    int32_t kind;
    int32_t has_shadow;
    int32_t frame_w, frame_h;
    int32_t flip_x;
    int32_t anim, anim_frame, anim_tick, anim_loops;
    int32_t people_near;
    int32_t nav_tile, nav_zone;
    int32_t base_z;
    int32_t state;
    int32_t draw_mode;
    int32_t shake_timer;
    int32_t state_timer;
    int32_t life_timer;
    int32_t frame_col, frame_row;
    int32_t lure_dir;
    int32_t lure_timer;
    int32_t stun_timer;
    int32_t parent_slot;
    int32_t walk_steps;
    int32_t dir;
    int32_t text_trigger;
    // The cat's input block (only the cat uses it).
    int32_t hold_up, hold_left, hold_down, hold_right;
    int32_t hold_attract, hold_repel, hold_bomb, hold_meow;
    uint8_t pinned;
    uint8_t flicker;
    uint8_t active;
    uint8_t visible;
};

extern Entity entities[ENTITY_COUNT];
extern int32_t player_slot;

// True when slot names a pool entry (checked as unsigned, so -1 is out).
inline bool valid_slot(int32_t slot) { return static_cast<uint32_t>(slot) < ENTITY_COUNT; }

// Lowest free slot in 1..719, or 0 (the overflow slot) when all are in use.
int32_t find_free_slot();
// A fresh record at (x, y, z) in the lowest free slot (0, the overflow slot,
// when the pool is full); returns the slot.
int32_t spawn_entity(float x, float y, float z, int32_t frame_col, float vx, float vy, float vz);
// First active entity, in slot order, attached to parent; -1 if none.
int32_t first_attached(int32_t parent);
// Attaches the entity in slot to parent (-1: to nothing). Attachments are
// indexed by parent, so parent_slot is only ever set through this.
void attach_entity(int32_t slot, int32_t parent);
// Moves the ground point of an entity of the pool. Every write of x and y
// goes through here, so the index of where entities stand (sim/nearby.h)
// always matches them.
void move_entity(Entity &e, float x, float y);
// Frees a slot, orphaning whatever is attached to it; an invalid slot only
// prints a diagnostic.
void kill_entity(uint32_t slot);
// Every slot as the program starts it (all zero, no cat), with the
// attachment and position indexes emptied to match.
void reset_entity_pool();
