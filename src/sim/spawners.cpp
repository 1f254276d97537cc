/*
 * Builds entities from a table of types: spawn_thing takes a slot from the pool, then overwrites
 * the fresh record with its row's values. The small spawners choose the row, convert coordinates
 * and, where the table has no column for a value, write it into the record afterwards. Walkers,
 * glowing things and props also draw random numbers, so the order of spawns affects the shared
 * random sequence. None of them stores the slot in the game record; the caller gets it as the
 * return value.
 */
#include "sim/spawners.h"

#include "shell/assets.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/rng.h"

namespace {

// Tints reach a record only through the table. Rows that leave the tint empty keep the one
// spawn_entity gave.
constexpr Color ATTRACTOR_TINT = {22, 230, 255, 255};
constexpr Color REPULSER_TINT = {131, 231, 107, 255};
constexpr Color BOMB_TINT = {255, 161, 0, 255};
constexpr Color COP_TINT = {25, 113, 180, 255};
constexpr Color THUG_TINT = {255, 41, 18, 255};

// What spawn_entity gives every record, unless a row says otherwise.
constexpr int32_t LIFE = 10000;

}  // namespace

// Characters are 16 x 20 cells of the small sheet shown four times enlarged;
// the marker is an invisible 16-pixel square.
const ThingInfo thing_info[THING_TYPE_COUNT] = {
    // name       kind           state            sheet           column             w    h    scale  tint            draw mode     base z  life  visible  walker  glowing
    {"cat",       KIND_CAT,      STATE_IDLE,      &tex_16x,       CAT_IDLE_COLUMN,   16,  20,  4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"person",    KIND_PERSON,   STATE_WALK,      &tex_16x,       FRAME_FROM_CALLER, 16,  20,  4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       true,   false},
    {"cop",       KIND_COP,      STATE_GUARD,     &tex_16x,       FRAME_FROM_CALLER, 16,  20,  4.0f,  COP_TINT,       DRAW_PLAIN,   {},     LIFE, 1,       true,   false},
    {"thug",      KIND_THUG,     STATE_THUG_WALK, &tex_16x,       FRAME_FROM_CALLER, 16,  20,  4.0f,  THUG_TINT,      DRAW_PLAIN,   {},     LIFE, 1,       true,   false},
    {"pumpkin",   KIND_PUMPKIN,  STATE_PUMPKIN,   &tex_pumpkin,   0,                 128, 128, 4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"smile",     KIND_PUMPKIN,  STATE_SMILE,     &tex_smile,     0,                 128, 64,  4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"building",  KIND_BUILDING, STATE_IDLE,      &tex_buildings, FRAME_FROM_CALLER, 128, 192, 4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"prop",      KIND_PROP,     STATE_IDLE,      &tex_64x,       FRAME_FROM_CALLER, 64,  64,  4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"attractor", KIND_DROP,     STATE_ATTRACTOR, &tex_16x,       7,                 16,  20,  4.0f,  ATTRACTOR_TINT, DRAW_GLOW,    {},     LIFE, 1,       false,  true},
    {"repulser",  KIND_DROP,     STATE_REPULSER,  &tex_16x,       15,                16,  20,  4.0f,  REPULSER_TINT,  DRAW_GLOW,    10,     LIFE, 1,       false,  true},
    {"emote",     KIND_EFFECT,   STATE_IDLE,      &tex_16x,       0,                 16,  20,  4.0f,  {},             DRAW_PLAIN,   {},     0,    1,       false,  false},
    {"bomb",      KIND_EFFECT,   STATE_BOMB_WAIT, &tex_16x,       18,                16,  20,  4.0f,  BOMB_TINT,      DRAW_COUNTER, {},     LIFE, 1,       false,  false},
    {"rock",      KIND_ROCK,     STATE_ROCK,      &tex_32x,       1,                 32,  32,  4.0f,  {},             DRAW_PLAIN,   {},     LIFE, 1,       false,  false},
    {"marker",    KIND_MARKER,   STATE_IDLE,      &tex_16x,       0,                 16,  16,  1.0f,  {},             DRAW_PLAIN,   {},     LIFE, 0,       false,  false},
};

