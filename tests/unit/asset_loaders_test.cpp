// Damaged, cut and hostile asset files load as missing: a sound that does not
// decode within its bounds is left silent, a picture that is not an image
// font gives no glyphs, and a mutated map still loads and plays. The fuzzing
// runs under the sanitizers with the rest of the unit tests.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "raylib.h"
#include "shell/asset_loaders.h"
#include "shell/assets.h"
#include "shell/data_folder.h"
#include "shell/frame.h"
#include "shell/game_log.h"
#include "shell/stage_play.h"
#include "shell/screen_state.h"
#include "sim/entity.h"
#include "sim/tentacles.h"
#include "stage/stage_loading.h"
#include "support/damaged_files.h"
#include "support/pool.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"
#include "support/test_seam.h"

// The Vorbis decoder inside raylib leaks its set-up buffers when a damaged
// OGG fails to open part-way. The game opens each file once, so the leak
// is bounded; it is not ours to mend, and is not reported.
extern "C" const char *__lsan_default_suppressions() { return "leak:start_decoder\n"; }

namespace {

namespace fs = std::filesystem;

const char *const SHIPPED_SOUNDS[] = {"200.wav", "081.wav", "201.wav", "666.ogg", "041.wav", "014.wav",
                                      "033.wav", "010.wav", "017.wav", "070.wav", "071.wav", "072.wav"};
const char *const SHIPPED_FONTS[] = {"16x_bubble.png", "3x_square.png", "7x_buck.png", "c_font.png"};

// A scratch folder removed with the test.
class ScratchFiles : public ::testing::Test {
protected:
    TempFolder scratch;
    const fs::path dir = scratch.path;

