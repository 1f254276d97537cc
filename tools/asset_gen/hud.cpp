// HUD pictures: the meter segments and people icon (tex_ui), the four action
// gauge tabs (tex_ui_tab) and the scrolling fill pattern behind text boxes
// and gauges (box_tex).
#include <cmath>

#include "gen.h"
#include "palette.h"

namespace gen {
namespace {

using art::Canvas;
using art::ramp;
using art::CLEAR;
using art::rgb;
using art::Rng;

// One meter segment: a slanted candle-flame shaped slot; the left side leans
// left and the right side is its mirror image. Neighbouring segments are
// drawn 9 picture pixels apart, so the shape stays within 7 columns.
bool segment_shape(int x, int y) {
    if (y < 2 || y > 13) return false;
    float slant = (13 - y) * 0.25f;
    float left = 5.0f - slant, right = 11.0f - slant;
    if (y == 2 || y == 13) { left += 1; right -= 1; }
    return x + 0.5f >= left && x + 0.5f <= right;
}

Canvas segment(bool lit) {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            if (!segment_shape(x, y)) continue;
            bool edge = !segment_shape(x - 1, y) || !segment_shape(x + 1, y) || !segment_shape(x, y - 1) ||
                        !segment_shape(x, y + 1);
            if (lit) {
                // Drawn tinted orange: white core, warm light rim.
                float t = 0.55f + (13 - y) * 0.03f;
                Color col = edge ? rgb(236, 214, 196) : ramp({rgb(246, 232, 214), rgb(255, 248, 236), rgb(255, 255, 255)}, t, x, y);
                c.set(x, y, col);
            } else {
                c.set(x, y, edge ? rgb(96, 70, 84) : rgb(38, 26, 38, 220));
                if (!edge && !segment_shape(x, y - 2)) c.set(x, y, rgb(62, 44, 58, 230));
            }
        }
    if (!lit) c.outline(pal::ink);
    return c;
}

Canvas people_icon() {
    Canvas c(16, 16);
    struct P { int x, y; Color coat; };
    for (const P &p : {P{2, 4, rgb(200, 80, 60)}, P{9, 4, rgb(70, 120, 190)}, P{5, 7, rgb(52, 150, 120)}}) {
        c.disc(p.x + 2.5f, p.y + 1.5f, 2.0f, rgb(238, 190, 150));
        c.hline(p.x + 1, p.x + 3, p.y, rgb(96, 56, 36));
        c.rect(p.x, p.y + 4, 5, 4, p.coat);
        c.hline(p.x + 1, p.x + 3, p.y + 3, p.coat);
    }
    c.outline(pal::ink);
    return c;
}

Canvas ui_sheet() {
    Canvas s(160, 16);
    Canvas le = segment(false), ll = segment(true);
    s.blit(le, 0, 0);
    s.blit(le.flipped(), 16, 0);
    s.blit(ll, 32, 0);
    s.blit(ll.flipped(), 48, 0);
    s.blit(people_icon(), 128, 0);
    return s;
}

// ---- gauge tabs -----------------------------------------------------------

// The fill shows through columns 2..19 and rows 0..27 of each tab; the frame
// lives outside that window and the icon floats inside it.
Canvas tab_frame() {
    Canvas c(22, 30);
    const Color dark = pal::ink, rim = rgb(214, 164, 86), rim_light = rgb(252, 214, 130), rim_dark = rgb(138, 92, 52);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 22; ++x) {
            bool in_window = x >= 2 && x <= 19 && y >= 2 && y <= 27;
            if (in_window) continue;
            bool outer = x == 0 || x == 21 || y == 0 || y == 29;
            Color col = outer ? dark : (y == 1 || x == 1 ? rim_light : (y == 28 || x == 20 ? rim_dark : rim));
            c.set(x, y, col);
        }
    for (int k : {0, 21}) {   // round the corners
        c.set(k, 0, CLEAR);
        c.set(k, 29, CLEAR);
    }
    // Inner shadow line along the window's top and left.
    c.hline(2, 19, 2, rgb(0, 0, 0, 110));
    c.vline(2, 3, 27, rgb(0, 0, 0, 80));
    return c;
}

