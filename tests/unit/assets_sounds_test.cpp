// The shipped sound effects decode, fit their cues in length, stay below full
// scale and start and end in silence (no click when they are cut in or out).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "raylib.h"
#include "support/source_assets.h"

namespace {

std::string sfx(const std::string &name) { return source_asset("sfx/" + name); }

struct SoundCase {
    const char *file;
    float min_seconds, max_seconds;
};

class AssetsSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AssetsSound, DecodesAndPlaysCleanly) {
    const SoundCase &c = GetParam();
    Wave w = LoadWave(sfx(c.file).c_str());
    ASSERT_TRUE(IsWaveValid(w)) << c.file;
    float seconds = (float)w.frameCount / (float)w.sampleRate;
    EXPECT_GE(seconds, c.min_seconds) << c.file;
    EXPECT_LE(seconds, c.max_seconds) << c.file;
    float *s = LoadWaveSamples(w);
    const size_t n = (size_t)w.frameCount * w.channels;
    float peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::fabs(s[i]));
    EXPECT_LT(peak, 0.98f) << c.file << " clips";
    EXPECT_GT(peak, 0.3f) << c.file << " is too quiet";
    // Over the first and last millisecond the level rises from silence
    // gently: a sound cut in or out at full level clicks.
    const size_t edge = (size_t)(w.sampleRate * 0.001f);
    for (size_t i = 0; i < edge; ++i) {
        float bound = 0.01f + 0.02f * (float)i;
        for (unsigned ch = 0; ch < w.channels; ++ch) {
            EXPECT_LE(std::fabs(s[i * w.channels + ch]), bound) << c.file << " starts with a click at " << i;
            EXPECT_LE(std::fabs(s[n - 1 - i * w.channels - ch]), bound) << c.file << " ends with a click at " << i;
        }
    }
    UnloadWaveSamples(s);
    UnloadWave(w);
}

INSTANTIATE_TEST_SUITE_P(
    Assets, AssetsSound,
    ::testing::Values(SoundCase{"200.wav", 0.03f, 0.3f},   // menu move
                      SoundCase{"081.wav", 0.1f, 0.6f},    // confirm
                      SoundCase{"201.wav", 0.02f, 0.3f},   // spare blip
                      SoundCase{"666.ogg", 0.5f, 1.2f},    // meow, played at pitch 0.7 to 1.0
                      SoundCase{"041.wav", 0.15f, 0.8f},   // attractor drop
                      SoundCase{"014.wav", 0.15f, 0.8f},   // repulser drop
                      SoundCase{"033.wav", 0.15f, 1.0f},   // bomb drop
                      SoundCase{"010.wav", 0.8f, 3.0f},    // explosion, low layer
                      SoundCase{"017.wav", 0.5f, 3.0f},    // explosion, debris layer
                      SoundCase{"070.wav", 0.08f, 0.5f},   // hit or gulp
                      SoundCase{"071.wav", 0.08f, 0.5f},
                      SoundCase{"072.wav", 0.08f, 0.5f}),
    [](const auto &info) { return "s" + std::string(info.param.file).substr(0, 3); });

TEST(AssetsSounds, TheMeowIsPitchedLikeACat) {
    // Count zero crossings of the loudest stretch: a cat's voice sits a few
    // hundred hertz up, well above a boom and below a hiss.
    Wave w = LoadWave(sfx("666.ogg").c_str());
    ASSERT_TRUE(IsWaveValid(w));
    float *s = LoadWaveSamples(w);
    const size_t n = w.frameCount, start = n / 4, len = n / 2;
    int crossings = 0;
    for (size_t i = start + 1; i < start + len; ++i)
        crossings += (s[(i - 1) * w.channels] < 0) != (s[i * w.channels] < 0);
    float hz = crossings / 2.0f / (len / (float)w.sampleRate);
    EXPECT_GT(hz, 300.0f);
    EXPECT_LT(hz, 2500.0f);
    UnloadWaveSamples(s);
    UnloadWave(w);
}

}  // namespace
