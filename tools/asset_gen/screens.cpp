// The game's face: the VORNASH logo, the title and summary backgrounds
// (drawn at twice their size over the 1024 x 1024 screen) and the four
// pictures that orbit the title. Drawn small and enlarged pixel-exact so
// they match the 4x pixels of the world.
#include <cmath>

#include "gen.h"
#include "palette.h"

namespace gen {
namespace {

using art::Canvas;
using art::ramp;
using art::rgb;
using art::Rng;

// ---- logo -------------------------------------------------------------------

// The word in our own blocky lettering, 6 x 8 cells per letter.
const char *const logo_letters[7][8] = {
    {"##..##", "##..##", "##..##", "##..##", "##..##", ".####.", ".####.", "..##.."},   // V
    {".####.", "######", "######", "######", "######", "######", "######", ".####."},   // O (a pumpkin)
    {"#####.", "######", "##..##", "#####.", "####..", "##.##.", "##..##", "##..##"},   // R
    {"##..##", "###.##", "######", "######", "##.###", "##..##", "##..##", "##..##"},   // N
    {".####.", "######", "##..##", "##..##", "######", "######", "##..##", "##..##"},   // A
    {".#####", "######", "###...", ".####.", "..####", "...###", "######", "#####."},   // S
    {"##..##", "##..##", "##..##", "######", "######", "##..##", "##..##", "##..##"},   // H
};

Canvas logo() {
    // The letters sit low in the picture: the title's four pictures bob in
    // the space above them, behind the logo.
    const int cell = 4, lw = 6 * cell, gap = 5, top = 36;
    Canvas base(7 * lw + 6 * gap + 16, 8 * cell + top + 12);
    Canvas mask(base.w, base.h);
    for (int l = 0; l < 7; ++l)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                if (logo_letters[l][y][x] == '#') {
                    int px = 8 + l * (lw + gap) + x * cell, py = top + y * cell;
                    mask.rect(px, py, cell, cell, rgb(255, 255, 255));
                }
    // Round the outer corners of the strokes.
    Canvas rounded = mask;
    for (int y = 0; y < mask.h; ++y)
        for (int x = 0; x < mask.w; ++x) {
            if (!mask.get(x, y).a) continue;
            int n = !mask.get(x - 1, y).a + !mask.get(x + 1, y).a + !mask.get(x, y - 1).a + !mask.get(x, y + 1).a;
            if (n >= 2) rounded.set(x, y, art::CLEAR);
        }
    // Fill: yellow at the top to deep pumpkin orange at the bottom, dithered,
    // with a light rim on the top edges.
    Canvas letters(base.w, base.h);
    for (int y = 0; y < base.h; ++y)
        for (int x = 0; x < base.w; ++x) {
            if (!rounded.get(x, y).a) continue;
            float t = 1.0f - (y - top) / (8.0f * cell);
            Color c = ramp(pal::pumpkin, 0.25f + t * 0.75f, x, y);
            if (!rounded.get(x, y - 1).a) c = rgb(255, 236, 160);
            else if (!rounded.get(x, y + 1).a) c = pal::pumpkin[1];
            letters.set(x, y, c);
        }
    // The O is a jack-o'-lantern: ribs, a stem and a glowing face.
    int ox = 8 + 1 * (lw + gap);
    Canvas &L = letters;
    for (int y = top + 2; y < top + 30; ++y)
        for (int x : {ox + 7, ox + 16})
            if (L.get(x, y).a) L.set(x, y, pal::pumpkin[2]);
    auto glow_tri = [&](int x, int y, bool left) {
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i <= j; ++i) L.set(left ? x + 3 - i : x + i, y + j, j == 3 ? pal::glow[4] : pal::glow[3]);
    };
    glow_tri(ox + 4, top + 9, true);
    glow_tri(ox + 16, top + 9, false);
    for (int x = ox + 5; x <= ox + 18; ++x) {
        int dip = (x - ox) % 4 == 0 ? 1 : 0;
        L.set(x, top + 19 + dip, pal::glow[2]);
        L.set(x, top + 20 + dip, pal::glow[3]);
        L.set(x, top + 21, pal::glow[4]);
    }
    L.hline(ox + 7, ox + 16, top + 22, pal::glow[3]);
    L.rect(ox + 11, top - 4, 3, 5, pal::foliage[2]);   // stem
    L.set(ox + 14, top - 4, pal::foliage[3]);
    L.set(ox + 13, top - 4, pal::foliage[3]);
    // A cat sitting on top of the A.
    int ax = 8 + 4 * (lw + gap) + 6;
    Canvas cat(24, 16);
    cat.ellipse(12.0f, 11.0f, 6.0f, 4.6f, rgb(246, 242, 234));
    cat.disc(16.5f, 5.5f, 3.6f, rgb(246, 242, 234));
    cat.polygon({{13.5f, 4.0f}, {14.0f, 0.5f}, {16.0f, 3.0f}}, rgb(246, 242, 234));
    cat.polygon({{17.5f, 3.0f}, {19.5f, 0.5f}, {20.0f, 4.5f}}, rgb(246, 242, 234));
    cat.set(16, 5, pal::ink);
    cat.set(19, 5, rgb(120, 226, 96));
    cat.set(17, 5, rgb(120, 226, 96));
    cat.vline(5, 5, 12, rgb(214, 208, 222));
    cat.vline(6, 11, 13, rgb(214, 208, 222));
    cat.hline(10, 15, 15, rgb(214, 208, 222));
    cat.set(15, 9, rgb(226, 46, 62));
    cat.set(16, 9, rgb(226, 46, 62));
    L.blit(cat, ax - 4, top - 15);
    // Outline, then a hard drop shadow below and to the right.
    letters.outline(rgb(36, 14, 34), true);
    Canvas shadow(base.w, base.h);
    for (int y = 0; y < base.h; ++y)
        for (int x = 0; x < base.w; ++x)
            if (letters.get(x - 2, y - 3).a) shadow.set(x, y, rgb(18, 6, 24, 200));
    shadow.blit(letters, 0, 0);
    return shadow.scaled(4);
}

// ---- backgrounds ------------------------------------------------------------

void sky(Canvas &c, float horizon, Rng &r) {
    const std::vector<Color> dusk = {rgb(14, 10, 30), rgb(26, 16, 50), rgb(48, 24, 72), rgb(86, 34, 86),
                                     rgb(150, 56, 80), rgb(214, 96, 64), rgb(246, 156, 80)};
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float t = std::pow(std::clamp(y / horizon, 0.0f, 1.0f), 1.6f);
            c.set(x, y, ramp(dusk, t, x, y));
        }
    for (int k = 0; k < 70; ++k) {   // stars high up
        int x = r.below(c.w), y = r.below((int)(horizon * 0.55f));
        c.set(x, y, k % 9 == 0 ? rgb(255, 250, 220) : rgb(180, 170, 210));
        if (k % 9 == 0) {
            c.set(x + 1, y, rgb(140, 130, 180));
            c.set(x - 1, y, rgb(140, 130, 180));
            c.set(x, y + 1, rgb(140, 130, 180));
            c.set(x, y - 1, rgb(140, 130, 180));
        }
    }
}

