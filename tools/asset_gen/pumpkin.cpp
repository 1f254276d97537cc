// The big carved pumpkin (128 x 128, shown 4 times enlarged on its vine bed),
// its separate grin (128 x 64, laid over the pumpkin's lower half where it
// rocks and shudders), the HUD's little pumpkin and the soft discs the
// tentacles are drawn with.
#include <cmath>

#include "gen.h"
#include "palette.h"

namespace gen {
namespace {

using art::Canvas;
using art::ramp;
using art::rgb;
using art::Rng;

// Shades a ribbed pumpkin body: an ellipse lit from the upper left whose ribs
// darken towards their seams.
void pumpkin_body(Canvas &c, float cx, float cy, float rx, float ry, int ribs) {
    for (int y = (int)(cy - ry) - 1; y <= (int)(cy + ry) + 1; ++y)
        for (int x = (int)(cx - rx) - 1; x <= (int)(cx + rx) + 1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            // Slightly flattened top and bottom, bulging sides.
            float d = nx * nx + ny * ny * (1.0f + 0.12f * nx * nx);
            if (d > 1.0f) continue;
            float nz = std::sqrt(std::max(0.0f, 1.0f - d));
            float light = 0.25f + 0.75f * std::max(0.0f, -0.45f * nx - 0.55f * ny + 0.7f * nz);
            // Ribs: the horizontal position across the sphere, in rib units.
            float u = std::asin(std::clamp(nx / std::sqrt(std::max(0.05f, 1.0f - ny * ny * 0.8f)), -1.0f, 1.0f));
            float rib = u / 3.14159f * ribs + 0.5f * ribs;
            float f = rib - std::floor(rib);
            float seam = std::fabs(f - 0.5f) * 2.0f;   // 1 at the seam, 0 at the rib's crown
            light += 0.18f * (1.0f - seam) - 0.4f * std::pow(seam, 6.0f);
            light -= 0.2f * std::max(0.0f, ny - 0.4f);   // the underside sits in shadow
            c.set(x, y, ramp(pal::pumpkin, light, x, y));
        }
}

// A carved hole: the candle inside lights it from below, so it glows
// yellow at its heart and darkens to a deep red-brown under its upper cut;
// the far wall of flesh shows as a thin lit band along the lower edge.
void carve(Canvas &c, const std::vector<Vector2> &shape, float glow_x, float glow_y, float radius) {
    Canvas hole(c.w, c.h);
    hole.polygon(shape, rgb(255, 255, 255));
    const std::vector<Color> inside = {rgb(40, 12, 6), rgb(92, 30, 8), rgb(170, 70, 12), rgb(236, 140, 30),
                                       rgb(255, 204, 72), rgb(255, 240, 160)};
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!hole.get(x, y).a) continue;
            float dx = x + 0.5f - glow_x, dy = (y + 0.5f - glow_y) * 1.3f;
            float t = 1.0f - std::sqrt(dx * dx + dy * dy) / radius;
            // Under the upper cut the inside is in shadow.
            int depth = 0;
            while (depth < 4 && hole.get(x, y - depth - 1).a) ++depth;
            if (depth < 2) t = std::min(t, 0.12f + depth * 0.12f);
            Color col = ramp(inside, t, x, y);
            if (!hole.get(x, y + 1).a) col = pal::pumpkin[4];   // the lit far wall
            c.set(x, y, col);
        }
    // A dark cut line round the hole.
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (hole.get(x, y).a || !c.get(x, y).a) continue;
            if (hole.get(x, y + 1).a || hole.get(x - 1, y).a || hole.get(x + 1, y).a) c.set(x, y, pal::pumpkin[0]);
            else if (hole.get(x, y - 1).a) c.set(x, y, pal::pumpkin[5]);
        }
}

// The big pumpkin's stem with its curl and a leaf on the left.
void stem_and_leaf(Canvas &c) {
    const std::vector<Color> stem = {rgb(40, 44, 20), rgb(70, 78, 30), rgb(104, 110, 44), rgb(140, 140, 64)};
    for (int y = 30; y < 52; ++y) {
        float bend = (52 - y) * 0.25f;
        for (int x = -5; x <= 5; ++x) {
            float t = 0.75f - x * 0.08f - (y > 47 ? 0.3f : 0.0f);
            int px = (int)(63 + x + bend);
            if (std::abs(x) <= 5 - (52 - y) / 8) c.set(px, y, ramp(stem, t, px, y));
        }
    }
    c.ellipse(70.0f, 30.0f, 5.0f, 3.0f, stem[3]);
    for (int y = 36; y < 56; ++y)   // leaf on the left
        for (int x = 30; x < 58; ++x) {
            float dx = (x - 44.0f) / 13.0f, dy = (y - 46.0f + (x - 44) * 0.3f) / 6.0f;
            float d = dx * dx + dy * dy;
            if (d > 1) continue;
            float t = 0.7f - dy * 0.3f - d * 0.3f;
            if (std::fabs(dy) < 0.15f) t -= 0.3f;
            c.set(x, y, ramp(pal::foliage, t, x, y));
        }
}