    std::string file(const std::string &name, const std::string &bytes) const {
        const std::string path = (dir / name).string();
        write_bytes(path, bytes);
        return path;
    }
};

using DamagedSounds = ScratchFiles;

TEST_F(DamagedSounds, EveryShippedSoundDecodes) {
    for (const char *name : SHIPPED_SOUNDS) {
        Wave wave = load_wave_checked(source_asset(std::string("sfx/") + name).c_str());
        EXPECT_TRUE(IsWaveValid(wave)) << name;
        UnloadWave(wave);
    }
}

TEST_F(DamagedSounds, AreLeftSilent) {
    const std::string confirm = read_bytes(source_asset("sfx/081.wav"));
    const std::string meow = read_bytes(source_asset("sfx/666.ogg"));
    fs::create_directory(dir / "folder.wav");
    struct Case {
        const char *what;
        std::string path;
    };
    const std::vector<Case> cases = {
        {"a WAV claiming 2 GiB of data", file("claims.wav", wav_claiming(confirm, 0x7ffffff0u))},
        {"an OGG cut in half", file("half.ogg", first_half(meow))},
        {"a WAV cut inside its header", file("header.wav", confirm.substr(0, 30))},
        {"an empty file", file("empty.ogg", "")},
        {"text named as a sound", file("text.wav", "RIFF but nothing else")},
        {"a folder", (dir / "folder.wav").string()},
        {"a missing file", (dir / "missing.wav").string()},
    };
    for (const Case &c : cases) {
        Wave wave = load_wave_checked(c.path.c_str());
        EXPECT_EQ(wave.data, nullptr) << c.what;
        EXPECT_EQ(wave.frameCount, 0u) << c.what;
        UnloadWave(wave);
        // Without an audio device no sound loads at all; with one, these
        // would have been kept with frames the mixer cannot play.
        Sound sound = load_sound_checked(c.path.c_str());
        EXPECT_EQ(sound.stream.buffer, nullptr) << c.what;
        EXPECT_EQ(sound.frameCount, 0u) << c.what;
    }
}

TEST_F(DamagedSounds, MutatedCopiesDecodeWithinBoundsOrNotAtAll) {
    std::mt19937 rng(18);
    for (const char *name : SHIPPED_SOUNDS) {
        const std::string original = read_bytes(source_asset(std::string("sfx/") + name));
        for (int i = 0; i < 150; ++i) {
            const std::string path = file(name, mutate(original, rng));
            Wave wave = load_wave_checked(path.c_str());
            if (wave.data) {
                EXPECT_LE(wave.channels, MAX_SOUND_CHANNELS) << name << " mutation " << i;
                EXPECT_LE(wave.frameCount, MAX_SOUND_SECONDS * static_cast<float>(wave.sampleRate))
                    << name << " mutation " << i;
            }
            UnloadWave(wave);
        }
    }
}

struct FontCase {
    const char *what;
    int margin, glyph_height;
    std::vector<std::vector<int>> rows;
    int cut;
    int glyphs;
};

TEST(ImageFontLayout, CountsGlyphsOnlyInAPictureRaylibCanScan) {
    const std::vector<int> many(300, 1);
    const std::vector<int> most(256, 1);
    const std::vector<FontCase> cases = {
        {"three glyphs on a row", 1, 3, {{2, 1, 3}}, 0, 3},
        {"two rows", 2, 4, {{1, 1}, {3}}, 0, 3},
        {"as many glyphs as raylib keeps", 1, 2, {most}, 0, 256},
        {"one glyph more than raylib keeps", 1, 2, {many}, 0, 0},
        {"the last glyph row cut by the bottom edge", 1, 5, {{2, 2}, {2, 2}}, 3, 0},
        {"nothing but the key colour", 1, 3, {}, 0, 0},
        {"no key-colour margin", 0, 3, {{4}}, 0, 0},
    };
    for (const FontCase &c : cases) {
        Image picture = image_font_picture(c.margin, c.glyph_height, c.rows, c.cut);
        EXPECT_EQ(image_font_glyph_count(picture), c.glyphs) << c.what;
        UnloadImage(picture);
    }
    EXPECT_EQ(image_font_glyph_count(Image{}), 0) << "an empty image";
}

bool same_colour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The screen copy of a background is blitted in as it is, so every pixel
// must be the one the picture shows there when drawn as large: a 3 x 2
// picture of six colours, enlarged twice and turned bottom row first.
TEST(EnlargedBottomUp, EachPixelBecomesASquareAndTheRowsTurnOver) {
    const Color top[3] = {RED, GREEN, BLUE};
    const Color bottom[3] = {YELLOW, WHITE, BLACK};
    Image picture = GenImageColor(3, 2, BLANK);
    for (int x = 0; x < 3; ++x) {
        ImageDrawPixel(&picture, x, 0, top[x]);
        ImageDrawPixel(&picture, x, 1, bottom[x]);
    }
    Image enlarged = enlarged_bottom_up(picture, 2);
    ASSERT_EQ(enlarged.width, 6);
    ASSERT_EQ(enlarged.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const Color wanted = y < 2 ? bottom[x / 2] : top[x / 2];
            EXPECT_TRUE(same_colour(GetImageColor(enlarged, x, y), wanted)) << "pixel " << x << ", " << y;
        }
    }
    UnloadImage(enlarged);
    Image turned = enlarged_bottom_up(picture, 1);
    EXPECT_TRUE(same_colour(GetImageColor(turned, 0, 0), YELLOW)) << "scale 1 only turns the rows over";
    UnloadImage(turned);
    EXPECT_EQ(enlarged_bottom_up(picture, 0).data, nullptr) << "a scale below 1";
    EXPECT_EQ(enlarged_bottom_up(picture, 1 << 14).data, nullptr) << "a result past the picture bound";
    EXPECT_EQ(enlarged_bottom_up(Image{}, 2).data, nullptr) << "an empty picture";
    UnloadImage(picture);
}

TEST(ImageFontLayout, ShippedFontsHoldEveryPrintableCharacter) {
    for (const char *name : SHIPPED_FONTS) {
        Image picture = load_image_checked(source_asset(std::string("gfx/") + name).c_str());
        EXPECT_EQ(image_font_glyph_count(picture), 95) << name;
        UnloadImage(picture);
    }
}

using MutatedPictures = ScratchFiles;

TEST_F(MutatedPictures, FontsAreScannedWithinThePicture) {
    std::mt19937 rng(1018);
    for (const char *name : SHIPPED_FONTS) {
        const std::string original = read_bytes(source_asset(std::string("gfx/") + name));
        for (int i = 0; i < 150; ++i) {
            Image picture = load_image_checked(file(name, mutate(original, rng)).c_str());
            const int glyphs = image_font_glyph_count(picture);
            EXPECT_GE(glyphs, 0);
            EXPECT_LE(glyphs, MAX_IMAGE_FONT_GLYPHS);
            UnloadImage(picture);
        }
    }
}

using BigPictures = ScratchFiles;