// type indexes the table unchecked, so it must be below THING_TYPE_COUNT. A row with a fixed
// column ignores frame_col; a row marked FRAME_FROM_CALLER passes it on as given, so leaving it
// out there hands -1 to spawn_entity.
int32_t spawn_thing(ThingType type, float x, float y, int32_t frame_col, int32_t dir) {
    const ThingInfo &info = thing_info[type];
    const int32_t column = info.frame_col == FRAME_FROM_CALLER ? frame_col : info.frame_col;
    const int32_t slot = spawn_entity(x, y, 0.0f, column, 0.0f, 0.0f, 0.0f);
    Entity &e = entities[slot];
    e.kind = info.kind;
    e.state = info.state;
    // The row points at the texture variable, so the handle is read at spawn time and the sheet
    // must be loaded by then. The record gets a copy, which a later reload of the sheet does not
    // update.
    e.texture = *info.sheet;
    e.frame_w = info.frame_w;
    e.frame_h = info.frame_h;
    e.scale = info.scale;
    if (info.tint) e.tint = *info.tint;
    e.draw_mode = info.draw_mode;
    // Tests whether the row has a value, not whether it is nonzero: a base_z of 0 in a row would
    // still be written. The repulser's 10 is the one value the table sets.
    if (info.base_z) e.base_z = *info.base_z;
    e.life_timer = info.life_timer;
    e.visible = info.visible;
    if (info.walker) {
        // Walkers set off at speed 1 and move at 2 once pick_zone_direction has turned them. A dir
        // outside 0 to 3 gives zero velocity but is still stored.
        heading_velocity(dir, 1.0f, &e.vx, &e.vy);
        e.dir = dir;
        e.has_shadow = 1;
        // A first stretch of 8 to 55, the same range each later turn draws; pick_zone_direction
        // holds back a turn until state_timer reaches it.
        e.walk_steps = random_below(48) + 8;
        e.alpha = 0.0f;
    }
    if (info.glowing) {
        e.flip_x = random_below(2);
        e.flicker = 1;
    }
    return slot;
}

// The table has no height, so z is written once the record exists.
int32_t spawn_cat(int32_t x, int32_t y, int32_t z) {
    const int32_t slot = spawn_thing(THING_CAT, static_cast<float>(x), static_cast<float>(y));
    entities[slot].z = static_cast<float>(z);
    return slot;
}

int32_t spawn_person(int32_t frame_col, float x, float y, int32_t dir) {
    // The unsigned cast makes a negative heading huge, so one comparison rejects both -1 and 4.
    // This comes before a slot is taken or a random number drawn; callers must check for -1 before
    // using the result as an index.
    if (static_cast<uint32_t>(dir) > HEADING_RIGHT) return -1;
    return spawn_thing(THING_PERSON, x, y, frame_col, dir);
}

int32_t spawn_pumpkin(float x, float y) { return spawn_thing(THING_PUMPKIN, x, y); }

// The smile shares KIND_PUMPKIN with the pumpkin, so count_kind on that kind counts both; their
// states tell them apart.
int32_t spawn_pumpkin_smile(float x, float y) { return spawn_thing(THING_SMILE, x, y); }

// type is used directly as the column in the buildings sheet, with no range check.
int32_t spawn_building(float x, float y, int32_t type) { return spawn_thing(THING_BUILDING, x, y, type); }

int32_t spawn_prop(float x, float y) {
    // Picks column 1 or 2 with equal chance.
    const int32_t frame_col = random_below(2) + 1;
    return spawn_thing(THING_PROP, x, y, frame_col);
}

// Attractors and repulsers share KIND_DROP and differ in state, so code that looks for one of them
// has to test the state too.
int32_t spawn_attractor(int32_t x, int32_t y) {
    return spawn_thing(THING_ATTRACTOR, static_cast<float>(x), static_cast<float>(y));
}

int32_t spawn_repulser(int32_t x, int32_t y) {
    return spawn_thing(THING_REPULSER, static_cast<float>(x), static_cast<float>(y));
}

// An emote starts at (0, 0) with a life_timer of 0, where the other rows give LIFE.
int32_t spawn_emote() { return spawn_thing(THING_EMOTE, 0.0f, 0.0f); }

int32_t spawn_bomb(float x, float y) { return spawn_thing(THING_BOMB, x, y); }

int32_t spawn_rock(float x, float y) { return spawn_thing(THING_ROCK, x, y); }

int32_t spawn_cop_or_thug(int32_t frame_col, float x, float y, int32_t is_thug, int32_t dir) {
    // Any nonzero is_thug makes a thug. The two rows share a sheet and size and differ in kind,
    // state and tint.
    return spawn_thing(is_thug ? THING_THUG : THING_COP, x, y, frame_col, dir);
}

int32_t spawn_marker(float x, float y, int32_t text_trigger) {
    const int32_t slot = spawn_thing(THING_MARKER, x, y);
    // text_trigger is specific to markers and has no column in the table, so it is set here on the
    // finished record.
    entities[slot].text_trigger = text_trigger;
    return slot;
}