Canvas big_pumpkin() {
    Canvas c(128, 128);
    pumpkin_body(c, 64.0f, 86.0f, 53.0f, 40.0f, 7);
    stem_and_leaf(c);
    // Eyes and nose (the grin is a separate picture).
    carve(c, {{28, 82}, {46, 60}, {56, 78}}, 44.0f, 76.0f, 14.0f);
    carve(c, {{100, 82}, {82, 60}, {72, 78}}, 84.0f, 76.0f, 14.0f);
    carve(c, {{64, 80}, {70, 90}, {58, 90}}, 64.0f, 88.0f, 7.0f);
    c.outline(pal::ink);
    // Soft contact shadow on the bed.
    Canvas out(128, 128);
    out.ellipse(64.0f, 124.5f, 50.0f, 4.0f, rgb(10, 8, 6, 120));
    out.blit(c, 0, 0);
    return out;
}

Canvas smile() {
    // The carved grin: the picture is laid over the pumpkin's lower half
    // (rows 64..127 of the pumpkin), so its mouth sits around row 96.
    Canvas c(128, 64);
    std::vector<Vector2> mouth = {{26, 26}, {36, 30}, {44, 27}, {50, 33}, {58, 29}, {64, 34}, {70, 29},
                                  {78, 33}, {84, 27}, {92, 30}, {102, 26}, {98, 38}, {88, 46}, {82, 42},
                                  {76, 48}, {64, 51}, {52, 48}, {46, 42}, {40, 46}, {30, 38}};
    // The grin is cut into a patch of pumpkin skin the shape of the mouth
    // and a little wider, so it still reads when it shakes off its spot.
    Canvas skin(128, 64);
    skin.polygon(mouth, pal::pumpkin[3]);
    for (int k = 0; k < 2; ++k) skin.outline(pal::pumpkin[3], true);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x)
            if (skin.get(x, y).a) skin.set(x, y, ramp(pal::pumpkin, 0.62f - (y - 36) * 0.012f, x, y));
    c.blit(skin, 0, 0);
    carve(c, mouth, 64.0f, 44.0f, 40.0f);
    // Two teeth left standing.
    c.rect(55, 45, 5, 4, pal::pumpkin[3]);
    c.hline(55, 59, 44, pal::pumpkin[4]);
    c.rect(70, 28, 5, 4, pal::pumpkin[3]);
    c.hline(70, 74, 31, pal::pumpkin[1]);
    // Blend the skin patch into the pumpkin: its outer ring fades away.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            Color p = c.get(x, y);
            if (!p.a) continue;
            bool edge = !c.get(x - 1, y).a || !c.get(x + 1, y).a || !c.get(x, y - 1).a || !c.get(x, y + 1).a;
            if (edge) c.set(x, y, Color{p.r, p.g, p.b, 110});
        }
    return c;
}

// A smiling eye: an arch bowed upwards, `thick` pixels deep at its crown.
std::vector<Vector2> arch(float cx, float cy, float rx, float ry, float thick) {
    const int steps = 14;
    std::vector<Vector2> pts;
    for (int i = 0; i <= steps; ++i) {
        float a = 3.14159f * (float)i / steps;
        pts.push_back({cx - std::cos(a) * rx, cy - std::sin(a) * ry});
    }
    for (int i = steps; i >= 0; --i) {
        float a = 3.14159f * (float)i / steps;
        pts.push_back({cx - std::cos(a) * (rx - thick), cy - std::sin(a) * (ry - thick)});
    }
    return pts;
}

// A thin cut that shines right through: a dark rim under its upper edge,
// then candlelight brightening the deeper the cut runs.
void shining_cut(Canvas &c, const std::vector<Vector2> &shape) {
    Canvas hole(c.w, c.h);
    hole.polygon(shape, rgb(255, 255, 255));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!hole.get(x, y).a) {
                bool edge = hole.get(x - 1, y).a || hole.get(x + 1, y).a || hole.get(x, y - 1).a || hole.get(x, y + 1).a;
                if (edge && c.get(x, y).a) c.set(x, y, pal::pumpkin[0]);
                continue;
            }
            int depth = 0;
            while (depth < 6 && hole.get(x, y - depth - 1).a) ++depth;
            c.set(x, y, depth == 0 ? pal::glow[0] : ramp(pal::glow, 0.4f + depth * 0.12f, x, y));
        }
}

// A tooth left standing in a carved mouth, hanging from its upper edge.
void tooth(Canvas &c, int x, int y, int w, int h) {
    c.rect(x, y, w, h, pal::pumpkin[3]);
    c.hline(x + 1, x + w - 2, y + h - 2, pal::pumpkin[4]);
    c.vline(x - 1, y, y + h - 1, pal::pumpkin[0]);
    c.vline(x + w, y, y + h - 1, pal::pumpkin[0]);
    c.hline(x, x + w - 1, y + h, pal::pumpkin[0]);
}

