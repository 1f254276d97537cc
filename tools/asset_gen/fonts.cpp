// The four image fonts, drawn from two hand-made bitmap alphabets (5 x 7 and
// 3 x 5) and laid out the way raylib reads an image font: glyphs for codes 32
// to 126 in order, in rows, every glyph a solid rectangle (transparent where
// it is not inked) separated by the magenta key colour, with a key-coloured
// first row and column.
//
//   16x_bubble  16 px tall: the 5 x 7 letters doubled and blown up into round
//               blobs, white with a shaded underside and a dark outline.
//   3x_square   5 px tall, 3 px wide but for the few letters that need more
//               room to stay apart (K, M, N, V, W, the zero) or less (I, J,
//               the dash, the slash, the comma).
//   7x_buck     7 px tall, chunky, tabular digits.
//   c_font      8 px tall: the 5 x 7 letters with a drop shadow.
#include <cmath>
#include <cstdio>

#include "gen.h"
#include "palette.h"

namespace gen {
namespace {

using art::Canvas;
using art::rgb;

const Color KEY = rgb(255, 0, 255);

// 5 x 7 glyphs for codes 32..126, seven rows of five cells each.
const char *const glyphs5x7[95] = {
    ".....|.....|.....|.....|.....|.....|.....",  // space
    "..#..|..#..|..#..|..#..|..#..|.....|..#..",  // !
    ".#.#.|.#.#.|.....|.....|.....|.....|.....",  // "
    ".#.#.|.#.#.|#####|.#.#.|#####|.#.#.|.#.#.",  // #
    "..#..|.####|#.#..|.###.|..#.#|####.|..#..",  // $
    "##...|##..#|...#.|..#..|.#...|#..##|...##",  // %
    ".##..|#..#.|#.#..|.#...|#.#.#|#..#.|.##.#",  // &
    "..#..|..#..|.....|.....|.....|.....|.....",  // '
    "...#.|..#..|.#...|.#...|.#...|..#..|...#.",  // (
    ".#...|..#..|...#.|...#.|...#.|..#..|.#...",  // )
    ".....|..#..|#.#.#|.###.|#.#.#|..#..|.....",  // *
    ".....|..#..|..#..|#####|..#..|..#..|.....",  // +
    ".....|.....|.....|.....|.##..|..#..|.#...",  // ,
    ".....|.....|.....|#####|.....|.....|.....",  // -
    ".....|.....|.....|.....|.....|.##..|.##..",  // .
    ".....|....#|...#.|..#..|.#...|#....|.....",  // /
    ".###.|#...#|#..##|#.#.#|##..#|#...#|.###.",  // 0
    "..#..|.##..|..#..|..#..|..#..|..#..|.###.",  // 1
    ".###.|#...#|....#|...#.|..#..|.#...|#####",  // 2
    "#####|...#.|..#..|...#.|....#|#...#|.###.",  // 3
    "...#.|..##.|.#.#.|#..#.|#####|...#.|...#.",  // 4
    "#####|#....|####.|....#|....#|#...#|.###.",  // 5
    "..##.|.#...|#....|####.|#...#|#...#|.###.",  // 6
    "#####|....#|...#.|..#..|.#...|.#...|.#...",  // 7
    ".###.|#...#|#...#|.###.|#...#|#...#|.###.",  // 8
    ".###.|#...#|#...#|.####|....#|...#.|.##..",  // 9
    ".....|.##..|.##..|.....|.##..|.##..|.....",  // :
    ".....|.##..|.##..|.....|.##..|..#..|.#...",  // ;
    "...#.|..#..|.#...|#....|.#...|..#..|...#.",  // <
    ".....|.....|#####|.....|#####|.....|.....",  // =
    ".#...|..#..|...#.|....#|...#.|..#..|.#...",  // >
    ".###.|#...#|....#|...#.|..#..|.....|..#..",  // ?
    ".###.|#...#|....#|.##.#|#.#.#|#.#.#|.###.",  // @
    ".###.|#...#|#...#|#####|#...#|#...#|#...#",  // A
    "####.|#...#|#...#|####.|#...#|#...#|####.",  // B
    ".###.|#...#|#....|#....|#....|#...#|.###.",  // C
    "###..|#..#.|#...#|#...#|#...#|#..#.|###..",  // D
    "#####|#....|#....|####.|#....|#....|#####",  // E
    "#####|#....|#....|####.|#....|#....|#....",  // F
    ".###.|#...#|#....|#.###|#...#|#...#|.####",  // G
    "#...#|#...#|#...#|#####|#...#|#...#|#...#",  // H
    ".###.|..#..|..#..|..#..|..#..|..#..|.###.",  // I
    "..###|...#.|...#.|...#.|...#.|#..#.|.##..",  // J
    "#...#|#..#.|#.#..|##...|#.#..|#..#.|#...#",  // K
    "#....|#....|#....|#....|#....|#....|#####",  // L
    "#...#|##.##|#.#.#|#.#.#|#...#|#...#|#...#",  // M
    "#...#|#...#|##..#|#.#.#|#..##|#...#|#...#",  // N
    ".###.|#...#|#...#|#...#|#...#|#...#|.###.",  // O
    "####.|#...#|#...#|####.|#....|#....|#....",  // P
    ".###.|#...#|#...#|#...#|#.#.#|#..#.|.##.#",  // Q
    "####.|#...#|#...#|####.|#.#..|#..#.|#...#",  // R
    ".####|#....|#....|.###.|....#|....#|####.",  // S
    "#####|..#..|..#..|..#..|..#..|..#..|..#..",  // T
    "#...#|#...#|#...#|#...#|#...#|#...#|.###.",  // U
    "#...#|#...#|#...#|#...#|#...#|.#.#.|..#..",  // V
    "#...#|#...#|#...#|#.#.#|#.#.#|#.#.#|.#.#.",  // W
    "#...#|#...#|.#.#.|..#..|.#.#.|#...#|#...#",  // X
    "#...#|#...#|.#.#.|..#..|..#..|..#..|..#..",  // Y
    "#####|....#|...#.|..#..|.#...|#....|#####",  // Z
    ".###.|.#...|.#...|.#...|.#...|.#...|.###.",  // [
    ".....|#....|.#...|..#..|...#.|....#|.....",  // backslash
    ".###.|...#.|...#.|...#.|...#.|...#.|.###.",  // ]
    "..#..|.#.#.|#...#|.....|.....|.....|.....",  // ^
    ".....|.....|.....|.....|.....|.....|#####",  // _
    ".#...|..#..|.....|.....|.....|.....|.....",  // `
    ".....|.....|.###.|....#|.####|#...#|.####",  // a
    "#....|#....|#.##.|##..#|#...#|#...#|####.",  // b
    ".....|.....|.###.|#....|#....|#...#|.###.",  // c
    "....#|....#|.##.#|#..##|#...#|#...#|.####",  // d
    ".....|.....|.###.|#...#|#####|#....|.###.",  // e
    "..##.|.#..#|.#...|###..|.#...|.#...|.#...",  // f
    ".....|.####|#...#|#...#|.####|....#|.###.",  // g
    "#....|#....|#.##.|##..#|#...#|#...#|#...#",  // h
    "..#..|.....|.##..|..#..|..#..|..#..|.###.",  // i
    "...#.|.....|..##.|...#.|...#.|#..#.|.##..",  // j
    "#....|#....|#..#.|#.#..|##...|#.#..|#..#.",  // k
    ".##..|..#..|..#..|..#..|..#..|..#..|.###.",  // l
    ".....|.....|##.#.|#.#.#|#.#.#|#...#|#...#",  // m
    ".....|.....|#.##.|##..#|#...#|#...#|#...#",  // n
    ".....|.....|.###.|#...#|#...#|#...#|.###.",  // o
    ".....|.....|####.|#...#|####.|#....|#....",  // p
    ".....|.....|.##.#|#..##|.####|....#|....#",  // q
    ".....|.....|#.##.|##..#|#....|#....|#....",  // r
    ".....|.....|.####|#....|.###.|....#|####.",  // s
    ".#...|.#...|###..|.#...|.#...|.#..#|..##.",  // t
    ".....|.....|#...#|#...#|#...#|#..##|.##.#",  // u
    ".....|.....|#...#|#...#|#...#|.#.#.|..#..",  // v
    ".....|.....|#...#|#...#|#.#.#|#.#.#|.#.#.",  // w
    ".....|.....|#...#|.#.#.|..#..|.#.#.|#...#",  // x
    ".....|.....|#...#|#...#|.####|....#|.###.",  // y
    ".....|.....|#####|...#.|..#..|.#...|#####",  // z
    "...##|..#..|..#..|.#...|..#..|..#..|...##",  // {
    "..#..|..#..|..#..|..#..|..#..|..#..|..#..",  // |
    "##...|..#..|..#..|...#.|..#..|..#..|##...",  // }
    ".....|.....|.#...|#.#.#|...#.|.....|.....",  // ~
};

// 5-row glyphs for codes 32..126, most of them 3 columns wide; lower case
// shares the capitals. M, V and W are five wide so that none is taken for
// H or U, K is four wide so that its arms part, the zero is rounder than the
// O, and the comma's tail hangs below a two-pixel stem. J and the slash are
// two wide, which keeps the title's controls line across the screen.
const char *const glyphs3x5[95] = {
    "...|...|...|...|...", ".#.|.#.|.#.|...|.#.", "#.#|#.#|...|...|...", "#.#|###|#.#|###|#.#",
    ".##|##.|.#.|.##|##.", "#.#|..#|.#.|#..|#.#", ".#.|#.#|.#.|#.#|.##", ".#.|.#.|...|...|...",
    "..#|.#.|.#.|.#.|..#", "#..|.#.|.#.|.#.|#..", "...|#.#|.#.|#.#|...", "...|.#.|###|.#.|...",
    "..|..|.#|.#|#.", "..|..|##|..|..", "...|...|...|...|.#.", ".#|.#|.#|#.|#.",
    ".##.|#..#|#..#|#..#|.##.", ".#.|##.|.#.|.#.|###", "###|..#|###|#..|###", "###|..#|.##|..#|###",
    "#.#|#.#|###|..#|..#", "###|#..|###|..#|###", ".##|#..|###|#.#|###", "###|..#|..#|.#.|.#.",
    "###|#.#|.#.|#.#|###", "###|#.#|###|..#|##.", "...|.#.|...|.#.|...", "...|.#.|...|.#.|#..",
    "..#|.#.|#..|.#.|..#", "...|###|...|###|...", "#..|.#.|..#|.#.|#..", "###|..#|.##|...|.#.",
    "###|#.#|###|#..|.##", ".#.|#.#|###|#.#|#.#", "##.|#.#|##.|#.#|##.", ".##|#..|#..|#..|.##",
    "##.|#.#|#.#|#.#|##.", "###|#..|##.|#..|###", "###|#..|##.|#..|#..", ".##|#..|#.#|#.#|.##",
    "#.#|#.#|###|#.#|#.#", "#|#|#|#|#", ".#|.#|.#|.#|#.", "#..#|#.#.|##..|#.#.|#..#", "#..|#..|#..|#..|###",
    "#...#|##.##|#.#.#|#...#|#...#", "#..#|##.#|#.##|#..#|#..#", ".#.|#.#|#.#|#.#|.#.", "##.|#.#|##.|#..|#..",
    ".#.|#.#|#.#|##.|.##", "##.|#.#|##.|#.#|#.#", ".##|#..|.#.|..#|##.", "###|.#.|.#.|.#.|.#.",
    "#.#|#.#|#.#|#.#|###", "#...#|#...#|#...#|.#.#.|..#..", "#...#|#...#|#.#.#|##.##|#...#", "#.#|#.#|.#.|#.#|#.#",
    "#.#|#.#|.#.|.#.|.#.", "###|..#|.#.|#..|###", "##.|#..|#..|#..|##.", "#..|#..|.#.|..#|..#",
    ".##|..#|..#|..#|.##", ".#.|#.#|...|...|...", "...|...|...|...|###", "#..|.#.|...|...|...", nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    ".##|.#.|##.|.#.|.##", ".#.|.#.|.#.|.#.|.#.", "##.|.#.|.##|.#.|##.", "...|##.|.##|...|..."
};

struct Bitmap {
    int w = 0, h = 0;
    std::vector<bool> on;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[y * w + x]; }
};

Bitmap parse(const char *rows) {
    Bitmap b;
    std::string s = rows;
    size_t start = 0;
    while (start <= s.size()) {
        size_t bar = s.find('|', start);
        std::string row = s.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        b.w = (int)row.size();
        for (char ch : row) b.on.push_back(ch == '#');
        ++b.h;
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return b;
}

Bitmap glyph5(int code) { return parse(glyphs5x7[code - 32]); }
Bitmap glyph3(int code) {
    if (code >= 'a' && code <= 'z') code -= 32;
    return parse(glyphs3x5[code - 32]);
}

struct Span {
    int x0, x1;   // first and last column, inclusive
};

// Columns actually inked, so proportional fonts can trim their glyphs; the
// space, which has no ink, keeps its first `space_width` columns.
Span ink_span(const Bitmap &b, int code, int space_width) {
    if (code == ' ') return {0, space_width - 1};
    Span s{b.w, -1};
    for (int x = 0; x < b.w; ++x)
        for (int y = 0; y < b.h; ++y)
            if (b.at(x, y)) {
                s.x0 = std::min(s.x0, x);
                s.x1 = std::max(s.x1, x);
            }
    return s;
}

// Lays glyph pictures out in raylib's image-font format.
Canvas font_sheet(const std::vector<Canvas> &glyphs, int per_row) {
    const int gap = 2;
    int height = glyphs[0].h;
    int rows = ((int)glyphs.size() + per_row - 1) / per_row;
    int width = 0;
    for (int r = 0; r < rows; ++r) {
        int w = gap;
        for (int i = r * per_row; i < std::min((int)glyphs.size(), (r + 1) * per_row); ++i) w += glyphs[i].w + gap;
        width = std::max(width, w);
    }
    Canvas s(width, gap + rows * (height + gap), KEY);
    for (int r = 0; r < rows; ++r) {
        int x = gap;
        for (int i = r * per_row; i < std::min((int)glyphs.size(), (r + 1) * per_row); ++i) {
            s.rect(x, gap + r * (height + gap), glyphs[i].w, height, art::CLEAR);
            s.blit(glyphs[i], x, gap + r * (height + gap));
            x += glyphs[i].w + gap;
        }
    }
    return s;
}

Canvas bubble_glyph(int code) {
    Bitmap b = glyph5(code);
    const auto [x0, x1] = ink_span(b, code, 3);
    int cols = x1 - x0 + 1;
    // Each cell becomes a 3 x 2 block (strokes come out bold) and inked
    // neighbours are bridged, so the letter reads as one rounded blob once
    // the diagonal outline goes round it.
    int gw = cols * 2 + 1 + 2 + 1;   // body, outline both sides, one pixel of air
    Canvas body(gw, 16);
    const Color white = rgb(255, 255, 255);
    for (int y = 0; y < 7; ++y)
        for (int x = x0; x <= x1; ++x) {
            if (!b.at(x, y)) continue;
            int px = 1 + (x - x0) * 2, py = 1 + y * 2;
            body.rect(px, py, 3, 2, white);
            if (b.at(x + 1, y)) body.rect(px, py, 5, 2, white);
            if (b.at(x, y + 1)) body.rect(px, py, 3, 4, white);
            if (b.at(x + 1, y + 1) && !b.at(x + 1, y) && !b.at(x, y + 1)) body.rect(px + 2, py + 1, 2, 2, white);
            if (b.at(x - 1, y + 1) && !b.at(x - 1, y) && !b.at(x, y + 1)) body.rect(px - 1, py + 1, 2, 2, white);
        }
    // Round every outer corner so the strokes end in soft blobs.
    Canvas round = body;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < gw; ++x) {
            if (!body.get(x, y).a) continue;
            bool l = body.get(x - 1, y).a, r = body.get(x + 1, y).a, u = body.get(x, y - 1).a, d = body.get(x, y + 1).a;
            if ((!l && !u) || (!r && !u) || (!l && !d) || (!r && !d)) round.set(x, y, art::CLEAR);
        }
    body = round;
    // Shade the underside of every stroke and put a glint on the top.
    Canvas shaded = body;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < gw; ++x) {
            if (!body.get(x, y).a) continue;
            if (!body.get(x, y + 1).a) shaded.set(x, y, rgb(196, 188, 204));
            else if (!body.get(x, y + 2).a && y > 8) shaded.set(x, y, rgb(226, 220, 232));
            if (!body.get(x, y - 1).a && !body.get(x - 1, y).a) shaded.set(x, y, rgb(255, 255, 255));
        }
    shaded.outline(rgb(28, 18, 30), true);
    // The air column on the right stays clear.
    for (int y = 0; y < 16; ++y) shaded.set(gw - 1, y, art::CLEAR);
    return shaded;
}

