// Rocks, bombs and the blast.
#pragma once

#include <cstdint>

// One step of a rock or bomb: waiting, counting the crowd, the fuse, the blast.
void update_rock_or_bomb(int32_t slot);
// The burst of rings round a bomb that goes off.
void bomb_burst(int32_t slot);
// The blast: shake, white flash, sounds, rocks shattered and walkers flung nearby.
void bomb_blast(int32_t slot);
// Sends a rock flying as spinning debris.
void shatter_rock(int32_t slot);