// Adds colour c over the pumpkin's own pixels only.
void tint(Canvas &c, float cx, float cy, float rx, float ry, Color col) {
    c.each_in_ellipse(cx, cy, rx, ry, [&](int x, int y) {
        if (c.opaque(x, y)) c.blend(x, y, col);
    });
}

Canvas tiny_pumpkin() {
    Canvas c(32, 24);
    pumpkin_body(c, 16.0f, 14.5f, 14.0f, 8.8f, 5);
    c.rect(15, 2, 3, 4, rgb(70, 78, 30));
    c.set(18, 2, rgb(104, 110, 44));
    c.set(19, 3, rgb(70, 78, 30));
    carve(c, {{7, 14}, {10, 9}, {13, 14}}, 10.0f, 13.0f, 4.0f);
    carve(c, {{25, 14}, {22, 9}, {19, 14}}, 22.0f, 13.0f, 4.0f);
    carve(c, {{8, 16}, {12, 17}, {16, 16}, {20, 17}, {24, 16}, {21, 20}, {16, 21}, {11, 20}}, 16.0f, 19.0f, 8.0f);
    c.outline(pal::ink);
    return c;
}

// A soft white disc: full in the middle, fading over its last pixels, with a
// little shading so the tinted tentacle looks round.
Canvas disc(int size, bool shaded, float hole) {
    Canvas c(size, size);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((r - d) / 2.0f, 0.0f, 1.0f);
            if (hole > 0) a *= std::clamp((d - hole * r) / 1.5f, 0.0f, 1.0f);
            if (a <= 0) continue;
            float v = 1.0f;
            if (shaded) v = std::clamp(1.0f - 0.28f * std::max(0.0f, (dx + dy) / (r * 1.4f)) + 0.1f * std::max(0.0f, -(dx + dy) / r), 0.6f, 1.0f);
            unsigned char g = (unsigned char)std::lround(255 * v);
            c.set(x, y, rgb(g, g, g, (int)std::lround(255 * a)));
        }
    return c;
}

}  // namespace

// The fed pumpkin of the closing screen: smiling eyes, rosy cheeks and a
// wide open laugh lit bright from inside.
art::Canvas proud_pumpkin() {
    Canvas c(128, 128);
    pumpkin_body(c, 64.0f, 86.0f, 54.0f, 41.0f, 7);
    stem_and_leaf(c);
    tint(c, 27.0f, 86.0f, 8.0f, 4.0f, rgb(255, 90, 90, 80));
    tint(c, 101.0f, 86.0f, 8.0f, 4.0f, rgb(255, 90, 90, 80));
    shining_cut(c, arch(42.0f, 80.0f, 12.0f, 12.0f, 6.0f));
    shining_cut(c, arch(86.0f, 80.0f, 12.0f, 12.0f, 6.0f));
    carve(c, {{64, 80}, {68, 87}, {60, 87}}, 64.0f, 86.0f, 5.0f);
    std::vector<Vector2> mouth = {{18, 88},  {28, 93},  {40, 96},  {52, 97},  {64, 97},  {76, 97},  {88, 96},
                                  {100, 93}, {110, 88}, {104, 101}, {92, 111}, {78, 117}, {64, 119}, {50, 117},
                                  {36, 111}, {24, 101}};
    carve(c, mouth, 64.0f, 112.0f, 46.0f);
    tooth(c, 46, 96, 6, 5);
    tooth(c, 76, 96, 6, 5);
    // Dimples at the corners of the laugh.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{15, 85}, {14, 86}, {14, 87}, {15, 88}})
        c.set(x, y, pal::pumpkin[1]);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{112, 85}, {113, 86}, {113, 87}, {112, 88}})
        c.set(x, y, pal::pumpkin[1]);
    // A glint of evening light on the upper left.
    c.hline(20, 24, 68, rgb(255, 236, 180));
    c.vline(22, 66, 70, rgb(255, 236, 180));
    c.set(22, 68, rgb(255, 255, 240));
    c.outline(pal::ink);
    return c;
}

bool make_pumpkin(const std::string &assets) {
    bool ok = save(big_pumpkin(), assets + "/gfx/tex_pumpkin.png");
    ok &= save(smile(), assets + "/gfx/tex_smile.png");
    ok &= save(tiny_pumpkin(), assets + "/gfx/tex_tiny_pumpkin.png");
    ok &= save(disc(32, true, 0.0f), assets + "/gfx/t_segment.png");
    ok &= save(disc(32, false, 0.0f), assets + "/gfx/t_border.png");
    ok &= save(disc(16, true, 0.45f), assets + "/gfx/t_sucker.png");
    return ok;
}

}  // namespace gen
