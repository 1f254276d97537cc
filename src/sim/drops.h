// Attractors, repulsers, the meow and emote icons.
#pragma once

#include <cstdint>

enum EmoteStyle : int32_t {
    EMOTE_MEOW = 0,
    EMOTE_ATTRACTOR = 1,
    EMOTE_TURNED = 2,
};

void meow(int32_t slot);
void repel(int32_t slot);
void attach_emote(int32_t slot, int32_t style);
void update_drop_or_emote(int32_t slot);
