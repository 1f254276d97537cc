// The image fonts, read the way raylib's image-font loader reads them: the
// glyph rectangles are found by scanning for the magenta key colour, the
// base size is the glyph height, and a text's width is the sum of its glyph
// widths times size / base size plus the spacing between glyphs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "raylib.h"
#include "support/source_assets.h"

namespace {

std::string gfx(const std::string &name) { return source_asset("gfx/" + name); }

struct FontLayout {
    bool loaded = false;
    int base_size = 0;
    std::vector<Rectangle> glyphs;   // codes 32, 33, ...
    std::vector<std::string> ink;    // per glyph, row by row: '#' inked, '.' clear
    bool key_inside_glyph = false;

    int width(const std::string &text, int size_factor, int spacing) const {
        int w = 0;
        for (char c : text) w += (int)glyphs[(unsigned char)c - 32].width * size_factor;
        return w + ((int)text.size() - 1) * spacing;
    }
};

FontLayout read_font(const std::string &name) {
    FontLayout f;
    Image img = LoadImage(gfx(name).c_str());
    if (!img.data) return f;
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    const Color *px = (const Color *)img.data;
    const int w = img.width, h = img.height;
    auto key = [&](int x, int y) {
        Color c = px[y * w + x];
        return c.r == 255 && c.g == 0 && c.b == 255 && c.a == 255;
    };
    int x = 0, y = 0;
    for (y = 0; y < h; ++y) {
        for (x = 0; x < w; ++x)
            if (!key(x, y)) break;
        if (x < w && !key(x, y)) break;
    }
    if (x == 0 || y == 0 || y == h) {
        UnloadImage(img);
        return f;   // raylib would fall back to its default font
    }
    const int spacing = x, line_gap = y;
    int height = 0;
    while (line_gap + height < h && !key(spacing, line_gap + height)) ++height;
    for (int line = 0; line_gap + line * (height + line_gap) < h; ++line) {
        int gy = line_gap + line * (height + line_gap), gx = spacing;
        while (gx < w && !key(gx, gy)) {
            int gw = 0;
            while (gx + gw < w && !key(gx + gw, gy)) ++gw;
            f.glyphs.push_back({(float)gx, (float)gy, (float)gw, (float)height});
            std::string ink;
            for (int yy = gy; yy < gy + height && yy < h; ++yy)
                for (int xx = gx; xx < gx + gw; ++xx) {
                    f.key_inside_glyph |= key(xx, yy);
                    ink += px[yy * w + xx].a > 0 && !key(xx, yy) ? '#' : '.';
                }
            f.ink.push_back(ink);
            gx += gw + spacing;
        }
    }
    f.base_size = height;
    f.loaded = true;
    UnloadImage(img);
    return f;
}

struct FontCase {
    const char *file;
    int base_size;
};

class AssetsFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(AssetsFont, HoldsEveryPrintableCharacterInRaylibsLayout) {
    FontLayout f = read_font(GetParam().file);
    ASSERT_TRUE(f.loaded) << GetParam().file;
    // A gamepad's name can hold any printable character.
    EXPECT_EQ(f.glyphs.size(), 95u);
    EXPECT_EQ(f.base_size, GetParam().base_size);
    EXPECT_FALSE(f.key_inside_glyph) << "a glyph would be cut in two";
    for (size_t i = 0; i < f.glyphs.size(); ++i) EXPECT_GT(f.glyphs[i].width, 0) << "code " << i + 32;
}

INSTANTIATE_TEST_SUITE_P(Assets, AssetsFont,
                         ::testing::Values(FontCase{"16x_bubble.png", 16}, FontCase{"3x_square.png", 5},
                                           FontCase{"7x_buck.png", 7}, FontCase{"c_font.png", 8}),
                         [](const auto &info) {
                             std::string n = info.param.file;
                             n = n.substr(0, n.find('.'));
                             return "f" + n;
                         });

TEST(AssetsFonts, TheSuccessBannerFitsTheScreen) {
    FontLayout f = read_font("16x_bubble.png");
    ASSERT_TRUE(f.loaded);
    EXPECT_LE(f.width("SUCCESS!", 6, 6), 1024);
    EXPECT_LE(f.width("STAGE 00", 6, 6), 1024);
}

TEST(AssetsFonts, TheControlsLineFitsTheScreenAtThreeTimesItsSize) {
    FontLayout f = read_font("3x_square.png");
    ASSERT_TRUE(f.loaded);
    const std::string title_line =
        "ARROWS/WASD - MOVE                 Z - SELECT                 J/K - JOYSTICK/KEYBOARD";
    ASSERT_EQ(title_line.size(), 85u);
    EXPECT_LE(f.width(title_line, 3, 3), 1024);
}

TEST(AssetsFonts, NoTwoSmallLettersDigitsOrStopsCanBeTakenForEachOther) {
    // Drawn 15 pixels tall in the controls bar: two glyphs of one width that
    // differ in a single pixel (H and M, K or W once did) read as one.
    FontLayout f = read_font("3x_square.png");
    ASSERT_TRUE(f.loaded);
    std::string shown;
    for (char c = 'A'; c <= 'Z'; ++c) shown += c;
    for (char c = '0'; c <= '9'; ++c) shown += c;
    shown += ",.:!?'-/";
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const std::string &a = f.ink[shown[i] - 32], &b = f.ink[shown[j] - 32];
            if (f.glyphs[shown[i] - 32].width != f.glyphs[shown[j] - 32].width) continue;
            int differing = 0;
            for (size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k];
            EXPECT_GE(differing, 2) << shown[i] << " and " << shown[j];
        }
}

TEST(AssetsFonts, CounterDigitsShareOneWidth) {
    // The bomb's two-digit counter is centred each frame; digits of one
    // width keep it from jittering as the count changes.
    FontLayout f = read_font("7x_buck.png");
    ASSERT_TRUE(f.loaded);
    for (char d = '1'; d <= '9'; ++d) EXPECT_EQ(f.glyphs[d - 32].width, f.glyphs['0' - 32].width) << d;
}

TEST(AssetsFonts, TheMenuAndCreditLinesFitTheirPlaces) {
    FontLayout f = read_font("16x_bubble.png");
    ASSERT_TRUE(f.loaded);
    // Menu entries at twice the size inside their 512-wide bars.
    for (const char *entry : {"PLAY TUTORIAL", "START GAME", "EXIT"}) EXPECT_LE(f.width(entry, 2, 1), 512) << entry;
    EXPECT_LE(f.width("[ PRESS 'Z' TO CONTINUE ]", 2, 1), 1024);
    for (const char *credit : {"FEATURING THE SUAVE MEOWS OF BRINDLEWORTH.", "THE LEFT OF CENTER HALF-BROTHER OF MOXIETTA"})
        EXPECT_LE(f.width(credit, 1, 1), 1024) << credit;
}

}  // namespace
