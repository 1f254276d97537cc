// contact_sheet <assets dir> <output dir>: draws PNGs for reviewing the art
// by eye, entirely on the CPU (no window):
//   sheets.png   every sprite sheet enlarged, cut into its cells and numbered
//   sprites.png  the 16-pixel sheet enlarged over each kind of ground
//   walkers.png  a cop, a thug, every look of a townsperson and the cat with
//                its outline, tinted as the game draws them, at zoom 1 and at
//                the far zoom over each kind of ground
//   tiles.png    the tile sheet, ten numbered tiles a row
//   screens.png  the title screen put together from its pictures and fonts
//   map_0.png, map_1.png   each stage decoded by the game's own loader and
//                drawn at a quarter of its size: tiles, crossings, buildings,
//                props, rocks, the pumpkin and the hand-placed entities
//   patch.png    the pumpkin patch of the main stage at full size
//
// contact_sheet --plan <assets dir> MAP.png OUT.png: a map picture enlarged,
// one square per block with its column and row numbers along the edges, for
// reading a custom stage's block coordinates.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/cat_outline.h"
#include "draw/sprites.h"
#include "raylib.h"
#include "shell/assets.h"
#include "sim/animation.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "sim/spawners.h"
#include "stage/stage_loading.h"
#include "world/grid.h"