void moon(Canvas &c, float cx, float cy, float r) {
    c.ellipse_blend(cx, cy, r + 5, r + 5, rgb(250, 200, 140, 30));
    c.ellipse_blend(cx, cy, r + 2.5f, r + 2.5f, rgb(250, 200, 140, 50));
    for (int y = (int)(cy - r); y <= (int)(cy + r); ++y)
        for (int x = (int)(cx - r); x <= (int)(cx + r); ++x) {
            float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
            if (dx * dx + dy * dy > 1) continue;
            float t = 0.8f - dx * 0.25f - dy * 0.1f;
            c.set(x, y, ramp({rgb(220, 150, 110), rgb(246, 196, 140), rgb(255, 230, 180), rgb(255, 246, 214)}, t, x, y));
        }
    c.disc(cx - r * 0.3f, cy - r * 0.2f, r * 0.18f, rgb(226, 170, 124));
    c.disc(cx + r * 0.35f, cy + r * 0.3f, r * 0.12f, rgb(226, 170, 124));
    c.disc(cx + r * 0.1f, cy - r * 0.45f, r * 0.1f, rgb(232, 180, 132));
}

void bat(Canvas &c, int x, int y, Color col) {
    c.hline(x - 4, x + 4, y, col);
    c.set(x - 5, y - 1, col);
    c.set(x + 5, y - 1, col);
    c.set(x - 3, y + 1, col);
    c.set(x + 3, y + 1, col);
    c.rect(x - 1, y - 1, 3, 3, col);
    c.set(x - 1, y - 2, col);
    c.set(x + 1, y - 2, col);
}

