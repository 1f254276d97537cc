#include "shell/sound.h"

#include <cstdio>

#include "shell/seam.h"
#include "sim/entity.h"
#include "sim/rng.h"

Sound sounds[SOUND_SLOTS];

void set_sound(uint32_t slot, float pitch, float volume) {
    if (slot > 31) {
        printf("Slot %d OOB in %s", static_cast<int>(slot), "set_sound");
        return;
    }
    seam.set_sound_volume(static_cast<int>(slot), volume);
    seam.set_sound_pitch(static_cast<int>(slot), pitch);
}

void play_sound(int slot) {
    if (static_cast<uint32_t>(slot) >= SOUND_SLOTS) return;
    seam.play_sound(slot);
}

float distance_cue_volume(float distance) {
    // The linear fall-off reaches 0 at 1250 pixels; anything further is silent
    // rather than handed to the mixer as a negative gain.
    const float volume = remap(distance, 0.0f, 1000.0f, 0.5f, 0.1f);
    return volume > 0.0f ? volume : 0.0f;
}

void play_distance_cue(int32_t slot) {
    const int sound = SFX_HIT_FIRST + random_below(3);
    const float volume = distance_cue_volume(entity_distance(player_slot, slot));
    seam.set_sound_volume(sound, volume);
    seam.play_sound(sound);
}