TEST_F(BigPictures, AreLeftOutBeforeTheyAreDecoded) {
    // One pixel too many for the bound, in a file of a few kilobytes.
    Image huge = GenImageColor(4097, 4096, BLACK);
    ImageFormat(&huge, PIXELFORMAT_UNCOMPRESSED_GRAYSCALE);
    const std::string path = (dir / "huge.png").string();
    ASSERT_TRUE(ExportImage(huge, path.c_str()));
    UnloadImage(huge);
    Image loaded = load_image_checked(path.c_str());
    EXPECT_EQ(loaded.data, nullptr);
    UnloadImage(loaded);
    // A header alone may claim any size.
    std::string claim = read_bytes(source_asset("gfx/map_0.png")).substr(0, 33);
    claim.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    EXPECT_EQ(load_image_checked(file("claim.png", claim).c_str()).data, nullptr);
    EXPECT_EQ(load_image_checked(file("gif.png", "GIF89a").c_str()).data, nullptr) << "not a PNG";
    Image shipped = load_image_checked(source_asset("gfx/tex_tiles.png").c_str());
    EXPECT_NE(shipped.data, nullptr);
    UnloadImage(shipped);
}

// A mutated map loads as whatever it decodes to, or as no map, and the
// stage built from it runs.
class MutatedMaps : public ScratchFiles {
protected:
    ScopedTestSeam test_seam;
};

TEST_F(MutatedMaps, LoadAndPlay) {
    drawing_enabled = false;
    std::mt19937 rng(2018);
    for (int stage = 0; stage < 2; ++stage) {
        const std::string original = read_bytes(shipped_map_path(stage));
        for (int i = 0; i < 60; ++i) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " mutation " + std::to_string(i));
            UnloadImage(map_images[stage]);
            map_images[stage] = load_image_checked(file("map.png", mutate(original, rng)).c_str());
            new_game_reset();
            stage_index = stage;
            screen_state = SCREEN_PLAYING;
            reset_stage(stage);
            for (int step = 0; step < 120; ++step) fixed_step();
        }
    }
}

// A built-in map that cannot be read, whatever is in its place, is an empty
// map named in one line on standard output and in the screen's notice; a
// pipe in its place is never opened, so loading does not wait on it.
using UnreadableMaps = ScratchFiles;

TEST_F(UnreadableMaps, AreNamedOnceOnStandardOutputAndOnTheScreen) {
    const std::string shipped = read_bytes(shipped_map_path(1));
    const std::string map = (dir / "gfx/map_1.png").string();
    struct Case {
        const char *name;
        void (*put)(const std::string &map, const std::string &shipped);
        bool readable;
    };
    const Case cases[] = {
        {"whole", [](const std::string &m, const std::string &b) { write_bytes(m, b); }, true},
        {"cut short", [](const std::string &m, const std::string &b) { write_bytes(m, first_half(b)); }, false},
        {"empty", [](const std::string &m, const std::string &) { write_bytes(m, ""); }, false},
        {"a folder", [](const std::string &m, const std::string &) { fs::create_directory(m); }, false},
        {"a pipe", [](const std::string &m, const std::string &) { ASSERT_EQ(mkfifo(m.c_str(), 0600), 0); }, false},
    };
    std::string message;
    ASSERT_TRUE(choose_data_folder({dir.string() + "/"}, {}, &message));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir / "gfx");
        fs::create_directories(dir / "gfx");
        c.put(map, shipped);
        Image loaded{};
        SetTraceLogLevel(GAME_LOG_LEVEL);
        const std::string printed = capture_stdout([&] { loaded = load_stage_map(1); });
        SetTraceLogLevel(LOG_INFO);
        EXPECT_EQ(IsImageValid(loaded), c.readable);
        UnloadImage(loaded);
        if (c.readable) {
            EXPECT_EQ(printed, "");
            EXPECT_EQ(map_notice(1), nullptr);
            continue;
        }
        const std::string report = "Map not loaded: " + map + " cannot be read; the main stage plays without it\n";
        size_t reports = 0;
        for (size_t at = printed.find(report); at != std::string::npos; at = printed.find(report, at + 1)) ++reports;
        EXPECT_EQ(reports, 1u) << printed;
        ASSERT_NE(map_notice(1), nullptr);
        EXPECT_STREQ(map_notice(1), "gfx/map_1.png cannot be read: the main stage is empty");
    }
    EXPECT_EQ(map_notice(0), nullptr) << "the tutorial's map was never loaded";
    EXPECT_EQ(map_notice(2), nullptr) << "a stage without a map of its own";
}

}  // namespace