void skyline(Canvas &c, Rng &r, int base, Color body, Color lit, float window_chance) {
    int x = -4;
    while (x < c.w) {
        int w = r.range(14, 30), h = r.range(18, 46);
        bool gable = r.chance(0.6f);
        c.rect(x, base - h, w, h + 80, body);
        if (gable)
            for (int k = 0; k < w / 2; ++k) c.hline(x + k, x + w - 1 - k, base - h - k, body);
        if (r.chance(0.4f)) c.rect(x + w - 7, base - h - 9, 4, 9, body);   // chimney
        for (int wy = base - h + 5; wy < base - 4; wy += 7)
            for (int wx = x + 3; wx < x + w - 4; wx += 6)
                if (r.chance(window_chance)) {
                    c.rect(wx, wy, 3, 3, lit);
                    c.set(wx, wy, art::scale_rgb(lit, 1.1f));
                }
        x += w + r.range(-2, 3);
    }
}

// Warms the ground's pixels round a glowing pumpkin: dithered steps of
// light fading out over the ellipse.
void light_pool(Canvas &ground, float cx, float cy, float rx, float ry, float strength) {
    const Color warm = rgb(236, 130, 60);
    for (int y = 0; y < ground.h; ++y)
        for (int x = 0; x < ground.w; ++x) {
            Color p = ground.get(x, y);
            if (!p.a) continue;
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float f = 1.0f - std::sqrt(dx * dx + dy * dy);
            if (f <= 0) continue;
            float step = std::floor(f * 4.0f + art::bayer(x, y)) / 4.0f;
            ground.set(x, y, art::mix(p, warm, step * strength));
        }
}

// A contact shadow that darkens the ground it falls on and keeps its hue.
void contact_shadow(Canvas &c, float cx, float cy, float rx, float ry) {
    c.each_in_ellipse(cx, cy, rx, ry, [&](int x, int y) { c.set(x, y, art::scale_rgb(c.get(x, y), 0.6f)); });
}

void field_pumpkin(Canvas &c, float cx, float cy, float s, bool carved) {
    Canvas p((int)(s * 3), (int)(s * 3));
    float pc = s * 1.5f;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            float dx = (x + 0.5f - pc) / (s * 1.25f), dy = (y + 0.5f - pc) / s;
            float d = dx * dx + dy * dy;
            if (d > 1) continue;
            float t = 0.75f - dx * 0.25f - dy * 0.35f - d * 0.3f;
            float rib = std::fabs(std::sin(dx * 3.3f));
            t -= (1 - rib) * 0.18f;
            p.set(x, y, ramp(pal::pumpkin, t, x, y));
        }
    p.rect((int)pc - 1, (int)(pc - s) - 2, 2, 3, pal::foliage[2]);
    if (carved) {
        // Triangle eyes and a grin turned up at its corners: dark cuts round
        // bright candlelight.
        int ey = (int)(pc - s * 0.3f);
        for (int ex : {(int)(pc - s * 0.55f) - 1, (int)(pc + s * 0.55f) - 1}) {
            p.set(ex, ey, pal::pumpkin[0]);
            p.set(ex + 2, ey, pal::pumpkin[0]);
            p.set(ex + 1, ey, pal::glow[3]);
            p.hline(ex, ex + 2, ey + 1, pal::glow[4]);
        }
        int x0 = (int)(pc - s * 0.65f), x1 = (int)(pc + s * 0.65f), my = (int)(pc + s * 0.3f);
        p.hline(x0 + 1, x1 - 1, my, pal::pumpkin[0]);
        p.set(x0, my, pal::glow[3]);
        p.set(x1, my, pal::glow[3]);
        p.hline(x0 + 1, x1 - 1, my + 1, pal::glow[4]);
        if (s > 6) p.hline(x0 + 2, x1 - 2, my + 2, pal::glow[2]);
    }
    p.outline(pal::ink);
    // A carved pumpkin lights the ground round it; every one sits in a
    // small shadow of its own.
    if (carved) light_pool(c, cx, cy + s * 0.9f, s * 2.8f, s * 0.9f, 0.35f);
    contact_shadow(c, cx, cy + s * 0.9f, s * 1.2f, s * 0.3f);
    c.blit(p, (int)(cx - pc), (int)(cy - pc));
}

