#include "sim/spawners.h"

#include "raylib.h"
#include "shell/assets.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/rng.h"

namespace {

constexpr Color ATTRACTOR_TINT = {22, 230, 255, 255};
constexpr Color REPULSER_TINT = {131, 231, 107, 255};
constexpr Color BOMB_TINT = {255, 161, 0, 255};
constexpr Color COP_TINT = {25, 113, 180, 255};
constexpr Color THUG_TINT = {255, 41, 18, 255};

// Sheet, frame size and scale of a sprite; every kind sets these.
void set_sprite(Entity &e, Texture2D sheet, int32_t frame_w, int32_t frame_h, float scale) {
    e.texture = sheet;
    e.frame_w = frame_w;
    e.frame_h = frame_h;
    e.scale = scale;
}

// A 16 x 20 character cell on the small sheet, shown four times enlarged.
void set_character_sprite(Entity &e) { set_sprite(e, tex_16x, 16, 20, 4.0f); }

// The common part of people, cops and thugs.
int32_t spawn_walker(int32_t frame_col, float x, float y, int32_t dir) {
    float vx = 0.0f;
    float vy = 0.0f;
    heading_velocity(dir, 1.0f, &vx, &vy);
    const int32_t slot = spawn_entity(x, y, 0.0f, frame_col, vx, vy, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    set_character_sprite(e);
    e.dir = dir;
    e.has_shadow = 1;
    e.walk_steps = random_below(48) + 8;
    e.alpha = 0.0f;
    e.state_timer = 0;
    return slot;
}

// Attractors and repulsers: glowing, flickering drops at an int position.
int32_t spawn_drop(int32_t x, int32_t y, int32_t frame_col, int32_t state, Color tint) {
    const int32_t slot = spawn_entity(0.0f, 0.0f, 0.0f, frame_col, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    move_entity(e, static_cast<float>(x), static_cast<float>(y));
    e.kind = KIND_DROP;
    e.state = state;
    set_character_sprite(e);
    e.tint = tint;
    e.flip_x = random_below(2);
    e.flicker = 1;
    e.draw_mode = DRAW_GLOW;
    return slot;
}

}  // namespace

int32_t spawn_cat(int32_t x, int32_t y, int32_t z) {
    const int32_t slot = spawn_entity(0.0f, 0.0f, 0.0f, CAT_IDLE_COLUMN, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    move_entity(e, static_cast<float>(x), static_cast<float>(y));
    e.z = static_cast<float>(z);
    e.kind = KIND_CAT;
    set_character_sprite(e);
    return slot;
}

int32_t spawn_person(int32_t frame_col, float x, float y, int32_t dir) {
    if (static_cast<uint32_t>(dir) > HEADING_RIGHT) return -1;
    const int32_t slot = spawn_walker(frame_col, x, y, dir);
    if (slot == -1) return -1;
    entities[slot].kind = KIND_PERSON;
    entities[slot].state = STATE_WALK;
    return slot;
}

int32_t spawn_pumpkin(float x, float y) {
    const int32_t slot = spawn_entity(x, y, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_PUMPKIN;
    e.state = STATE_PUMPKIN;
    set_sprite(e, tex_pumpkin, 128, 128, 4.0f);
    return slot;
}

int32_t spawn_pumpkin_smile(float x, float y) {
    const int32_t slot = spawn_entity(x, y, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_PUMPKIN;
    e.state = STATE_SMILE;
    set_sprite(e, tex_smile, 128, 64, 4.0f);
    return slot;
}

int32_t spawn_prop(float x, float y) {
    const int32_t frame_col = random_below(2) + 1;
    const int32_t slot = spawn_entity(x, y, 0.0f, frame_col, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_PROP;
    set_sprite(e, tex_64x, 64, 64, 4.0f);
    return slot;
}

int32_t spawn_attractor(int32_t x, int32_t y) { return spawn_drop(x, y, 7, STATE_ATTRACTOR, ATTRACTOR_TINT); }

int32_t spawn_repulser(int32_t x, int32_t y) {
    const int32_t slot = spawn_drop(x, y, 15, STATE_REPULSER, REPULSER_TINT);
    if (slot == -1) return -1;
    entities[slot].base_z = 10;
    return slot;
}

int32_t spawn_emote() {
    const int32_t slot = spawn_entity(0.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_EFFECT;
    set_character_sprite(e);
    e.life_timer = 0;
    return slot;
}

int32_t spawn_bomb(float x, float y) {
    const int32_t slot = spawn_entity(x, y, 0.0f, 18, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_EFFECT;
    e.state = STATE_BOMB_WAIT;
    set_character_sprite(e);
    e.tint = BOMB_TINT;
    e.draw_mode = DRAW_COUNTER;
    return slot;
}

int32_t spawn_rock(float x, float y) {
    const int32_t slot = spawn_entity(x, y, 0.0f, 1, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_ROCK;
    e.state = STATE_ROCK;
    set_sprite(e, tex_32x, 32, 32, 4.0f);
    return slot;
}

int32_t spawn_cop_or_thug(int32_t frame_col, float x, float y, int32_t is_thug, int32_t dir) {
    const int32_t slot = spawn_walker(frame_col, x, y, dir);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.tint = is_thug ? THUG_TINT : COP_TINT;
    e.kind = is_thug ? KIND_THUG : KIND_COP;
    e.state = is_thug ? STATE_THUG_WALK : STATE_GUARD;
    return slot;
}

int32_t spawn_marker(float x, float y, int32_t text_trigger) {
    const int32_t slot = spawn_entity(x, y, 0.0f, 0, 0.0f, 0.0f, 0.0f);
    if (slot == -1) return -1;
    Entity &e = entities[slot];
    e.kind = KIND_MARKER;
    set_sprite(e, tex_16x, 16, 16, 1.0f);
    e.text_trigger = text_trigger;
    e.visible = 0;
    return slot;
}
