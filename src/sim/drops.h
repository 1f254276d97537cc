// Attractors, repulsers, the meow and emote icons.
#pragma once

#include <cstdint>

enum EmoteStyle : int32_t {
    EMOTE_MEOW = 0,
    EMOTE_ATTRACTOR = 1,
    EMOTE_TURNED = 2,
};

// A meow from an entity: rings, and the people within reach turn towards it;
// the cat's meow also calls cops and brings its drops nearby back.
void meow(int32_t slot);
// Turns back every walker near the repulser that walks straight at it.
void repel(int32_t slot);
// Puts an emote icon of that style over an entity, reusing the icon it has.
void attach_emote(int32_t slot, int32_t style);
// One step of an attractor, repulser or emote icon.
void update_drop_or_emote(int32_t slot);