void ground(Canvas &c, Rng &r, int top) {
    for (int y = top; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float hill = top + 6 * std::sin(x * 0.025f) + 3 * std::sin(x * 0.07f + 1);
            if (y < hill) continue;
            float t = 0.55f - (y - hill) / 90.0f + (r.uniform() - 0.5f) * 0.2f;
            c.set(x, y, ramp({rgb(16, 10, 18), rgb(30, 18, 26), rgb(44, 28, 32), rgb(62, 40, 38)}, t, x, y));
        }
    for (int k = 0; k < 160; ++k) {   // vines and leaves on the ground
        int x = r.below(c.w), y = r.range(top + 6, c.h - 1);
        c.set(x, y, pal::foliage[r.range(0, 2)]);
    }
}

Canvas title_bg() {
    Canvas c(256, 256);
    Rng r(0x717e);
    sky(c, 170.0f, r);
    moon(c, 204.0f, 108.0f, 18.0f);
    skyline(c, r, 176, rgb(40, 22, 50), rgb(250, 200, 110), 0.3f);
    Rng r2(0x2717e);
    skyline(c, r2, 186, rgb(22, 12, 30), rgb(255, 180, 80), 0.22f);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{40, 64}, {60, 52}, {150, 40}, {92, 80}, {170, 60}})
        bat(c, x, y, rgb(20, 10, 26));
    ground(c, r, 190);
    field_pumpkin(c, 30, 214, 7, true);
    field_pumpkin(c, 70, 238, 9, true);
    field_pumpkin(c, 226, 220, 8, true);
    field_pumpkin(c, 190, 242, 6, false);
    field_pumpkin(c, 112, 208, 4, false);
    field_pumpkin(c, 150, 230, 5, true);
    return c.scaled(2);
}

// ---- the summary ------------------------------------------------------------

// Where the fed pumpkin stands on the summary picture, and the heart of its glow.
constexpr float FED_X = 128.0f, FED_GLOW_Y = 176.0f;

// Night sky warming towards the pumpkin, with faint rays fanning out of it.
void summary_sky(Canvas &c) {
    const std::vector<Color> night = {rgb(12, 8, 26),  rgb(30, 16, 48),  rgb(64, 26, 70),
                                      rgb(130, 50, 70), rgb(200, 96, 60), rgb(240, 150, 70)};
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
            float dx = (x - FED_X) / 150.0f, dy = (y - FED_GLOW_Y) / 140.0f;
            float glow = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
            float angle = std::atan2(y - FED_GLOW_Y, x - FED_X);
            bool ray = (int)std::floor((angle + 3.14159f) / (3.14159f / 9.0f)) % 2 == 0;
            float t = 0.1f + glow * 0.72f + (ray ? glow * 0.12f : 0.0f);
            c.set(x, y, ramp(night, t, x, y));
        }
}

// A four-pointed twinkle: a bright heart with arms of the given length.
void sparkle(Canvas &c, int x, int y, int arm, Color col) {
    Color faint = art::mix(col, rgb(120, 80, 120), 0.45f);
    for (int k = 1; k <= arm; ++k) {
        Color a = k == arm ? faint : col;
        c.set(x - k, y, a);
        c.set(x + k, y, a);
        c.set(x, y - k, a);
        c.set(x, y + k, a);
    }
    c.set(x, y, rgb(255, 255, 240));
}

// True where the words of the summary screen sit, so the party keeps clear.
bool under_words(int x, int y) {
    bool banner = x >= 40 && x < 216 && y >= 80 && y < 114;
    bool prompt = x >= 44 && x < 212 && y >= 236 && y < 252;
    return banner || prompt;
}

void confetti(Canvas &c, Rng &r) {
    const Color colours[] = {rgb(252, 164, 52), rgb(255, 226, 120), rgb(240, 96, 140), rgb(80, 200, 190),
                             rgb(170, 130, 230), rgb(255, 246, 214), rgb(140, 200, 80)};
    for (int k = 0; k < 150; ++k) {
        int x = r.below(c.w), y = r.below(200);
        Color col = colours[r.below(7)];
        int shape = r.below(3);
        if (under_words(x, y) || under_words(x + 1, y + 1)) continue;
        c.set(x, y, col);
        Color dim = art::scale_rgb(col, 0.7f);
        if (shape == 0) c.set(x + 1, y, dim);          // flat
        else if (shape == 1) c.set(x, y + 1, dim);     // edge on
        else c.set(x + 1, y + 1, dim);                 // tumbling
    }
    for (int k = 0; k < 26; ++k) {
        int x = r.range(6, c.w - 7), y = r.range(6, 190);
        if (under_words(x, y)) continue;
        sparkle(c, x, y, r.range(1, 3), k % 3 ? rgb(255, 236, 160) : rgb(255, 255, 255));
    }
}

