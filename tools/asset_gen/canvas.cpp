/*
 * Draws pixel art into a row-major buffer of RGBA pixels, with seeded random numbers and colour
 * arithmetic as helpers. Shape methods work out which pixels they cover and hand each one to set,
 * which overwrites, or blend, which composites. Both drop coordinates off the canvas, so shapes
 * may run past its edges. Copying methods read through get, which yields CLEAR outside. A finished
 * canvas leaves through image, which copies the pixels for raylib, and save, which exports that
 * copy.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace art {

Rng::Rng(uint64_t seed) {
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The forced low bit keeps the state nonzero; xorshift would turn a zero state into zeros for
    // ever.
    state_ = (z ^ (z >> 31)) | 1;
}

uint32_t Rng::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return (uint32_t)((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// For n of 1 or less this returns 0 without advancing the state, so range with hi below lo gives
// lo.
int Rng::below(int n) { return n <= 1 ? 0 : (int)(next() % (uint32_t)n); }
int Rng::range(int lo, int hi) { return lo + below(hi - lo + 1); }
// Keeps the top 24 bits, which a float holds exactly, so the largest result is 16777215/16777216
// and never rounds up to 1.
float Rng::uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](unsigned char x, unsigned char y) {
        return (unsigned char)std::lround(x + (y - x) * t);
    };
    return Color{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color scale_rgb(Color c, float k) {
    auto s = [k](unsigned char v) { return (unsigned char)std::clamp((int)std::lround(v * k), 0, 255); };
    return Color{s(c.r), s(c.g), s(c.b), c.a};
}

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

float bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Masking with 3 also wraps negative coordinates (-1 becomes 3). The added half puts
    // thresholds between 1/32 and 31/32, so a fraction of 0 never passes one.
    return (m[y & 3][x & 3] + 0.5f) / 16.0f;
}

Color ramp(const std::vector<Color> &colours, float t, int x, int y) {
    if (colours.empty()) return CLEAR;
    // With five colours, t = 0.6 becomes 2.4: entry 2 with fraction 0.4, which beats 6 of the 16
    // thresholds, so 6 pixels in 16 take entry 3.
    t = std::clamp(t, 0.0f, 1.0f) * (float)(colours.size() - 1);
    int i = (int)std::floor(t);
    float f = t - (float)i;
    // At t = 1, or with a single colour, there is no entry i + 1 to read.
    if (i >= (int)colours.size() - 1) return colours.back();
    return f > bayer(x, y) ? colours[i + 1] : colours[i];
}

Canvas::Canvas(int w_, int h_, Color fill_) : w(w_), h(h_), px((size_t)w_ * h_, fill_) {}

void Canvas::blend(int x, int y, Color c) {
    if (!inside(x, y) || c.a == 0) return;
    Color &d = px[y * w + x];
    // An empty destination takes the source with its alpha unchanged, so its hidden colour never
    // bleeds in.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto ch = [&](unsigned char s, unsigned char t) {
        return (unsigned char)std::lround((s * sa + t * da * (1 - sa)) / oa);
    };
    d = Color{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), (unsigned char)std::lround(oa * 255)};
}

void Canvas::fill(Color c) { std::fill(px.begin(), px.end(), c); }

void Canvas::rect(int x, int y, int rw, int rh, Color c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) set(i, j, c);
}

void Canvas::rect_blend(int x, int y, int rw, int rh, Color c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) blend(i, j, c);
}

void Canvas::frame(int x, int y, int rw, int rh, Color c) {
    hline(x, x + rw - 1, y, c);
    hline(x, x + rw - 1, y + rh - 1, c);
    vline(x, y, y + rh - 1, c);
    vline(x + rw - 1, y, y + rh - 1, c);
}

void Canvas::hline(int x0, int x1, int y, Color c) {
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, Color c) {
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Color c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        // Both tests must use the error from before either update; when both pass, the step is
        // diagonal. From (0,0) to (4,2) this visits (1,1), (2,1), (3,2), then (4,2).
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, Color c) {
    each_in_ellipse(cx, cy, rx, ry, [&](int x, int y) { set(x, y, c); });
}

void Canvas::ellipse_blend(float cx, float cy, float rx, float ry, Color c) {
    // Each covered pixel is visited once, so a translucent colour is never laid over itself.
    each_in_ellipse(cx, cy, rx, ry, [&](int x, int y) { blend(x, y, c); });
}

void Canvas::ring(float cx, float cy, float r0, float r1, Color c) {
    int x0 = (int)std::floor(cx - r1), x1 = (int)std::ceil(cx + r1);
    int y0 = (int)std::floor(cy - r1), y1 = (int)std::ceil(cy + r1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d >= r0 && d <= r1) set(x, y, c);
        }
}

void Canvas::polygon(const std::vector<Vector2> &pts, Color c) {
    if (pts.size() < 3) return;
    float miny = pts[0].y, maxy = pts[0].y;
    for (auto &p : pts) { miny = std::min(miny, p.y); maxy = std::max(maxy, p.y); }
    for (int y = (int)std::floor(miny); y <= (int)std::ceil(maxy); ++y) {
        float sy = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
            // The half-open test counts a vertex lying on the scanline once, keeping crossings
            // paired, and skips horizontal edges, which would divide by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        // Fills pixels whose centres lie between the crossings: 1.2 and 4.6 give columns 1 to 4.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = (int)std::ceil(xs[i] - 0.5f); x <= (int)std::floor(xs[i + 1] - 0.5f); ++x) set(x, y, c);
    }
}

void Canvas::outline(Color c, bool diagonal) {
    // Neighbours are tested in px while results go to a copy; otherwise fresh outline pixels would
    // count as opaque and the outline would spread.
    std::vector<Color> out = px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (opaque(x, y)) continue;
            bool near = opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1);
            if (diagonal)
                near = near || opaque(x - 1, y - 1) || opaque(x + 1, y - 1) || opaque(x - 1, y + 1) ||
                       opaque(x + 1, y + 1);
            if (near) out[y * w + x] = c;
        }
    px = out;
}

void Canvas::blit(const Canvas &src, int dx, int dy, bool flip_x) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            Color c = src.get(flip_x ? src.w - 1 - x : x, y);
            // Fully transparent source pixels leave the target alone; partly transparent ones
            // replace it, alpha included.
            if (c.a) set(dx + x, dy + y, c);
        }
}

void Canvas::blit_blend(const Canvas &src, int dx, int dy, bool flip_x) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) blend(dx + x, dy + y, src.get(flip_x ? src.w - 1 - x : x, y));
}

Canvas Canvas::sub(int x, int y, int sw, int sh) const {
    Canvas out(sw, sh);
    for (int j = 0; j < sh; ++j)
        for (int i = 0; i < sw; ++i) out.set(i, j, get(x + i, y + j));
    return out;
}

Canvas Canvas::scaled(int k) const {
    Canvas out(w * k, h * k);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.px[y * out.w + x] = px[(y / k) * w + x / k];
    return out;
}

Canvas Canvas::flipped() const {
    Canvas out(w, h);
    out.blit(*this, 0, 0, true);
    return out;
}

void Canvas::replace(Color from, Color to) {
    for (auto &c : px)
        if (same(c, from)) c = to;
}

Image Canvas::image() const {
    Image img{};
    img.width = w;
    img.height = h;
    img.mipmaps = 1;
    img.format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    // Allocated with raylib's own allocator because UnloadImage will free it.
    img.data = MemAlloc((unsigned int)(w * h * 4));
    std::memcpy(img.data, px.data(), (size_t)w * h * 4);
    return img;
}

bool Canvas::save(const std::string &path) const {
    Image img = image();
    bool ok = ExportImage(img, path.c_str());
    UnloadImage(img);
    return ok;
}

}  // namespace art
