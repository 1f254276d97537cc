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

// A carved hole: dark inside, lit orange by the candle near its lower edge.
void carve(Canvas &c, const std::vector<Vector2> &shape, float glow_y, float depth) {
    Canvas hole(c.w, c.h);
    hole.polygon(shape, rgb(255, 255, 255));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            if (!hole.get(x, y).a) continue;
            float t = std::clamp((y - glow_y) / depth, 0.0f, 1.0f);
            bool rim = !hole.get(x, y - 1).a;
            Color col = rim ? pal::pumpkin[0] : ramp(pal::glow, 0.05f + t * 0.95f, x, y);
            c.set(x, y, col);
        }
    // The cut edge catches light on its lower side.
    for (int y = 1; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (!hole.get(x, y).a && hole.get(x, y - 1).a && c.get(x, y).a) c.set(x, y, pal::pumpkin[5]);
}

Canvas big_pumpkin() {
    Canvas c(128, 128);
    pumpkin_body(c, 64.0f, 86.0f, 53.0f, 40.0f, 7);
    // Stem, a curling vine and a leaf.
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
    for (int k = 0; k < 30; ++k) {   // curl
        float a = k * 0.35f, rr = 9.0f - k * 0.22f;
        c.set((int)(82 + std::cos(a) * rr), (int)(38 + std::sin(a) * rr * 0.8f), stem[1]);
        c.set((int)(82 + std::cos(a) * rr) + 1, (int)(38 + std::sin(a) * rr * 0.8f), stem[2]);
    }
    for (int y = 36; y < 56; ++y)   // leaf on the left
        for (int x = 30; x < 58; ++x) {
            float dx = (x - 44.0f) / 13.0f, dy = (y - 46.0f + (x - 44) * 0.3f) / 6.0f;
            float d = dx * dx + dy * dy;
            if (d > 1) continue;
            float t = 0.7f - dy * 0.3f - d * 0.3f;
            if (std::fabs(dy) < 0.15f) t -= 0.3f;
            c.set(x, y, ramp(pal::foliage, t, x, y));
        }
    // Eyes and nose (the grin is a separate picture).
    carve(c, {{30, 64}, {53, 70}, {47, 82}, {33, 80}}, 66.0f, 16.0f);
    carve(c, {{98, 64}, {75, 70}, {81, 82}, {95, 80}}, 66.0f, 16.0f);
    carve(c, {{64, 80}, {70, 91}, {58, 91}}, 82.0f, 9.0f);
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
    // Lip of orange flesh round the cut, so the grin reads even when it
    // shakes off its spot.
    Canvas lip(128, 64);
    lip.polygon(mouth, pal::pumpkin[3]);
    lip.outline(pal::pumpkin[2], true);
    lip.outline(pal::pumpkin[1]);
    c.blit(lip, 0, 0);
    carve(c, mouth, 30.0f, 20.0f);
    // Two teeth left standing.
    c.rect(55, 45, 5, 4, pal::pumpkin[3]);
    c.hline(55, 59, 44, pal::pumpkin[4]);
    c.rect(70, 28, 5, 4, pal::pumpkin[3]);
    c.hline(70, 74, 31, pal::pumpkin[1]);
    c.outline(pal::ink);
    return c;
}

Canvas tiny_pumpkin() {
    Canvas c(32, 24);
    pumpkin_body(c, 16.0f, 14.5f, 14.0f, 8.8f, 5);
    c.rect(15, 2, 3, 4, rgb(70, 78, 30));
    c.set(18, 2, rgb(104, 110, 44));
    c.set(19, 3, rgb(70, 78, 30));
    carve(c, {{7, 11}, {13, 12}, {11, 15}}, 11.0f, 4.0f);
    carve(c, {{25, 11}, {19, 12}, {21, 15}}, 11.0f, 4.0f);
    carve(c, {{8, 17}, {12, 18}, {16, 17}, {20, 18}, {24, 17}, {21, 21}, {16, 22}, {11, 21}}, 17.0f, 4.0f);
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