// One tentacle, thick at its root and wriggling along its length: it sets
// off at `angle` (radians, screen y down), sways by `wave` and curls by
// `curl` towards its tip.
struct Tentacle {
    float x, y, angle, wave, curl, length, width;
};

// The same tentacle on the other side of the pumpkin.
Tentacle mirrored(const Tentacle &t) {
    return {2 * FED_X - t.x, t.y, 3.14159f - t.angle, -t.wave, -t.curl, t.length, t.width};
}

void tentacle(Canvas &c, const Tentacle &t) {
    std::vector<Vector2> spine;
    float x = t.x, y = t.y;
    for (int i = 0; i < (int)t.length; ++i) {
        float f = i / t.length;
        float a = t.angle + t.wave * std::sin(f * 9.0f) + t.curl * f * f * f;
        x += std::cos(a);
        y += std::sin(a);
        spine.push_back({x, y});
    }
    auto radius = [&](size_t i) { return t.width * (1.0f - 0.75f * (float)i / (float)spine.size()); };
    for (size_t i = 0; i < spine.size(); ++i) c.disc(spine[i].x, spine[i].y, radius(i) + 1.3f, rgb(68, 56, 49));
    for (size_t i = 0; i < spine.size(); ++i) {
        float rad = radius(i);
        c.disc(spine[i].x, spine[i].y, rad, rgb(127, 106, 79));
        c.disc(spine[i].x - rad * 0.3f, spine[i].y - rad * 0.3f, rad * 0.45f, rgb(160, 138, 104));
    }
}

Canvas summary_bg() {
    Canvas c(256, 256);
    Rng r(0x5a11);
    summary_sky(c);
    for (int k = 0; k < 90; ++k) {
        int x = r.below(256), y = r.below(150);
        c.set(x, y, k % 7 ? rgb(190, 180, 220) : rgb(255, 240, 190));
    }
    confetti(c, r);
    Canvas earth(256, 256);
    ground(earth, r, 206);
    light_pool(earth, FED_X, 214.0f, 110.0f, 26.0f, 0.45f);
    c.blit(earth, 0, 0);
    contact_shadow(c, FED_X, 216.0f, 50.0f, 5.0f);
    // The fed pumpkin cheers with two tentacles raised; two more wave low.
    for (const Tentacle &t : {Tentacle{90, 156, -2.6f, 0.3f, 1.5f, 54, 6.0f},
                              Tentacle{86, 196, 3.05f, 0.3f, 1.8f, 42, 4.5f}}) {
        tentacle(c, t);
        tentacle(c, mirrored(t));
    }
    c.blit(proud_pumpkin(), 64, 92);
    field_pumpkin(c, 40, 226, 8, true);
    field_pumpkin(c, 216, 230, 9, true);
    return c.scaled(2);
}

// ---- the four orbiting pictures --------------------------------------------

