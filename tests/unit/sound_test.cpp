/*
 * Drives the sound cues and reads the result from the platform object, which records the volume
 * and pitch of each slot and the list of sounds played. A cue's volume depends on the distance
 * between an entity and the one in player_slot, so that slot must be set first.
 */
#include <gtest/gtest.h>

#include "shell/sound.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "support/pool.h"
#include "support/test_seam.h"

namespace {

// Slots run from 0 to 31, so 32 is the first one refused and 31 the last one accepted. The second
// argument is the pitch and the third the volume.
TEST(SoundCues, SetSoundOutOfRangePrintsAndChangesNothing) {
    ScopedTestSeam guard;
    const std::string out = capture_stdout([] { set_sound(32, 0.5f, 0.7f); });
    EXPECT_EQ(out, "Slot 32 OOB in set_sound");
    for (float v : platform.volume) EXPECT_EQ(v, 0.0f);
    set_sound(31, 0.5f, 0.7f);
    EXPECT_FLOAT_EQ(platform.volume[31], 0.7f);
    EXPECT_FLOAT_EQ(platform.pitch[31], 0.5f);
}

// Volume starts at 0.5 and loses 0.0004 per pixel: at 500 that is 0.5 - 0.2 = 0.3. It reaches zero
// at 1250 and stays there instead of going negative.
TEST(SoundCues, DistanceVolumeFallsOffAndFarEventsAreSilent) {
    struct Case {
        float distance, volume;
    } cases[] = {{0, 0.5f}, {500, 0.3f}, {1000, 0.1f}, {1250, 0.0f}, {1300, 0.0f}, {5000, 0.0f}};
    for (const Case &c : cases) EXPECT_NEAR(distance_cue_volume(c.distance), c.volume, 1e-6f) << c.distance;
}

TEST(SoundCues, DistanceCuePlaysOneOfTheHitSoundsAtTheCatsDistance) {
    ScopedTestSeam guard;
    clear_pool();
    player_slot = spawn_entity(100, 100, 0, 0, 0, 0, 0);
    const int32_t victim = spawn_entity(400, 500, 0, 0, 0, 0, 0);   // 500 px away
    const int32_t far = spawn_entity(3000, 100, 0, 0, 0, 0, 0);
    seed_rng_with(99);
    bool heard[3] = {};
    // Clearing the list each round makes the size check count one cue only. Sixty rounds give each
    // of slots 10 to 12 ample chance to be picked.
    for (int i = 0; i < 60; ++i) {
        platform.clear_sounds();
        play_distance_cue(victim);
        ASSERT_EQ(platform.sounds_played.size(), 1u);
        const int slot = platform.sounds_played[0];
        ASSERT_GE(slot, 10);
        ASSERT_LE(slot, 12);
        heard[slot - 10] = true;
        EXPECT_NEAR(platform.volume[slot], 0.3f, 1e-6f);
    }
    EXPECT_TRUE(heard[0] && heard[1] && heard[2]);
    platform.clear_sounds();
    // A cue 2900 px away is still played, only at volume zero.
    play_distance_cue(far);
    EXPECT_EQ(platform.volume[platform.sounds_played[0]], 0.0f);
}

}  // namespace
