// What each type of thing is when it is spawned, as one table, and the
// spawners that make an entity of a type from it.
#pragma once

#include <cstdint>
#include <optional>

#include "raylib.h"

enum ThingType : int32_t {
    THING_CAT,
    THING_PERSON,
    THING_COP,
    THING_THUG,
    THING_PUMPKIN,
    THING_SMILE,
    THING_BUILDING,
    THING_PROP,
    THING_ATTRACTOR,
    THING_REPULSER,
    THING_EMOTE,
    THING_BOMB,
    THING_ROCK,
    THING_MARKER,
    THING_TYPE_COUNT,
};

// A row's frame column when the spawner's caller gives it (a walker's look,
// a building's type, a prop's picture).
constexpr int32_t FRAME_FROM_CALLER = -1;

// One type of thing: what a fresh record of the pool becomes. A field left
// empty is not written, so the record keeps what its slot held.
struct ThingInfo {
    const char *name;
    int32_t kind;    // EntityKind
    int32_t state;   // EntityState
    const Texture2D *sheet;
    int32_t frame_col;
    int32_t frame_w, frame_h;
    float scale;
    std::optional<Color> tint;
    int32_t draw_mode;   // DrawMode
    std::optional<int32_t> base_z;
    int32_t life_timer;
    uint8_t visible;
    // Walks off along its heading at one pixel a step, fading in, with a
    // shadow and a random stretch before its first turn.
    bool walker;
    // Flickers, and faces either way at random.
    bool glowing;
};

extern const ThingInfo thing_info[THING_TYPE_COUNT];

// A thing of that type at (x, y) in the lowest free slot (the overflow slot
// when the pool is full); frame_col for the rows that take it from the
// caller, dir for walkers. Returns the slot.
int32_t spawn_thing(ThingType type, float x, float y, int32_t frame_col = FRAME_FROM_CALLER, int32_t dir = 0);

// The spawners the game calls, each returning the new entity's slot.
int32_t spawn_cat(int32_t x, int32_t y, int32_t z);
// -1, and nothing spawned, for a heading that is not one.
int32_t spawn_person(int32_t frame_col, float x, float y, int32_t dir);
int32_t spawn_pumpkin(float x, float y);
int32_t spawn_pumpkin_smile(float x, float y);
// Building type 1 is the crack shack, 2 to 6 the houses.
int32_t spawn_building(float x, float y, int32_t type);
int32_t spawn_prop(float x, float y);
int32_t spawn_attractor(int32_t x, int32_t y);
int32_t spawn_repulser(int32_t x, int32_t y);
int32_t spawn_emote();
int32_t spawn_bomb(float x, float y);
int32_t spawn_rock(float x, float y);
int32_t spawn_cop_or_thug(int32_t frame_col, float x, float y, int32_t is_thug, int32_t dir);
int32_t spawn_marker(float x, float y, int32_t text_trigger);