Canvas square_glyph(int code) {
    Bitmap b = glyph3(code);
    Canvas c(b.w, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < b.w; ++x)
            if (b.at(x, y)) c.set(x, y, rgb(255, 255, 255));
    return c;
}

Canvas buck_glyph(int code) {
    // Digits keep the full 5-column width so counters do not jitter.
    Bitmap b = glyph5(code);
    bool digit = code >= '0' && code <= '9';
    const auto [x0, x1] = digit ? Span{0, 4} : ink_span(b, code, 5);
    Canvas c(x1 - x0 + 2, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.at(x, y)) {
                c.set(x - x0, y, rgb(255, 255, 255));
                // Thicken vertical strokes for a chunky look.
                if (digit && !b.at(x + 1, y) && x - x0 + 1 < c.w - 1 && !b.at(x - 1, y))
                    c.set(x - x0 + 1, y, rgb(255, 255, 255));
            }
    return c;
}

Canvas plain_glyph(int code) {
    Bitmap b = glyph5(code);
    const auto [x0, x1] = ink_span(b, code, 3);
    Canvas c(x1 - x0 + 3, 8);
    for (int y = 0; y < 7; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.at(x, y)) c.set(x - x0 + 1, y + 1, rgb(40, 30, 50));
    for (int y = 0; y < 7; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.at(x, y)) c.set(x - x0, y, rgb(255, 255, 255));
    return c;
}

}  // namespace

bool make_fonts(const std::string &assets) {
    std::vector<Canvas> bubble, square, buck, plain;
    for (int code = 32; code <= 126; ++code) {
        bubble.push_back(bubble_glyph(code));
        square.push_back(square_glyph(code));
        buck.push_back(buck_glyph(code));
        plain.push_back(plain_glyph(code));
    }
    bool ok = save(font_sheet(bubble, 16), assets + "/gfx/16x_bubble.png");
    ok &= save(font_sheet(square, 32), assets + "/gfx/3x_square.png");
    ok &= save(font_sheet(buck, 24), assets + "/gfx/7x_buck.png");
    ok &= save(font_sheet(plain, 24), assets + "/gfx/c_font.png");
    return ok;
}

}  // namespace gen
