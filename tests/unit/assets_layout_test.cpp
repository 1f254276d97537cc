// The shipped pictures have the layouts the drawing code cuts them by: sheet
// and cell sizes, which cells hold art, the patch's fence over its collision
// walls, sidewalk corners where walkers turn, light cells for tinted sprites
// and a gauge tab the fill can show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "player/cat.h"
#include "raylib.h"
#include "support/source_assets.h"

namespace {

std::string gfx(const std::string &name) { return source_asset("gfx/" + name); }

struct Picture {
    Image img{};
    explicit Picture(const std::string &name) {
        img = LoadImage(gfx(name).c_str());
        if (img.data) ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    }
    ~Picture() { UnloadImage(img); }
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;
    int w() const { return img.width; }
    int h() const { return img.height; }
    Color at(int x, int y) const { return ((const Color *)img.data)[y * img.width + x]; }
};

float luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Share of pixels in a rectangle that pass a test.
template <typename Fn>
float share(const Picture &p, int x0, int y0, int w, int h, Fn &&fn) {
    int n = 0, hit = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            ++n;
            hit += fn(p.at(x, y)) ? 1 : 0;
        }
    return n ? (float)hit / n : 0.0f;
}

bool opaque(Color c) { return c.a == 255; }
bool visible(Color c) { return c.a > 0; }

struct SheetCase {
    const char *file;
    int cell_w, cell_h, min_columns, rows;
    std::vector<int> drawn_cells;   // cells the game draws, counted row by row: must hold art
};

class AssetsSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(AssetsSheet, IsRowsOfCellsWithArtInEveryUsedCell) {
    const SheetCase &c = GetParam();
    Picture p(c.file);
    ASSERT_NE(p.img.data, nullptr) << c.file;
    EXPECT_EQ(p.h(), c.cell_h * c.rows);
    EXPECT_EQ(p.w() % c.cell_w, 0);
    EXPECT_GE(p.w() / c.cell_w, c.min_columns);
    const int columns = p.w() / c.cell_w;
    for (int cell : c.drawn_cells)
        EXPECT_GT(share(p, cell % columns * c.cell_w, cell / columns * c.cell_h, c.cell_w, c.cell_h, visible), 0.04f)
            << c.file << " cell " << cell;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, AssetsSheet,
    ::testing::Values(
        // Row 0 as the game names it; below it the other townspeople's looks
        // (rows 1 to 3 of columns 1 to 6), the cat's outline (row 1 of its
        // columns) and the thugs (row 1 of columns 23 to 31).
        SheetCase{"tex_16x.png", 16, 20, 32, 4,
                  {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 13, 14, 15, 16, 17, 18, 23, 24, 26, 27, 28, 29, 30, 31,
                   33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 55, 56, 58, 59, 60, 61, 62, 63,
                   65, 66, 67, 68, 69, 70, 97, 98, 99, 100, 101, 102}},
        SheetCase{"tex_32x.png", 32, 32, 2, 1, {1}},
        SheetCase{"tex_64x.png", 64, 64, 3, 1, {1, 2}},
        SheetCase{"tex_buildings.png", 128, 192, 7, 1, {1, 2, 3, 4, 5, 6}},
        SheetCase{"tex_tiles.png", 64, 64, 50, 1, {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 20, 27, 35, 42, 44, 45, 49}},
        SheetCase{"tex_ui.png", 16, 16, 9, 1, {0, 1, 2, 3, 8}},
        SheetCase{"tex_ui_tab.png", 22, 30, 4, 1, {0, 1, 2, 3}}),
    [](const auto &info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

struct SizeCase {
    const char *file;
    int w, h;   // 0: not fixed
};

class AssetsPictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(AssetsPictureSize, MatchesHowTheGameDrawsIt) {
    Picture p(GetParam().file);
    ASSERT_NE(p.img.data, nullptr) << GetParam().file;
    if (GetParam().w) EXPECT_EQ(p.w(), GetParam().w) << GetParam().file;
    if (GetParam().h) EXPECT_EQ(p.h(), GetParam().h) << GetParam().file;
    EXPECT_GT(share(p, 0, 0, p.w(), p.h(), visible), 0.05f) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(
    Assets, AssetsPictureSize,
    ::testing::Values(SizeCase{"tex_pumpkin.png", 128, 128}, SizeCase{"tex_smile.png", 128, 64},
                      // drawn at (464, 2) at scale 3 and centred on x 512
                      SizeCase{"tex_tiny_pumpkin.png", 32, 0},
                      // drawn at scale 2 over the whole 1024 x 1024 screen
                      SizeCase{"tex_title_bg.png", 512, 512}, SizeCase{"tex_summary_bg.png", 512, 512},
                      SizeCase{"tex_emoji_1.png", 0, 0}, SizeCase{"tex_emoji_2.png", 0, 0},
                      SizeCase{"tex_emoji_3.png", 0, 0}, SizeCase{"tex_emoji_4.png", 0, 0},
                      SizeCase{"box_tex.png", 0, 0}, SizeCase{"t_segment.png", 0, 0},
                      SizeCase{"t_border.png", 0, 0}, SizeCase{"t_sucker.png", 0, 0}),
    [](const auto &info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

TEST(AssetsPictures, TheLogoFitsTheScreenWidth) {
    Picture p("tex_title.png");
    ASSERT_NE(p.img.data, nullptr);
    EXPECT_LE(p.w(), 1024);
    EXPECT_LE(50 + p.h(), 612) << "the logo would run into the menu";
}

TEST(AssetsPictures, ZebraCrossingsSpanTheRoadBetweenTwoCornerSidewalks) {
    // Drawn at scale 4: the one walked left-right at (X + 64, Y) or
    // (X + 64, Y + 204) must cover x 64..192 and stay inside the block; the one
    // walked up-down likewise with x and y swapped.
    Picture h("tex_cross_h.png"), v("tex_cross_v.png");
    ASSERT_NE(h.img.data, nullptr);
    ASSERT_NE(v.img.data, nullptr);
    EXPECT_EQ(h.w() * 4, 128);
    EXPECT_LE(204 + h.h() * 4, 256);
    EXPECT_EQ(v.h() * 4, 128);
    EXPECT_LE(204 + v.w() * 4, 256);
    // Stripes with road showing between them.
    EXPECT_GT(share(h, 0, 0, h.w(), h.h(), visible), 0.3f);
    EXPECT_LT(share(h, 0, 0, h.w(), h.h(), visible), 0.8f);
    EXPECT_GT(share(v, 0, 0, v.w(), v.h(), visible), 0.3f);
    EXPECT_LT(share(v, 0, 0, v.w(), v.h(), visible), 0.8f);
}

TEST(AssetsTiles, EveryDrawnTileCoversItsWholeBlock) {
    Picture p("tex_tiles.png");
    ASSERT_NE(p.img.data, nullptr);
    for (int code : {1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 42, 44, 45, 46, 47, 48, 49})
        EXPECT_EQ(share(p, code * 64, 0, 64, 64, opaque), 1.0f) << "tile " << code << " has holes";
    for (int code = 20; code <= 35; ++code) EXPECT_EQ(share(p, code * 64, 0, 64, 64, opaque), 1.0f) << "patch tile " << code;
}

TEST(AssetsTiles, WalkersTurnOnLightSidewalkCornersBesideDarkAsphalt) {
    // Each road tile's zones are its 16 x 16 corner squares; the crossing
    // of its arms is asphalt.
    Picture p("tex_tiles.png");
    ASSERT_NE(p.img.data, nullptr);
    struct Road { int code; std::vector<int> corners; };   // 0 TL, 1 TR, 2 BR, 3 BL
    for (const Road &r : {Road{1, {0, 1, 2, 3}}, Road{8, {3, 2}}, Road{9, {0, 1}}, Road{10, {3, 1}}, Road{11, {2, 0}},
                          Road{12, {2, 0}}, Road{13, {1, 3}}, Road{14, {0, 3}}, Road{15, {1, 2}}, Road{2, {}}, Road{3, {}}}) {
        int x0 = r.code * 64;
        float centre = 0;
        for (int y = 20; y < 44; ++y)
            for (int x = 20; x < 44; ++x) centre += luma(p.at(x0 + x, y)) / (24 * 24);
        EXPECT_LT(centre, 70.0f) << "tile " << r.code << " middle is not asphalt";
        for (int corner : r.corners) {
            int cx = corner == 1 || corner == 2 ? 48 : 0, cy = corner >= 2 ? 48 : 0;
            float light = share(p, x0 + cx + 2, cy + 2, 12, 12, [](Color c) { return luma(c) > 100; });
            EXPECT_GT(light, 0.8f) << "tile " << r.code << " corner " << corner << " is not sidewalk";
        }
    }
}

// The patch picture (tiles 20..35) against the cat's collision walls: fence,
// crates and vine beds over every wall, bare earth everywhere else inside.
TEST(AssetsTiles, ThePatchDrawsItsWallsWhereTheCatCollides) {
    Picture p("tex_tiles.png");
    ASSERT_NE(p.img.data, nullptr);
    auto patch = [&](int x, int y) { return p.at((20 + (y / 64) * 4 + x / 64) * 64 + x % 64, y % 64); };
    // Earth: the dark browns of the soil and the trodden path.
    auto earth = [](Color c) {
        float r = c.r;
        return c.r >= 28 && c.r <= 130 && c.g >= 0.6f * r && c.g <= 0.8f * r && c.b >= 0.35f * r && c.b <= 0.65f * r;
    };
    struct Wall { int x, y, w, h; };   // world pixels, the picture is shown 4x
    Wall walls[PATCH_WALL_COUNT];
    for (int i = 0; i < PATCH_WALL_COUNT; ++i) {
        const Rectangle &r = patch_walls[i];
        walls[i] = {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
    }
    for (int i = 0; i < PATCH_WALL_COUNT; ++i) {
        const Wall &w = walls[i];
        int n = 0, solid = 0;
        for (int y = w.y / 4 + 1; y < (w.y + w.h) / 4 - 1; ++y)
            for (int x = w.x / 4 + 1; x < (w.x + w.w) / 4 - 1; ++x) {
                ++n;
                solid += !earth(patch(x, y));
            }
        EXPECT_GT((float)solid / n, 0.9f) << "wall " << i + 1 << " is drawn as open earth";
    }
    // Inside the fence, away from the walls by a couple of pixels, the
    // ground is earth: the cat walks there, so nothing solid may be drawn.
    int n = 0, open = 0;
    for (int y = 8; y < 252; ++y)
        for (int x = 4; x < 252; ++x) {
            bool near_wall = false;
            for (const Wall &w : walls)
                near_wall |= x >= w.x / 4 - 2 && x < (w.x + w.w) / 4 + 2 && y >= w.y / 4 - 2 && y < (w.y + w.h) / 4 + 2;
            if (near_wall) continue;
            ++n;
            open += earth(patch(x, y));
        }
    EXPECT_GT((float)open / n, 0.97f);
    // The way in at the bottom middle is open earth right to the edge.
    int gate = 0, gate_open = 0;
    for (int y = 232; y < 256; ++y)
        for (int x = 106; x < 150; ++x) {
            ++gate;
            gate_open += earth(patch(x, y));
        }
    EXPECT_GT((float)gate_open / gate, 0.95f);
}

TEST(AssetsSprites, TintedCellsAreDrawnLightAndNeutral) {
    // The bomb, the lure icon and the lit meter segments are multiplied by a
    // colour in the game: dark or colourful art would come out muddy.
    struct Cells { const char *file; int cell_w, cell_h; std::vector<int> cells; };
    for (const Cells &c : {Cells{"tex_16x.png", 16, 20, {16, 18}}, Cells{"tex_ui.png", 16, 16, {2, 3}}}) {
        Picture p(c.file);
        ASSERT_NE(p.img.data, nullptr);
        for (int cell : c.cells) {
            int n = 0;
            float chroma = 0, light = 0;
            for (int y = 0; y < c.cell_h; ++y)
                for (int x = cell * c.cell_w; x < (cell + 1) * c.cell_w; ++x) {
                    Color k = p.at(x, y);
                    if (k.a < 128 || luma(k) < 70) continue;   // outline and air
                    ++n;
                    light += luma(k);
                    chroma += (std::max({k.r, k.g, k.b}) - std::min({k.r, k.g, k.b})) / 255.0f;
                }
            ASSERT_GT(n, 0) << c.file << " cell " << cell;
            EXPECT_GT(light / n, 150.0f) << c.file << " cell " << cell << " is too dark to tint";
            EXPECT_LT(chroma / n, 0.12f) << c.file << " cell " << cell << " is too colourful to tint";
        }
    }
}

TEST(AssetsSprites, CopsAndThugsKeepTheirDetailUnderTheTint) {
    // Cops (row 0) and thugs (row 1) of the walking and hitting cells are
    // multiplied by blue and red: only neutral greys tint cleanly, only light
    // against dark survives the multiply, and the two must differ in that
    // light and dark, not in the tint alone.
    Picture p("tex_16x.png");
    ASSERT_NE(p.img.data, nullptr);
    ASSERT_GE(p.h(), 40) << "no row of thug cells";
    auto figure = [](Color k) { return k.a >= 128 && luma(k) >= 40; };   // not air, not outline
    for (int col : {23, 24, 26, 27, 28, 29, 30, 31}) {
        float differing = 0;
        int both = 0;
        for (int row : {0, 1}) {
            SCOPED_TRACE((row == 0 ? "cop cell " : "thug cell ") + std::to_string(col));
            int n = 0, bright = 0, dark = 0;
            float chroma = 0;
            for (int y = row * 20; y < row * 20 + 20; ++y)
                for (int x = col * 16; x < col * 16 + 16; ++x) {
                    const Color k = p.at(x, y);
                    if (!figure(k)) continue;
                    ++n;
                    bright += luma(k) > 220;
                    dark += luma(k) < 120;
                    chroma += (std::max({k.r, k.g, k.b}) - std::min({k.r, k.g, k.b})) / 255.0f;
                }
            ASSERT_GT(n, 40);
            EXPECT_LT(chroma / n, 0.06f) << "too colourful to tint";
            EXPECT_GT((float)bright / n, 0.12f) << "nothing light enough to show the tint at full strength";
            EXPECT_GT((float)dark / n, 0.12f) << "no dark detail for the tint to keep";
        }
        for (int y = 0; y < 20; ++y)
            for (int x = col * 16; x < col * 16 + 16; ++x) {
                const Color cop = p.at(x, y), thug = p.at(x, y + 20);
                if (!figure(cop) && !figure(thug)) continue;
                ++both;
                differing += std::fabs(luma(cop) * (cop.a / 255.0f) - luma(thug) * (thug.a / 255.0f)) > 60;
            }
        EXPECT_GT(differing / both, 0.3f) << "cell " << col << ": the cop and the thug differ only by their tint";
    }
}

TEST(AssetsSprites, TheCatIsLightWithADarkOutlineSoItShowsOnEveryGround) {
    Picture p("tex_16x.png");
    ASSERT_NE(p.img.data, nullptr);
    for (int cell : {7, 8, 9, 10, 12, 13}) {
        int light = 0, dark = 0, n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = cell * 16; x < cell * 16 + 16; ++x) {
                Color k = p.at(x, y);
                if (k.a < 255) continue;
                ++n;
                light += luma(k) > 200;
                dark += luma(k) < 50;
            }
        ASSERT_GT(n, 40) << "cell " << cell;
        EXPECT_GT((float)light / n, 0.3f) << "cell " << cell;
        EXPECT_GT((float)dark / n, 0.2f) << "cell " << cell;
    }
}

TEST(AssetsSprites, TheShadowIsASoftDarkPatchUnderTheFeet) {
    Picture p("tex_16x.png");
    ASSERT_NE(p.img.data, nullptr);
    for (int y = 0; y < 20; ++y)
        for (int x = 14 * 16; x < 15 * 16; ++x) {
            Color k = p.at(x, y);
            if (!k.a) continue;
            EXPECT_GE(y, 15) << "shadow pixel above the feet at " << x - 224 << ", " << y;
            EXPECT_LT(luma(k), 40.0f);
            EXPECT_LT(k.a, 200) << "the shadow should let the ground show";
        }
}

TEST(AssetsHud, GaugeTabsLetTheFillShowThroughTheirWindow) {
    // The fill is drawn under the tab at 4x over columns 2..19, rows 0..27.
    Picture p("tex_ui_tab.png");
    ASSERT_NE(p.img.data, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(share(p, 22 * i + 2, 2, 18, 26, [](Color c) { return c.a == 0; }), 0.5f) << "tab " << i;
        EXPECT_EQ(share(p, 22 * i, 2, 1, 26, opaque), 1.0f) << "tab " << i << " left edge";
        EXPECT_EQ(share(p, 22 * i + 21, 2, 1, 26, opaque), 1.0f) << "tab " << i << " right edge";
        EXPECT_EQ(share(p, 22 * i + 2, 28, 18, 2, opaque), 1.0f) << "tab " << i << " bottom edge";
    }
}

TEST(AssetsHud, TheFillPatternTilesSeamlessly) {
    // Sampled with repeat wrap: the step across the wrap is no bigger than
    // the steps between neighbouring pixels inside the picture.
    Picture p("box_tex.png");
    ASSERT_NE(p.img.data, nullptr);
    auto diff = [](Color a, Color b) { return std::fabs(luma(a) - luma(b)); };
    float inner = 0, wrap_x = 0, wrap_y = 0;
    for (int y = 0; y < p.h(); ++y) {
        for (int x = 0; x + 1 < p.w(); ++x) inner += diff(p.at(x, y), p.at(x + 1, y)) / ((p.w() - 1) * p.h());
        wrap_x += diff(p.at(p.w() - 1, y), p.at(0, y)) / p.h();
    }
    for (int x = 0; x < p.w(); ++x) wrap_y += diff(p.at(x, p.h() - 1), p.at(x, 0)) / p.w();
    EXPECT_LE(wrap_x, inner * 2.0f + 2.0f);
    EXPECT_LE(wrap_y, inner * 2.0f + 2.0f);
    EXPECT_EQ(share(p, 0, 0, p.w(), p.h(), opaque), 1.0f);
}

TEST(AssetsPictures, TentacleDiscsAreWhiteAndFadeAtTheirRim) {
    for (const char *name : {"t_segment.png", "t_border.png"}) {
        Picture p(name);
        ASSERT_NE(p.img.data, nullptr);
        Color centre = p.at(p.w() / 2, p.h() / 2), corner = p.at(0, 0);
        EXPECT_EQ(centre.a, 255) << name;
        EXPECT_GT(luma(centre), 200.0f) << name;
        EXPECT_EQ(corner.a, 0) << name;
        // Somewhere on the way out the edge is partly transparent.
        bool soft = false;
        for (int x = p.w() / 2; x < p.w(); ++x) soft |= p.at(x, p.h() / 2).a > 0 && p.at(x, p.h() / 2).a < 255;
        EXPECT_TRUE(soft) << name;
    }
}

}  // namespace