Canvas tab_icon(int action) {
    Canvas c(22, 30);
    switch (action) {
    case 0: {   // attract: a glowing cyan cat face
        const Color cy = rgb(120, 236, 255), cd = rgb(40, 170, 210);
        c.disc(11.0f, 15.5f, 5.5f, cy);
        c.polygon({{5.5f, 13.0f}, {6.5f, 7.5f}, {10.0f, 11.0f}}, cy);
        c.polygon({{16.5f, 13.0f}, {15.5f, 7.5f}, {12.0f, 11.0f}}, cy);
        c.set(8, 15, pal::ink);
        c.set(14, 15, pal::ink);
        c.set(11, 17, cd);
        c.hline(9, 13, 19, cd);
        break;
    }
    case 1: {   // repel: a green ghost
        const Color g = rgb(170, 244, 150), gd = rgb(90, 180, 80);
        c.disc(11.0f, 12.5f, 5.0f, g);
        c.rect(6, 12, 11, 7, g);
        for (int x = 6; x <= 16; x += 2) c.set(x, 19, g);
        c.vline(14, 12, 18, gd);
        c.vline(15, 12, 18, gd);
        c.rect(8, 12, 2, 2, pal::ink);
        c.rect(12, 12, 2, 2, pal::ink);
        break;
    }
    case 2: {   // bomb
        c.disc(11.0f, 16.0f, 5.5f, rgb(60, 56, 66));
        c.disc(9.5f, 14.5f, 2.5f, rgb(110, 104, 118));
        c.set(8, 13, rgb(200, 196, 210));
        c.rect(10, 9, 3, 2, rgb(130, 124, 136));
        c.line(12, 8, 15, 5, rgb(220, 200, 160));
        c.set(16, 4, rgb(255, 240, 120));
        c.set(17, 3, rgb(255, 180, 60));
        c.set(15, 3, rgb(255, 200, 80));
        c.set(17, 5, rgb(255, 200, 80));
        break;
    }
    default: {   // meow: an open mouth and sound waves
        const Color y = rgb(255, 214, 80);
        c.disc(7.5f, 15.5f, 3.5f, rgb(246, 242, 234));
        c.set(6, 14, pal::ink);
        c.rect(8, 16, 2, 2, rgb(140, 40, 50));
        for (int k = 0; k < 3; ++k) {
            float r = 3.0f + k * 2.5f;
            for (int a = -50; a <= 50; a += 6) {
                float rad = a * 3.14159f / 180.0f;
                c.set((int)(11.5f + std::cos(rad) * r), (int)(15.5f + std::sin(rad) * r), y);
            }
        }
        break;
    }
    }
    c.outline(pal::ink);
    return c;
}

Canvas tabs() {
    Canvas s(88, 30);
    for (int i = 0; i < 4; ++i) {
        Canvas t = tab_frame();
        t.blit(tab_icon(i), 0, 0);
        s.blit(t, 22 * i, 0);
    }
    return s;
}

// ---- fill pattern ---------------------------------------------------------

Canvas box_pattern() {
    // Deep violet with diagonal bands and a few faint twinkles, kept soft so
    // text stays readable over them; every feature repeats within the
    // 64-pixel tile so it scrolls seamlessly.
    Canvas c(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int d = (x + y) & 15;
            float t = d < 8 ? 0.35f : 0.62f;
            if (d == 7 || d == 15) t = 0.48f;
            t += 0.12f * std::sin((x - y) * 6.28318f / 32.0f);
            c.set(x, y, ramp({rgb(40, 24, 60), rgb(58, 34, 84), rgb(78, 46, 108), rgb(98, 60, 130)}, t, x, y));
        }
    Rng r(0xb0c5);
    for (int k = 0; k < 6; ++k) {
        int x = r.below(64), y = r.below(64);
        Color arm = k & 1 ? rgb(128, 92, 166) : rgb(150, 104, 150);
        c.set(x, y, k & 1 ? rgb(176, 144, 210) : rgb(206, 150, 140));
        c.set((x + 1) & 63, y, arm);
        c.set((x + 63) & 63, y, arm);
        c.set(x, (y + 1) & 63, arm);
        c.set(x, (y + 63) & 63, arm);
    }
    return c;
}

}  // namespace

bool make_hud(const std::string &assets) {
    bool ok = save(ui_sheet(), assets + "/gfx/tex_ui.png");
    ok &= save(tabs(), assets + "/gfx/tex_ui_tab.png");
    ok &= save(box_pattern(), assets + "/gfx/box_tex.png");
    return ok;
}

}  // namespace gen