namespace {

// Both are set by main before the first load. Plan mode sets assets_dir alone, because plan_page
// gets its whole output path as an argument.
std::string assets_dir, out_dir;

// Converts every picture to 8-bit RGBA, which load_font relies on when it reads the pixels as
// Color. The caller owns the returned image and unloads it.
Image load(const std::string &name) {
    Image img = LoadImage((assets_dir + "/gfx/" + name).c_str());
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return img;
}

// ---- text with the game's own image fonts ----------------------------------

struct ImageFont {
    // The glyph for code c is recs[c - 32], so 'A' (65) is entry 33. Every rectangle has the same
    // height, the one kept in height.
    Image atlas{};
    std::vector<Rectangle> recs;   // glyphs for codes 32, 33, ...
    int height = 0;
};

// Reads glyph rectangles the way raylib's image-font loader does.
ImageFont load_font(const std::string &name) {
    ImageFont f;
    f.atlas = load(name);
    Color *px = (Color *)f.atlas.data;
    int w = f.atlas.width, h = f.atlas.height;
    // Opaque magenta marks the space between glyphs. The cast above and the index y * w + x hold
    // only for the RGBA layout that load produces.
    auto key = [&](int x, int y) {
        Color c = px[y * w + x];
        return c.r == 255 && c.g == 0 && c.b == 255 && c.a == 255;
    };
    // Finds the first pixel that is not magenta. Its column sx and row sy are the left and top
    // borders, and the rest of the scan takes them as the gaps between glyphs and between lines
    // too. The inner break leaves only the row loop, so the test after it ends the search with
    // both values intact.
    int sx = 0, sy = 0;
    for (sy = 0; sy < h; ++sy) {
        for (sx = 0; sx < w; ++sx)
            if (!key(sx, sy)) break;
        if (sx < w && !key(sx, sy)) break;
    }
    // The glyph height is measured down the left column of the first glyph and then holds for the
    // whole font. The bounds test comes first so that a glyph touching the bottom edge stops the
    // scan.
    int gh = 0;
    while (sy + gh < h && !key(sx, sy + gh)) ++gh;
    f.height = gh;
    // Lines repeat every gh + sy pixels: with a border of 1 and glyphs 8 high they start at y 1,
    // 10 and 19.
    for (int line = 0; sy + line * (gh + sy) < h; ++line) {
        int y = sy + line * (gh + sy), x = sx;
        // A line ends where a glyph should start but magenta is found, or at the right edge. The
        // same test means each glyph is at least one pixel wide, so x always moves on.
        while (x < w && !key(x, y)) {
            int gw = 0;
            while (x + gw < w && !key(x + gw, y)) ++gw;
            f.recs.push_back(Rectangle{(float)x, (float)y, (float)gw, (float)gh});
            x += gw + sx;
        }
    }
    // Must follow the scan, which needs the magenta to find the glyph edges. Nothing reads px
    // after this, since the call may replace the pixel buffer.
    ImageColorReplace(&f.atlas, MAGENTA, BLANK);
    return f;
}

// Scale enlarges the glyphs but not the spacing, which is in pixels of the destination: a glyph 5
// wide at scale 2 with spacing 1 moves x on by 11.
void text(Image &dst, const ImageFont &f, const std::string &s, int x, int y, int scale, int spacing, Color tint) {
    for (char ch : s) {
        // The cast makes bytes from 128 up count as 96 and more instead of negative. Codes the
        // font has no glyph for are drawn as '?'.
        int i = (unsigned char)ch - 32;
        if (i < 0 || i >= (int)f.recs.size()) i = '?' - 32;
        Rectangle r = f.recs[i];
        ImageDraw(&dst, f.atlas, r, Rectangle{(float)x, (float)y, r.width * scale, r.height * (float)scale}, tint);
        x += (int)r.width * scale + spacing;
    }
}

// Adds up the same advances as text and drops the gap after the last glyph: widths 5 and 3 at
// scale 2 and spacing 1 give 11 + 7 - 1 = 17. Centring holds only if text is called with the same
// scale and spacing. Every character must have a glyph in the font, as the '?' rule of text is not
// applied here.
int text_width(const ImageFont &f, const std::string &s, int scale, int spacing) {
    int w = 0;
    for (char ch : s) w += (int)f.recs[(unsigned char)ch - 32].width * scale + spacing;
    return w - spacing;
}

// Loaded by main in both modes before any page is drawn, since label and the number placing in
// plan_page read it.
ImageFont label_font;

// The black copy, one pixel right and down, has to be drawn first so that the coloured one lies on
// top and stays readable on light ground.
void label(Image &dst, const std::string &s, int x, int y, Color c = WHITE) {
    text(dst, label_font, s, x + 1, y + 1, 2, 2, BLACK);
    text(dst, label_font, s, x, y, 2, 2, c);
}

// ---- sheets ----------------------------------------------------------------

Image checker(int w, int h) {
    Image img = GenImageChecked(w, h, 16, 16, Color{54, 50, 62, 255}, Color{66, 62, 76, 255});
    ImageFormat(&img, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    return img;
}

// One sheet enlarged on a checker board, cut into numbered cells.
int draw_sheet(Image &page, int y, const std::string &name, int cell_w, int cell_h, int scale, int per_row) {
    // Returns the y at which the next item on the page can start, so calls can be chained down the
    // page.
    Image s = load(name);
    // Only whole cells are counted, so leftover pixels at the right or bottom are not shown. A
    // picture smaller than one cell still counts as one.
    int cols = std::max(1, s.width / cell_w), rows = std::max(1, s.height / cell_h);
    label(page, name, 8, y);
    y += 18;
    int top = y;
    for (int c = 0; c < cols * rows; ++c) {
        // The source cell follows the sheet's own columns, while the place on the page wraps after
        // per_row cells. On a sheet of 40 columns shown 32 a row, cell 35 is cut from column 35 of
        // row 0 and drawn fourth in the second row of the page.
        int col = c % cols, row = c / cols;
        int px = 8 + (c % per_row) * (cell_w * scale + 6), py = top + (c / per_row) * (cell_h * scale + 20);
        ImageDrawRectangle(&page, px, py, cell_w * scale, cell_h * scale, Color{40, 36, 48, 255});
        ImageDraw(&page, s, Rectangle{(float)(col * cell_w), (float)(row * cell_h), (float)cell_w, (float)cell_h},
                  Rectangle{(float)px, (float)py, (float)(cell_w * scale), (float)(cell_h * scale)}, WHITE);
        // The frame runs one pixel outside the cell, so it hides none of the art.
        ImageDrawRectangleLines(&page, Rectangle{(float)px - 1, (float)py - 1, (float)cell_w * scale + 2, (float)cell_h * scale + 2}, 1,
                                Color{120, 110, 140, 255});
        label(page, std::to_string(c), px, py + cell_h * scale + 3, Color{255, 220, 120, 255});
    }
    UnloadImage(s);
    // Rounds up so that a part-filled last row keeps its space: 7 cells at 4 a row give (7 + 3) /
    // 4 = 2 rows.
    int shown_rows = (cols * rows + per_row - 1) / per_row;
    return top + shown_rows * (cell_h * scale + 20) + 10;
}

// The page size is fixed, while y grows with the sizes of the sheets. Larger sheets or more rows
// need a taller page, or the last items fall off the bottom.
void sheets_page() {
    Image page = checker(1760, 2300);
    int y = 8;
    // One line per sheet row: row 0 holds the named cells, the rows below
    // the other looks under the same columns.
    y = draw_sheet(page, y, "tex_16x.png", 16, 20, 3, 32);
    y = draw_sheet(page, y, "tex_32x.png", 32, 32, 4, 8);
    y = draw_sheet(page, y, "tex_64x.png", 64, 64, 3, 8);
    y = draw_sheet(page, y, "tex_buildings.png", 128, 192, 1, 7);
    int y_row = y;
    y = draw_sheet(page, y_row, "tex_ui.png", 16, 16, 4, 10);
    y = draw_sheet(page, y, "tex_ui_tab.png", 22, 30, 4, 4);
    y = draw_sheet(page, y, "tex_cross_h.png", 32, 13, 4, 2);
    y = draw_sheet(page, y, "tex_cross_v.png", 13, 32, 4, 2);
    // Pictures shown whole, at twice their size.
    int x = 8;
    label(page, "pumpkin + smile, tiny pumpkin, discs, box pattern", x, y);
    y += 18;
    Image pumpkin = load("tex_pumpkin.png"), smile = load("tex_smile.png");
    ImageDraw(&page, pumpkin, Rectangle{0, 0, 128, 128}, Rectangle{(float)x, (float)y, 256, 256}, WHITE);
    // Laid over the lower half of the pumpkin: both are enlarged twice, so the 64-pixel-high smile
    // covers y + 128 to y + 256.
    ImageDraw(&page, smile, Rectangle{0, 0, 128, 64}, Rectangle{(float)x, (float)y + 128, 256, 128}, WHITE);
    x += 270;
    for (const char *n : {"tex_tiny_pumpkin.png", "t_segment.png", "t_border.png", "t_sucker.png"}) {
        Image img = load(n);
        ImageDraw(&page, img, Rectangle{0, 0, (float)img.width, (float)img.height},
                  Rectangle{(float)x, (float)y, img.width * 4.0f, img.height * 4.0f},
                  std::string(n) == "t_segment.png" ? Color{127, 106, 79, 255} : std::string(n) == "t_border.png" ? Color{68, 56, 49, 255} : WHITE);
        x += img.width * 4 + 12;
        UnloadImage(img);
    }
    Image box = load("box_tex.png");
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            ImageDraw(&page, box, Rectangle{0, 0, 64, 64}, Rectangle{(float)x + i * 128, (float)y + j * 128, 128, 128}, WHITE);
    x += 270;
    // A gauge as the HUD builds it: pattern fill behind the tab (the game
    // samples the pattern with repeat wrap; here it is tiled out by hand).
    Image tab = load("tex_ui_tab.png");
    // Two pattern tiles each way leave room for a sample that crosses a tile edge. The offsets
    // used below are at most 62 across and 54 down, so the 20 by 28 sample ends at 82 at the
    // latest, inside 128.
    Image tiled = GenImageColor(128, 128, BLANK);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) ImageDraw(&tiled, box, Rectangle{0, 0, 64, 64}, Rectangle{64.0f * i, 64.0f * j, 64, 64}, WHITE);
    for (int i = 0; i < 4; ++i) {
        // Fill heights of 7, 14, 21 and 28, a quarter more each time. The bottom stays at y + 112
        // while the top moves up, and the tab is drawn afterwards so that its frame covers the
        // edges of the fill.
        int h = 28 * (i + 1) / 4;
        ImageDraw(&page, tiled, Rectangle{(float)((42 * i) % 64), (float)((18 * i) % 64), 20, 28}, Rectangle{(float)x + i * 92 + 8, (float)y + 112 - h * 4, 72, h * 4.0f}, WHITE);
        ImageDraw(&page, tab, Rectangle{22.0f * i, 0, 22, 30}, Rectangle{(float)x + i * 92, (float)y, 88, 120}, WHITE);
    }
    // The meter as the HUD lays it out (orange lit segments).
    Image ui = load("tex_ui.png"), tiny = load("tex_tiny_pumpkin.png");
    int my = y + 140;
    ImageDrawRectangle(&page, x - 10, my - 10, 700, 100, BLACK);
    for (int k = 0; k < 10; ++k) {
        // The two halves of the meter step outwards from the middle, 36 units a segment at 0.6
        // scale. Subtracting 92 brings the outermost left segment to x: for k = 9, 416 - 324 - 92
        // = 0.
        float lx = x + (416 - 36 * k - 92) * 0.6f, rx = x + (544 + 36 * k - 92) * 0.6f;
        ImageDraw(&page, ui, Rectangle{0, 0, 16, 16}, Rectangle{lx, (float)my, 38.4f, 38.4f}, WHITE);
        ImageDraw(&page, ui, Rectangle{16, 0, 16, 16}, Rectangle{rx, (float)my, 38.4f, 38.4f}, WHITE);
        // Lights the six pairs nearest the middle by drawing the tinted cells over the unlit ones
        // just placed.
        if (k < 6) {
            ImageDraw(&page, ui, Rectangle{32, 0, 16, 16}, Rectangle{lx, (float)my, 38.4f, 38.4f}, ORANGE);
            ImageDraw(&page, ui, Rectangle{48, 0, 16, 16}, Rectangle{rx, (float)my, 38.4f, 38.4f}, ORANGE);
        }
    }
    // Centred in the gap between the two halves: 372 * 0.6 plus half of 57.6 is 252, midway
    // between the end of the left half at 232.8 and the start of the right at 271.2.
    ImageDraw(&page, tiny, Rectangle{0, 0, 32, 24}, Rectangle{x + (464 - 92) * 0.6f, (float)my - 11, 57.6f, 43.2f}, WHITE);
    ImageDraw(&page, ui, Rectangle{128, 0, 16, 16}, Rectangle{(float)x + 600, (float)my + 10, 48, 48}, WHITE);
    y += 280;
    // Fonts.
    ImageFont bubble = load_font("16x_bubble.png"), square = load_font("3x_square.png"), buck = load_font("7x_buck.png"),
              cfont = load_font("c_font.png");
    text(page, bubble, "SUCCESS! THE QUICK BROWN FOX 0123456789", 8, y, 2, 1, ORANGE);
    y += 40;
    text(page, bubble, "abcdefghijklm nopqrstuvwxyz !?.,:;()[]{}<>@#$%&*+-=/", 8, y, 2, 1, WHITE);
    y += 40;
    text(page, square, "ARROWS/WASD - MOVE                 Z - SELECT                 J/K - JOYSTICK/KEYBOARD", 8, y, 3, 3, ORANGE);
    y += 24;
    text(page, square, "Xbox 360 Controller (XInput STANDARD GAMEPAD) 0123456789 !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", 8, y, 3, 3, WHITE);
    y += 24;
    text(page, square, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789 HMWKNX O0 B8 S5 Z2", 8, y, 3, 3, WHITE);
    y += 24;
    text(page, buck, "00 04 05 09 12 37 86 123", 8, y + 2, 4, 1, BLACK);
    text(page, buck, "00 04 05 09 12 37 86 123", 6, y, 4, 1, YELLOW);
    text(page, cfont, "  c_font: The quick brown fox jumps over the lazy dog. 0123456789", 500, y, 2, 1, WHITE);
    ExportImage(page, (out_dir + "/sheets.png").c_str());
    UnloadImage(page);
}

// The 16-pixel sheet at 6x over asphalt, sidewalk, grass and soil, to judge
// how the characters read on every ground.
void sprites_page() {
    Image s16 = load("tex_16x.png"), tiles = load("tex_tiles.png");
    const int scale = 6, cols = s16.width / 16;
    // Each rectangle is cut from the row of 64-pixel tiles, with x as 64 times the tile number
    // plus an offset inside it. Smaller patches keep to one part of a tile, so that repeating them
    // gives an even ground.
    const Rectangle grounds[4] = {{64 * 2 + 16, 16, 32, 32}, {64 * 1 + 0, 0, 16, 16}, {64 * 42, 0, 64, 64}, {64 * 25, 20, 30, 30}};
    // Every ground gets two strips, one for each half of the sheet's columns, which halves the
    // page width. Each strip is 20 * 6 + 8 = 128 high, so the page is 8 * 128 + 16 = 1040.
    Image page = GenImageColor(cols * 16 * scale / 2 + 16, 4 * 2 * (20 * scale + 8) + 16, BLACK);
    for (int g = 0; g < 4; ++g)
        for (int half = 0; half < 2; ++half) {
            int y = 8 + (g * 2 + half) * (20 * scale + 8);
            for (int x = 0; x < page.width; x += (int)grounds[g].width * scale)
                ImageDraw(&page, tiles, grounds[g],
                          Rectangle{(float)x, (float)y, grounds[g].width * scale, 20.0f * scale}, WHITE);
            for (int c = 0; c < cols / 2; ++c) {
                int cell = half * (cols / 2) + c;
                // Cop cells over the odd grounds, thug cells (one row down) over the even.
                const bool tough = cell >= 23 && cell != 25;
                // On grounds 1 and 3 these cells come from the second row with the red tint, on
                // grounds 0 and 2 from the first row with the blue one. Tint and row both hang on
                // g & 1 and must change together.
                Color tint = tough ? (g & 1 ? Color{255, 41, 18, 255} : Color{25, 113, 180, 255}) : WHITE;
                if (cell == 18) tint = ORANGE;
                const float row = tough && (g & 1) ? 20.0f : 0.0f;
                ImageDraw(&page, s16, Rectangle{16.0f * cell, row, 16, 20},
                          Rectangle{8.0f + c * 16 * scale, (float)y, 16.0f * scale, 20.0f * scale}, tint);
                label(page, std::to_string(cell), 10 + c * 16 * scale, y + 2, Color{255, 220, 120, 255});
            }
        }
    ExportImage(page, (out_dir + "/sprites.png").c_str());
    UnloadImage(page);
    UnloadImage(s16);
    UnloadImage(tiles);
}

// The walkers and the cat as the game draws them: each spawned by the game's
// own spawner (its tint) and cut from the row the game picks for it.
void walkers_page() {
    Image s16 = load("tex_16x.png"), tiles = load("tex_tiles.png");
    // Starts from an empty pool, as the figures below are real entities whose frames and tints are
    // read back while drawing.
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
    std::vector<int32_t> figures = {spawn_cop_or_thug(26, 0, 0, 0, HEADING_RIGHT),
                                    spawn_cop_or_thug(26, 0, 0, 1, HEADING_RIGHT)};
    // Collects looks 0 to 3 in order, after the first two figures: with 2 figures held it waits
    // for look 0, with 3 for look 1. People with another look stay in the pool until the page
    // clears it.
    while (figures.size() < 6) {
        const int32_t slot = spawn_person(1, 0, 0, HEADING_RIGHT);
        // One person of each look: the look follows the slot.
        if (look_row(entities[slot], slot) == (int)figures.size() - 2) figures.push_back(slot);
    }
    const Rectangle grounds[4] = {{64 * 2 + 16, 16, 32, 32}, {64 * 1 + 0, 0, 16, 16}, {64 * 42, 0, 64, 64}, {64 * 25, 20, 30, 30}};
    const int strip = 80 + 16;
    Image page = GenImageColor(1200, 4 * strip + 8, BLACK);
    auto cell = [&](int col, int row, float x, float y, float scale, Color tint) {
        ImageDraw(&page, s16, Rectangle{16.0f * col, 20.0f * row, 16, 20}, Rectangle{x, y, 16 * scale, 20 * scale}, tint);
    };
    for (int g = 0; g < 4; ++g) {
        const int y = 8 + g * strip;
        for (int x = 0; x < page.width; x += (int)grounds[g].width * 4)
            ImageDraw(&page, tiles, grounds[g], Rectangle{(float)x, (float)y, grounds[g].width * 4, (float)strip - 8}, WHITE);
        for (float scale : {4.0f, 2.0f}) {
            // The eight figures at 4x take 8 * 72 pixels from x 8 and end at 584, so the 2x group
            // starting at 720 stays clear of them.
            float x = scale == 4.0f ? 8.0f : 720.0f;
            // Sets both sizes on one foot line: 80-pixel figures start at y, 40-pixel ones at y +
            // 40, and both end at y + 80.
            const float top = y + (80 - 20 * scale);
            for (int32_t slot : figures) {
                const Entity &e = entities[slot];
                cell(e.frame_col, e.frame_row + look_row(e, slot), x, top, scale, e.tint);
                x += 18 * scale;
            }
            // The cat, and the cat behind a townsperson with its outline over both.
            cell(CAT_IDLE_COLUMN, 0, x, top, scale, WHITE);
            x += 18 * scale;
            cell(CAT_IDLE_COLUMN, 0, x, top, scale, WHITE);
            cell(1, 0, x + 3 * scale, top + 3 * scale, scale, WHITE);
            // Row 1 of the cat's column holds the outline. It goes last so that the person drawn
            // over the cat does not cover it.
            cell(CAT_IDLE_COLUMN, 1, x, top, scale, CAT_OUTLINE_TINT);
        }
    }
    // Only now can the slots be freed, because the loop above reads the figures from the pool for
    // every ground and size.
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
    ExportImage(page, (out_dir + "/walkers.png").c_str());
    UnloadImage(page);
    UnloadImage(s16);
    UnloadImage(tiles);
}

void tiles_page() {
    Image tiles = load("tex_tiles.png");
    int count = tiles.width / 64;
    // The tile count is rounded up to full rows of ten, so 43 tiles get 5 rows. Each place is 134
    // by 152: a tile at twice its size, a gap, and room below for its number.
    Image page = checker(10 * 134 + 8, ((count + 9) / 10) * 152 + 8);
    for (int i = 0; i < count; ++i) {
        int px = 8 + (i % 10) * 134, py = 8 + (i / 10) * 152;
        ImageDraw(&page, tiles, Rectangle{64.0f * i, 0, 64, 64}, Rectangle{(float)px, (float)py, 128, 128}, WHITE);
        label(page, std::to_string(i), px, py + 131, Color{255, 220, 120, 255});
    }
    ExportImage(page, (out_dir + "/tiles.png").c_str());
    UnloadImage(page);
    UnloadImage(tiles);
}

void screens_page() {
    // The title screen as the game lays it out.
    Image page = GenImageColor(1024, 1024, BLACK);
    Image bg = load("tex_title_bg.png"), logo = load("tex_title.png");
    ImageDraw(&page, bg, Rectangle{0, 0, (float)bg.width, (float)bg.height}, Rectangle{0, 0, bg.width * 2.0f, bg.height * 2.0f}, WHITE);
    for (int k = 0; k < 4; ++k) {
        Image e = load("tex_emoji_" + std::to_string(k + 1) + ".png");
        // Freezes the moving faces at one moment. The first angle spreads them sideways, the
        // second sets both height and opacity, so lower faces are more solid: for k = 0, d is
        // about -47 and the opacity 0.03, for k = 3 about 21 and 0.71.
        float a = (20 + 90 * k) * DEG2RAD, b = (160 + 45 * k) * DEG2RAD;
        // Subtracting e.width centres the face, because it is drawn at twice its width.
        float x = 512 + 337.92f * std::sin(a) - e.width, d = 50 * std::cos(b);
        ImageDraw(&page, e, Rectangle{0, 0, (float)e.width, (float)e.height},
                  Rectangle{x, 65 + d, e.width * 2.0f, e.height * 2.0f}, Fade(WHITE, (d + 50) / 100));
        UnloadImage(e);
    }
    ImageDraw(&page, logo, Rectangle{0, 0, (float)logo.width, (float)logo.height},
              Rectangle{512 - logo.width / 2.0f, 50, (float)logo.width, (float)logo.height}, WHITE);
    ImageFont bubble = load_font("16x_bubble.png"), square = load_font("3x_square.png");
    const char *entries[3] = {"PLAY TUTORIAL", "START GAME", "EXIT"};
    for (int i = 0; i < 3; ++i) {
        // Shows the first entry as the selected one, with an orange bar and red text.
        ImageDrawRectangle(&page, 256, 612 + 68 * i, 512, 51, i == 0 ? Fade(ORANGE, 0.9f) : Fade(BLACK, 0.5f));
        int w = text_width(bubble, entries[i], 2, 1);
        text(page, bubble, entries[i], 512 - w / 2, 622 + 68 * i, 2, 1, i == 0 ? RED : GRAY);
    }
    for (auto [s, y] : {std::pair<const char *, int>{"FEATURING THE SUAVE MEOWS OF BRINDLEWORTH.", 964},
                        {"THE LEFT OF CENTER HALF-BROTHER OF MOXIETTA", 989}}) {
        int w = text_width(bubble, s, 1, 1);
        text(page, bubble, s, 512 - w / 2, y, 1, 1, YELLOW);
    }
    const char *controls = "ARROWS/WASD - MOVE                 Z - SELECT                 J/K - JOYSTICK/KEYBOARD";
    text(page, square, controls, 6, 5, 3, 3, Fade(BLACK, 0.75f));
    text(page, square, controls, 4, 3, 3, 3, ORANGE);
    ExportImage(page, (out_dir + "/title.png").c_str());
    // The summary screen.
    Image sum = load("tex_summary_bg.png");
    // The same page is used again, so the title must have been exported before this wipes it.
    ImageClearBackground(&page, BLACK);
    ImageDraw(&page, sum, Rectangle{0, 0, (float)sum.width, (float)sum.height}, Rectangle{0, 0, sum.width * 2.0f, sum.height * 2.0f}, WHITE);
    int w = text_width(bubble, "SUCCESS!", 6, 6);
    text(page, bubble, "SUCCESS!", 512 - w / 2, 341, 6, 6, ORANGE);
    w = text_width(bubble, "[ PRESS 'Z' TO CONTINUE ]", 2, 1);
    text(page, bubble, "[ PRESS 'Z' TO CONTINUE ]", 512 - w / 2, 959, 2, 1, Fade(WHITE, 0.8f));
    ExportImage(page, (out_dir + "/summary.png").c_str());
    UnloadImage(page);
}

// ---- maps --------------------------------------------------------------------

struct SheetImages {
    // Loaded once by main and shared by both maps, so the drawing code must not alter them.
    Image tiles, buildings, s16, s32, s64, pumpkin, smile, cross_h, cross_v;
};

// Draws one entity a quarter of its world size (a 4x sprite 1:1).
void draw_entity(Image &dst, const SheetImages &im, const Entity &e, int32_t slot, float k) {
    const Image *sheet = nullptr;
    // The pumpkin is tested by kind before any size, since the smile's height of 64 tells it apart
    // from the body. Then the frame height of 192 picks the buildings before the widths are tried.
    if (e.kind == KIND_PUMPKIN) sheet = e.frame_h == 64 ? &im.smile : &im.pumpkin;
    else if (e.frame_h == 192) sheet = &im.buildings;
    else if (e.frame_w == 64) sheet = &im.s64;
    else if (e.frame_w == 32) sheet = &im.s32;
    else if (e.frame_h == 20) sheet = &im.s16;
    // Entities whose frame fits none of these sheets are left out, as are hidden ones.
    if (!sheet || !e.visible) return;
    float s = e.scale * k;
    // An entity's y is at its feet, so half the drawn height is taken off to reach the centre, and
    // z lifts it further. A frame 20 high at scale 4 with y 400 and z 0 has its centre at 360, or
    // 90 on the picture, and covers 80 to 100, where 100 is 400 * 0.25.
    float cx = e.x * k, cy = (e.y - e.frame_h * e.scale * 0.5f - e.z) * k;
    Rectangle dst_r{cx - e.frame_w * s / 2, cy - e.frame_h * s / 2, e.frame_w * s, e.frame_h * s};
    // Only the 16-pixel sheet has rows for looks, so the extra row is added for that sheet alone.
    const int row = e.frame_row + (sheet == &im.s16 ? look_row(e, slot) : 0);
    // Cuts out a copy, so that the flip below leaves the shared sheet as it was.
    Image cell = ImageFromImage(*sheet, Rectangle{(float)(e.frame_col * e.frame_w), (float)(row * e.frame_h),
                                                  (float)e.frame_w, (float)e.frame_h});
    if (e.flip_x) ImageFlipHorizontal(&cell);
    Color tint = e.tint;
    // Fade sets the opacity to 0.85 and does not multiply it with the tint's own alpha.
    if (e.draw_mode == DRAW_GLOW) tint = Fade(tint, 0.85f);
    ImageDraw(&dst, cell, Rectangle{0, 0, (float)cell.width, (float)cell.height}, dst_r, tint);
    UnloadImage(cell);
}

// The stage number must have its picture in map_images before the call, as main arranges. Ground
// goes down first, then the entities, and the close-up is cut from the finished picture.
void map_page(int stage, const SheetImages &im) {
    // Scale: a 256-pixel block becomes 64 pixels, so tile pictures are 1:1.
    const float k = 0.25f;
    reset_stage(stage);
    int w = grid.map_w * 64, h = grid.map_h * 64;
    Image page = GenImageColor(w, h, BLACK);
    for (int by = 0; by < grid.map_h; ++by)
        for (int bx = 0; bx < grid.map_w; ++bx) {
            int code = grid.tile[bx][by];
            // Blocks without a tile stay black, and their crossings are skipped with them.
            if (code <= 0) continue;
            int img = tile_kinds[code].image;
            ImageDraw(&page, im.tiles, Rectangle{64.0f * img, 0, 64, 64}, Rectangle{bx * 64.0f, by * 64.0f, 64, 64}, WHITE);
            for (int c = 0; c < 4; ++c) {
                Crossing x = grid.crossing[bx][by][c];
                // A block has room for four crossings, and a negative corner marks an unused
                // place.
                if (x.corner < 0) continue;
                float X = bx * 64.0f, Y = by * 64.0f;
                bool v = x.vertical != 0;
                // Vertical strips, 13 by 32, sit against the right edge for corners 1 and 2 and
                // otherwise the left. Horizontal ones sit against the bottom for corners 2 and 3
                // and otherwise the top. 51 + 13 = 64 keeps a strip inside its own block, where
                // tiles drawn later cannot cover it.
                Vector2 p = v ? (x.corner == 1 || x.corner == 2 ? Vector2{X + 51, Y + 16} : Vector2{X, Y + 16})
                              : (x.corner == 3 || x.corner == 2 ? Vector2{X + 16, Y + 51} : Vector2{X + 16, Y});
                const Image &t = v ? im.cross_v : im.cross_h;
                ImageDraw(&page, t, Rectangle{0, 0, (float)t.width, (float)t.height}, Rectangle{p.x, p.y, (float)t.width, (float)t.height}, WHITE);
            }
        }
    std::vector<int> order;
    for (int i = 0; i < ENTITY_COUNT; ++i)
        if (entities[i].active) order.push_back(i);
    // Entities lower on the map are drawn later and so cover those behind them. Only whole y
    // values count: 400.2 and 400.9 tie, and the stable sort then keeps slot order.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return (int)entities[a].y < (int)entities[b].y; });
    for (int i : order) draw_entity(page, im, entities[i], i, k);
    ExportImage(page, (out_dir + "/map_" + std::to_string(stage) + ".png").c_str());
    // Stage 1: the patch and its surroundings; stage 0: a corner of the town.
    const Rectangle close_up = stage == 1 ? Rectangle{(grid.patch_x - 1) * 64.0f, (grid.patch_y - 1) * 64.0f, 6 * 64, 6 * 64}
                                          : Rectangle{0, 0, 6 * 64, 7 * 64};
    Image crop = ImageFromImage(page, close_up);
    // Enlarges without blending, so pixels stay sharp: 6 blocks of 64 become 1152 pixels.
    ImageResizeNN(&crop, crop.width * 3, crop.height * 3);
    ExportImage(crop, (out_dir + (stage == 1 ? "/patch.png" : "/town.png")).c_str());
    UnloadImage(crop);
    UnloadImage(page);
}

// ---- a custom stage's plan -----------------------------------------------------

bool plan_page(const std::string &map_path, const std::string &out_path) {
    constexpr int BLOCK = 24, MARGIN = 30;
    Image map = LoadImage(map_path.c_str());
    if (!IsImageValid(map)) return false;
    Image page = GenImageColor(MARGIN + map.width * BLOCK + 1, MARGIN + map.height * BLOCK + 1, Color{40, 36, 48, 255});
    // This local grid is a colour and hides the world's grid inside this function.
    const Color grid{20, 18, 26, 255}, number{255, 220, 120, 255};
    for (int by = 0; by < map.height; ++by)
        for (int bx = 0; bx < map.width; ++bx) {
            Color c = GetImageColor(map, bx, by);
            // Forces full opacity, so a block's colour shows whatever alpha its map pixel has.
            c.a = 255;
            ImageDrawRectangle(&page, MARGIN + bx * BLOCK, MARGIN + by * BLOCK, BLOCK, BLOCK, c);
            // One pixel larger than the block, so neighbours share a line: block 0 covers 30 to 54
            // and block 1 starts at 54. The extra pixel in the page size holds the last line.
            ImageDrawRectangleLines(&page, Rectangle{(float)(MARGIN + bx * BLOCK), (float)(MARGIN + by * BLOCK),
                                                     (float)BLOCK + 1, (float)BLOCK + 1}, 1, grid);
        }
    for (int bx = 0; bx < map.width; ++bx) {
        const std::string n = std::to_string(bx);
        label(page, n, MARGIN + bx * BLOCK + (BLOCK - text_width(label_font, n, 2, 2)) / 2, 8, number);
    }
    for (int by = 0; by < map.height; ++by) {
        const std::string n = std::to_string(by);
        // Aligned on the right, so numbers of any length end 4 pixels before the squares.
        label(page, n, MARGIN - 4 - text_width(label_font, n, 2, 2), MARGIN + by * BLOCK + 6, number);
    }
    const bool ok = ExportImage(page, out_path.c_str());
    UnloadImage(page);
    UnloadImage(map);
    return ok;
}

}  // namespace

// Returns 0 when done, 1 when a plan could not be drawn and 2 for wrong arguments.
int main(int argc, char **argv) {
    SetTraceLogLevel(LOG_WARNING);
    if (argc == 5 && std::string(argv[1]) == "--plan") {
        assets_dir = argv[2];
        label_font = load_font("3x_square.png");
        if (plan_page(argv[3], argv[4])) return 0;
        std::printf("contact_sheet: could not draw the plan of %s into %s\n", argv[3], argv[4]);
        return 1;
    }
    if (argc != 3) {
        std::printf("usage: contact_sheet <assets dir> <output dir>\n"
                    "       contact_sheet --plan <assets dir> MAP.png OUT.png\n");
        return 2;
    }
    assets_dir = argv[1];
    out_dir = argv[2];
    // Has to come before the first page, as each one exports into this folder. A folder that
    // already exists is fine.
    std::filesystem::create_directories(out_dir);
    label_font = load_font("3x_square.png");
    sheets_page();
    sprites_page();
    walkers_page();
    tiles_page();
    screens_page();

    // The game's loader reads the maps from the catalogue; the textures stay
    // unloaded (no window): entities are told apart by their frame sizes.
    map_images[0] = LoadImage((assets_dir + "/gfx/map_0.png").c_str());
    map_images[1] = LoadImage((assets_dir + "/gfx/map_1.png").c_str());
    SheetImages im{load("tex_tiles.png"), load("tex_buildings.png"), load("tex_16x.png"), load("tex_32x.png"),
                   load("tex_64x.png"),   load("tex_pumpkin.png"),   load("tex_smile.png"),
                   load("tex_cross_h.png"), load("tex_cross_v.png")};
    // Seeded after walkers_page, so nothing that page spawns can shift the random numbers the
    // stages get.
    seed_rng_with(7);   // a fixed seed: the same house looks on every run
    reset_world_tables();
    for (uint32_t slot = 0; slot < ENTITY_COUNT; ++slot) kill_entity(slot);
    // Must follow the clearing of the pool, which would otherwise remove the cat as well.
    player_slot = spawn_cat(200, 600, 0);
    map_page(0, im);
    map_page(1, im);
    std::printf("contact sheet written to %s\n", out_dir.c_str());
    return 0;
}
