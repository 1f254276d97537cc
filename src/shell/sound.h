// The sound table and the cues that play it.
#pragma once

#include <cstdint>

#include "raylib.h"

constexpr int SOUND_SLOTS = 32;

enum SoundSlot : int {
    SFX_MENU_MOVE = 1,
    SFX_CONFIRM = 2,
    SFX_BLIP = 3,
    SFX_MEOW = 4,
    SFX_ATTRACT = 5,
    SFX_REPEL = 6,
    SFX_BOMB_DROP = 7,
    SFX_BLAST = 8,
    SFX_BLAST_LAYER = 9,
    SFX_HIT_FIRST = 10,   // 10, 11, 12: hits and gulps
};

extern Sound sounds[SOUND_SLOTS];

// Sets a slot's pitch and volume; a slot past 31 prints a diagnostic.
void set_sound(uint32_t slot, float pitch, float volume);
// Plays a slot's sound; slots outside the table are ignored.
void play_sound(int slot);
// Volume of an event d pixels from the cat: 0.5 close by, 0.1 at 1000
// pixels, silent from 1250 on.
float distance_cue_volume(float distance);
// One of the three hit sounds at the volume of the entity's distance from the cat.
void play_distance_cue(int32_t slot);