Canvas emoji_art(int which) {
    Canvas c(24, 24);
    switch (which) {
    case 0: {   // the cat, winking
        const Color fur = rgb(246, 242, 234), shade = rgb(200, 194, 214);
        c.disc(12.0f, 14.0f, 8.5f, fur);
        c.polygon({{4.0f, 11.0f}, {5.0f, 2.0f}, {10.5f, 7.0f}}, fur);
        c.polygon({{20.0f, 11.0f}, {19.0f, 2.0f}, {13.5f, 7.0f}}, fur);
        c.polygon({{5.5f, 8.0f}, {6.0f, 4.0f}, {8.5f, 6.5f}}, rgb(244, 150, 170));
        c.polygon({{18.5f, 8.0f}, {18.0f, 4.0f}, {15.5f, 6.5f}}, rgb(244, 150, 170));
        for (int y = 14; y < 23; ++y)
            for (int x = 4; x < 21; ++x)
                if (c.get(x, y).a && x + y > 30) c.set(x, y, shade);
        c.rect(7, 12, 3, 3, rgb(120, 226, 96));
        c.set(8, 13, pal::ink);
        c.hline(14, 17, 13, pal::ink);
        c.set(12, 16, rgb(244, 150, 170));
        c.set(11, 17, pal::ink);
        c.set(13, 17, pal::ink);
        c.hline(3, 6, 16, shade);
        c.hline(18, 21, 16, shade);
        break;
    }
    case 1: {   // the pumpkin, grinning
        field_pumpkin(c, 12, 13, 8, false);
        // Each cut shows a dark rim under its upper edge, then the light.
        auto cut = [&c](std::vector<Vector2> shape, Color light) {
            std::vector<Vector2> rim = shape;
            for (Vector2 &p : rim) p.y -= 1.0f;
            c.polygon(rim, pal::pumpkin[0]);
            c.polygon(shape, light);
        };
        cut({{6.0f, 11.0f}, {10.0f, 10.0f}, {8.0f, 7.0f}}, pal::glow[4]);
        cut({{18.0f, 11.0f}, {14.0f, 10.0f}, {16.0f, 7.0f}}, pal::glow[4]);
        cut({{5.0f, 14.0f}, {19.0f, 14.0f}, {16.0f, 18.0f}, {8.0f, 18.0f}}, pal::glow[3]);
        c.rect(10, 14, 2, 2, pal::pumpkin[3]);
        c.rect(14, 16, 2, 2, pal::pumpkin[3]);
        break;
    }
    case 2: {   // a ghost, waving
        c.disc(12.0f, 10.0f, 7.5f, rgb(236, 240, 250));
        c.rect(4, 10, 16, 9, rgb(236, 240, 250));
        for (int x = 4; x < 20; ++x) c.vline(x, 19, ((x / 3) & 1) ? 21 : 20, rgb(236, 240, 250));
        for (int y = 2; y < 23; ++y)
            for (int x = 0; x < 24; ++x)
                if (c.get(x, y).a && x > 15) c.set(x, y, rgb(182, 192, 216));
        c.rect(8, 8, 2, 3, pal::ink);
        c.rect(14, 8, 2, 3, pal::ink);
        c.disc(12.0f, 14.5f, 2.0f, pal::ink_soft);
        c.rect(19, 11, 4, 2, rgb(236, 240, 250));   // waving arm
        c.rect(21, 8, 2, 3, rgb(236, 240, 250));
        break;
    }
    default: {   // a bomb, fizzing
        for (int y = 4; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                float dx = (x + 0.5f - 11.0f) / 8.0f, dy = (y + 0.5f - 14.0f) / 8.0f;
                float d = dx * dx + dy * dy;
                if (d > 1) continue;
                c.set(x, y, ramp({rgb(30, 28, 40), rgb(54, 50, 66), rgb(84, 80, 100), rgb(140, 136, 160)},
                                 0.7f - dx * 0.3f - dy * 0.4f - d * 0.3f, x, y));
            }
        c.rect(9, 5, 5, 2, rgb(110, 104, 118));
        c.line(13, 4, 17, 1, rgb(220, 200, 150));
        c.disc(19.0f, 1.5f, 2.0f, rgb(255, 200, 60));
        c.set(19, 1, rgb(255, 255, 210));
        c.set(21, 4, rgb(255, 160, 40));
        c.set(16, 0, rgb(255, 220, 100));
        c.set(7, 10, rgb(220, 220, 236));
        c.set(6, 11, rgb(200, 200, 220));
        break;
    }
    }
    c.outline(pal::ink);
    return c;
}

// Each picture is a round sticker: a coloured disc with a light rim and the
// drawing on top, slightly breaking out of the disc.
Canvas emoji(int which) {
    static const Color back[4] = {rgb(60, 40, 110), rgb(40, 96, 90), rgb(120, 50, 90), rgb(150, 70, 30)};
    Canvas c(32, 32);
    c.disc(16.0f, 16.0f, 15.5f, pal::ink);
    c.disc(16.0f, 16.0f, 14.5f, art::scale_rgb(back[which], 1.6f));
    c.disc(16.0f, 16.5f, 13.5f, back[which]);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (art::same(c.get(x, y), back[which]) && (x * 3 + y * 5) % 11 == 0)
                c.set(x, y, art::scale_rgb(back[which], 1.25f));
    c.blit(emoji_art(which), 4, 3);
    return c.scaled(2);
}

}  // namespace

bool make_screens(const std::string &assets) {
    bool ok = save(logo(), assets + "/gfx/tex_title.png");
    ok &= save(title_bg(), assets + "/gfx/tex_title_bg.png");
    ok &= save(summary_bg(), assets + "/gfx/tex_summary_bg.png");
    for (int i = 0; i < 4; ++i) ok &= save(emoji(i), assets + "/gfx/tex_emoji_" + std::to_string(i + 1) + ".png");
    return ok;
}

}  // namespace gen
