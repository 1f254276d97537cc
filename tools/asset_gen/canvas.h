// A small software canvas for drawing pixel art in code: plain RGBA pixels,
// a seeded random source, palette ramps with ordered dithering and a few
// shape helpers. Everything is deterministic: the same calls give the same
// pixels on every machine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

namespace art {

// xorshift64* seeded through splitmix64; never touches a clock.
class Rng {
public:
    explicit Rng(uint64_t seed);
    uint32_t next();
    int below(int n);                 // 0 .. n-1
    int range(int lo, int hi);        // lo .. hi inclusive
    float uniform();                  // [0, 1)
    bool chance(float p) { return uniform() < p; }

private:
    uint64_t state_;
};

constexpr Color rgb(int r, int g, int b, int a = 255) {
    return Color{(unsigned char)r, (unsigned char)g, (unsigned char)b, (unsigned char)a};
}
constexpr Color CLEAR = {0, 0, 0, 0};

Color mix(Color a, Color b, float t);
Color scale_rgb(Color c, float k);
bool same(Color a, Color b);

// 4x4 Bayer threshold in [0, 1).
float bayer(int x, int y);

// Picks from a dark-to-light ramp at brightness t (0..1), dithering between
// neighbouring entries so gradients read as pixel art rather than banding.
Color ramp(const std::vector<Color> &colours, float t, int x, int y);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Color fill = CLEAR);

    int w = 0, h = 0;
    std::vector<Color> px;

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Color get(int x, int y) const { return inside(x, y) ? px[y * w + x] : CLEAR; }
    void set(int x, int y, Color c) {
        if (inside(x, y)) px[y * w + x] = c;
    }
    void blend(int x, int y, Color c);   // source-over
    bool opaque(int x, int y) const { return get(x, y).a > 0; }

    void fill(Color c);
    void rect(int x, int y, int rw, int rh, Color c);
    void rect_blend(int x, int y, int rw, int rh, Color c);
    void frame(int x, int y, int rw, int rh, Color c);
    void hline(int x0, int x1, int y, Color c);
    void vline(int x, int y0, int y1, Color c);
    void line(int x0, int y0, int x1, int y1, Color c);
    // Filled ellipse centred on (cx, cy) in pixel-centre coordinates.
    void ellipse(float cx, float cy, float rx, float ry, Color c);
    void disc(float cx, float cy, float r, Color c) { ellipse(cx, cy, r, r, c); }
    // The same, laid over what is there (for shadows and glows).
    void ellipse_blend(float cx, float cy, float rx, float ry, Color c);
    // Calls fn(x, y) for every canvas pixel the filled ellipse covers.
    template <class Fn>
    void each_in_ellipse(float cx, float cy, float rx, float ry, Fn fn) const;
    void ring(float cx, float cy, float r0, float r1, Color c);
    // A filled polygon (even-odd rule), vertex coordinates in pixels.
    void polygon(const std::vector<Vector2> &pts, Color c);

    // Adds a one-pixel outline of colour c around every opaque pixel
    // (4-neighbourhood, or 8 when diagonal is set).
    void outline(Color c, bool diagonal = false);
    void blit(const Canvas &src, int dx, int dy, bool flip_x = false);
    void blit_blend(const Canvas &src, int dx, int dy, bool flip_x = false);
    Canvas sub(int x, int y, int sw, int sh) const;
    Canvas scaled(int k) const;
    Canvas flipped() const;
    void replace(Color from, Color to);

    Image image() const;                 // copy as a raylib image (caller unloads)
    bool save(const std::string &path) const;
};

template <class Fn>
void Canvas::each_in_ellipse(float cx, float cy, float rx, float ry, Fn fn) const {
    if (rx <= 0 || ry <= 0) return;
    int x0 = std::max(0, (int)std::floor(cx - rx)), x1 = std::min(w - 1, (int)std::ceil(cx + rx));
    int y0 = std::max(0, (int)std::floor(cy - ry)), y1 = std::min(h - 1, (int)std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) fn(x, y);
        }
}

}  // namespace art
