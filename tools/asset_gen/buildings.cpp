// The building sheet: 128 x 192 cells, column 1 the crack shack and columns
// 2..6 five houses. The game stands each picture on the bottom middle of its
// 2 x 2 block lot, so the lower 128 rows cover the lot and the roof may reach
// a little into the block above. Walkers leave the door at a quarter of the
// width from the left, so every front door is drawn there.
#include <cmath>

#include "gen.h"
#include "palette.h"

namespace gen {
namespace {

using art::Canvas;
using art::ramp;
using art::rgb;
using art::Rng;

constexpr int BW = 128, BH = 192;
constexpr int GROUND = 187;   // bottom of the front wall
constexpr int DOOR_X = 32;    // centre of the front door

enum class Wall { siding, brick, plaster, timber, planks };
enum class Roof { shingles, tiles, slate, corrugated };

struct HouseLook {
    uint64_t seed;
    Wall wall;
    std::vector<Color> wall_ramp;   // 4 entries dark to light
    Roof roof;
    std::vector<Color> roof_ramp;   // 5 entries
    Color trim, door;
    int wall_top;       // row where the front wall starts (under the eaves)
    int ridge;          // row of the roof ridge
    int inset;          // how far the roof's top edge is drawn in (hip roof)
    bool front_gable;   // a gable over the door half
    bool chimney;
    bool dormer;
    bool porch;
    int windows;        // 2 or 3 lit windows
    bool round_window;
    bool shack;
};

void wall_pixel(Canvas &c, Rng &r, const HouseLook &look, int x, int y, int x0) {
    float t = 0.6f + (r.uniform() - 0.5f) * 0.15f;
    switch (look.wall) {
    case Wall::siding:
        if ((y - look.wall_top) % 4 == 0) t -= 0.35f;
        if ((y - look.wall_top) % 4 == 1) t += 0.2f;
        break;
    case Wall::brick: {
        int row = (y - look.wall_top) / 3;
        int off = (row & 1) ? 3 : 0;
        if ((y - look.wall_top) % 3 == 0 || (x - x0 + off) % 7 == 0) t = 0.95f;   // mortar
        else t = 0.35f + ((x + off) / 7 * 13 + row * 7) % 5 * 0.06f;
        break;
    }
    case Wall::plaster:
        t += (r.uniform() - 0.5f) * 0.2f;
        break;
    case Wall::timber:
        t = 0.8f + (r.uniform() - 0.5f) * 0.15f;
        break;
    case Wall::planks: {
        int plank = (x - x0) / 5;
        t = 0.3f + ((plank * 37) % 7) * 0.07f + (r.uniform() - 0.5f) * 0.15f;
        if ((x - x0) % 5 == 0) t = 0.0f;
        if (r.chance(0.02f)) t = 0.0f;   // knot holes
        break;
    }
    }
    c.set(x, y, ramp(look.wall_ramp, t, x, y));
}

void roof_pixel(Canvas &c, Rng &r, const HouseLook &look, int x, int y, int top, int bottom) {
    float depth = (y - top) / (float)std::max(1, bottom - top);
    float t = 0.75f - depth * 0.35f + (r.uniform() - 0.5f) * 0.12f;
    switch (look.roof) {
    case Roof::shingles: {
        int row = (y - top) / 4, off = (row & 1) ? 3 : 0;
        if ((y - top) % 4 == 3) t -= 0.3f;
        if ((x + off) % 6 == 0 && (y - top) % 4 != 3) t -= 0.2f;
        break;
    }
    case Roof::tiles: {
        int row = (y - top) / 5;
        int k = (x + (row & 1) * 2) % 4;
        if ((y - top) % 5 == 4) t -= 0.35f;
        if (k == 0) t -= 0.18f;
        if (k == 2) t += 0.1f;
        break;
    }
    case Roof::slate:
        if ((y - top) % 3 == 2) t -= 0.3f;
        if ((x * 5 + (y - top) / 3 * 3) % 9 == 0) t -= 0.2f;
        break;
    case Roof::corrugated: {
        int k = x % 3;
        t = 0.5f + (k == 0 ? 0.25f : k == 1 ? 0.0f : -0.25f) - depth * 0.2f;
        // Patched with sheets of another colour and streaked with rust.
        int patch = ((x / 18) * 7 + (y / 14) * 3) % 5;
        Color col = ramp(look.roof_ramp, t, x, y);
        if (patch == 0) col = ramp({rgb(40, 70, 74), rgb(62, 104, 104), rgb(96, 140, 132), rgb(130, 168, 150)}, t, x, y);
        if (r.chance(0.08f) || ((x * 13 + y * 7) % 23 == 0)) col = rgb(150, 70, 34);
        c.set(x, y, col);
        return;
    }
    }
    c.set(x, y, ramp(look.roof_ramp, t, x, y));
}

void window(Canvas &c, int x, int y, int w, int h, Color trim, bool lit, bool boarded) {
    c.rect(x - 1, y - 1, w + 2, h + 2, trim);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color g = lit ? (j < h / 2 ? rgb(255, 226, 130) : rgb(250, 176, 72)) : rgb(36, 34, 48);
            if (lit && (i + j) % 7 == 0) g = rgb(255, 244, 190);
            c.set(x + i, y + j, g);
        }
    if (lit) {
        // A curtain on one side and the mullions.
        c.vline(x, y, y + h - 1, rgb(200, 80, 60));
        c.vline(x + w / 2, y, y + h - 1, trim);
        c.hline(x, x + w - 1, y + h / 2, trim);
    }
    c.hline(x - 2, x + w + 1, y + h + 1, art::scale_rgb(trim, 0.75f));   // sill
    if (boarded) {
        c.rect(x - 1, y + 1, w + 2, 2, rgb(120, 96, 70));
        c.rect(x - 1, y + h - 3, w + 2, 2, rgb(104, 82, 60));
        c.line(x, y + h - 1, x + w - 1, y, rgb(136, 110, 80));
    }
}

void pumpkin_small(Canvas &c, int cx, int cy, bool carved) {
    for (int y = cy - 4; y <= cy + 3; ++y)
        for (int x = cx - 5; x <= cx + 5; ++x) {
            float dx = (x + 0.5f - cx) / 5.2f, dy = (y + 0.5f - cy) / 4.0f;
            float d = dx * dx + dy * dy;
            if (d > 1) continue;
            float t = 0.8f - dy * 0.3f - dx * 0.2f - d * 0.3f;
            if (std::fabs(std::fabs(dx) - 0.45f) < 0.1f) t -= 0.25f;
            c.set(x, y, ramp(pal::pumpkin, t, x, y));
        }
    c.rect(cx - 1, cy - 6, 2, 2, pal::foliage[1]);
    if (carved) {
        c.set(cx - 2, cy - 1, rgb(255, 220, 90));
        c.set(cx + 2, cy - 1, rgb(255, 220, 90));
        c.hline(cx - 2, cx + 2, cy + 1, rgb(255, 200, 70));
    }
}

Canvas house(const HouseLook &look) {
    Canvas c(BW, BH);
    Rng r(look.seed);
    const int x0 = 12, x1 = 115;
    // Front wall.
    for (int y = look.wall_top; y < GROUND; ++y)
        for (int x = x0; x <= x1; ++x) wall_pixel(c, r, look, x, y, x0);
    if (look.wall == Wall::timber) {
        const Color beam = rgb(78, 50, 36);
        for (int x = x0; x <= x1; x += 17) c.rect(x, look.wall_top, 2, GROUND - look.wall_top, beam);
        c.rect(x0, look.wall_top, x1 - x0 + 1, 2, beam);
        c.rect(x0, GROUND - 12, x1 - x0 + 1, 2, beam);
        for (int x = x0 + 2; x + 15 <= x1; x += 34) {
            c.line(x, GROUND - 12, x + 15, look.wall_top + 2, beam);
            c.line(x + 1, GROUND - 12, x + 16, look.wall_top + 2, beam);
        }
    }
    // Foundation and the shadow under the eaves.
    c.rect(x0, GROUND - 3, x1 - x0 + 1, 3, rgb(86, 80, 88));
    c.hline(x0, x1, GROUND - 3, rgb(120, 114, 120));
    for (int x = x0; x <= x1; ++x) {
        c.set(x, look.wall_top, art::scale_rgb(c.get(x, look.wall_top), 0.45f));
        c.set(x, look.wall_top + 1, art::scale_rgb(c.get(x, look.wall_top + 1), 0.65f));
    }
    // Roof: the front slope from the ridge down to the eaves, an overhang on
    // both sides; a hip roof draws its top edge inset.
    int eave = look.wall_top + 1;
    for (int y = look.ridge; y <= eave; ++y) {
        float f = (y - look.ridge) / (float)std::max(1, eave - look.ridge);
        int in = (int)std::lround(look.inset * (1 - f));
        for (int x = x0 - 6 + in; x <= x1 + 6 - in; ++x) roof_pixel(c, r, look, x, y, look.ridge, eave);
    }
    // Ridge cap and the eave's edge.
    for (int x = x0 - 6 + look.inset; x <= x1 + 6 - look.inset; ++x) {
        c.set(x, look.ridge, look.roof_ramp[4]);
        c.set(x, look.ridge + 1, look.roof_ramp[3]);
    }
    c.hline(x0 - 6, x1 + 6, eave, look.roof_ramp[0]);
    c.hline(x0 - 6, x1 + 6, eave + 1, art::scale_rgb(look.roof_ramp[0], 0.7f));
    // The back slope shows as a dark strip above the ridge.
    if (!look.shack)
        for (int x = x0 - 4 + look.inset; x <= x1 + 4 - look.inset; ++x)
            for (int y = look.ridge - 4; y < look.ridge; ++y) c.set(x, y, ramp(look.roof_ramp, 0.15f, x, y));
    // A gable over the front door half.
    if (look.front_gable) {
        int gx0 = x0 - 2, gx1 = x0 + 44, apex = look.ridge + 2;
        int gmid = (gx0 + gx1) / 2;
        for (int y = apex; y <= eave + 2; ++y) {
            float f = (y - apex) / (float)(eave + 2 - apex);
            int half = (int)std::lround(f * (gx1 - gx0) / 2.0f);
            for (int x = gmid - half; x <= gmid + half; ++x) {
                bool edge = x <= gmid - half + 2 || x >= gmid + half - 2;
                if (edge) roof_pixel(c, r, look, x, y, apex, eave + 2);
                else if (y > apex + 3) wall_pixel(c, r, look, x, y, gx0);
            }
        }
        c.disc(gmid + 0.5f, eave - 8.0f, 3.5f, look.trim);
        c.disc(gmid + 0.5f, eave - 8.0f, 2.5f, rgb(255, 214, 110));
    }
    if (look.dormer) {
        int dx = 72, dy = look.ridge + 10;
        c.rect(dx - 2, dy - 3, 24, 3, look.roof_ramp[4]);
        c.rect(dx, dy, 20, 16, look.wall_ramp[2]);
        window(c, dx + 4, dy + 3, 12, 10, look.trim, true, false);
    }
    if (look.round_window) {
        c.disc(90.5f, (look.ridge + eave) / 2.0f, 6.0f, look.trim);
        c.disc(90.5f, (look.ridge + eave) / 2.0f, 4.5f, rgb(255, 220, 120));
        c.vline(90, (look.ridge + eave) / 2 - 4, (look.ridge + eave) / 2 + 4, look.trim);
    }
    if (look.chimney) {
        int cx = look.shack ? 96 : 92, top = look.ridge - 22;
        for (int y = top; y < look.ridge + 14; ++y)
            for (int x = cx; x < cx + 10; ++x) {
                int row = (y - top) / 3, off = (row & 1) ? 2 : 0;
                bool mortar = (y - top) % 3 == 0 || (x + off) % 5 == 0;
                c.set(x, y, mortar ? rgb(150, 120, 110) : (x < cx + 3 ? rgb(110, 50, 40) : rgb(150, 70, 52)));
            }
        c.rect(cx - 1, top - 2, 12, 3, rgb(90, 80, 86));
        c.rect(cx + 2, top - 1, 6, 1, rgb(30, 26, 30));
        // A wisp of smoke drifting up into the block above.
        for (int k = 0; k < 5; ++k)
            c.disc(cx + 5.0f - k * 2.0f + (k & 1) * 3.0f, top - 6.0f - k * 6.0f, 3.0f - k * 0.35f,
                   rgb(200, 196, 210, 150 - k * 24));
    }
    // Windows along the front.
    int wy = look.wall_top + 12;
    int wh = std::min(16, GROUND - 8 - wy);
    std::vector<int> wxs = look.windows == 3 ? std::vector<int>{52, 72, 92} : std::vector<int>{58, 86};
    for (int wx : wxs) window(c, wx, wy, 12, wh, look.trim, !look.shack || wx == 92, look.shack && wx != 92);
    if (look.wall == Wall::timber || look.windows == 2)
        for (int wx : wxs) {   // flower boxes
            c.rect(wx - 1, wy + wh + 2, 14, 3, rgb(120, 70, 40));
            for (int i = 0; i < 14; i += 2) c.set(wx - 1 + i, wy + wh + 1, i % 4 ? rgb(230, 120, 50) : rgb(200, 60, 80));
        }
    // The front door at the quarter mark, with a step and a lamp.
    int dx0 = DOOR_X - 6, dy0 = GROUND - 22;
    c.rect(dx0 - 2, dy0 - 2, 16, 24, look.trim);
    for (int y = dy0; y < GROUND; ++y)
        for (int x = dx0; x < dx0 + 12; ++x) {
            float t = 0.5f + ((x - dx0) % 4 == 0 ? -0.25f : 0.0f) + (y == dy0 ? 0.2f : 0.0f);
            c.set(x, y, art::scale_rgb(look.door, 0.7f + t * 0.5f));
        }
    c.rect(dx0 + 3, dy0 + 3, 6, 5, look.shack ? rgb(60, 20, 24) : rgb(255, 214, 120));   // door light
    c.set(dx0 + 9, dy0 + 12, rgb(240, 210, 90));                                       // knob
    c.rect(dx0 - 4, GROUND, 20, 3, rgb(132, 126, 130));                                // step
    c.hline(dx0 - 4, dx0 + 15, GROUND, rgb(170, 164, 166));
    c.rect(dx0 + 15, dy0 - 6, 3, 4, rgb(60, 56, 60));                                  // lamp
    c.set(dx0 + 16, dy0 - 5, rgb(255, 236, 160));
    if (look.porch) {
        c.rect(x0 - 2, dy0 - 8, 48, 3, look.roof_ramp[2]);
        c.hline(x0 - 2, x0 + 45, dy0 - 8, look.roof_ramp[4]);
        for (int px : {x0, x0 + 42}) c.rect(px, dy0 - 5, 2, GROUND - dy0 + 5, look.trim);
    }
    if (!look.shack) {
        pumpkin_small(c, DOOR_X + 14, GROUND - 3, true);
        pumpkin_small(c, 108, GROUND - 2, false);
    }
    if (look.shack) {
        // Graffiti, bin bags, a barrel and broken boards.
        for (int k = 0; k < 3; ++k) {
            int gx = 50 + k * 20, gy = look.wall_top + 34 + (k & 1) * 6;
            Color gc = k == 0 ? rgb(60, 200, 210) : k == 1 ? rgb(230, 70, 170) : rgb(250, 220, 60);
            c.line(gx, gy, gx + 6, gy - 5, gc);
            c.line(gx + 6, gy - 5, gx + 8, gy + 1, gc);
            c.line(gx + 8, gy + 1, gx + 13, gy - 3, gc);
        }
        c.ellipse(104.0f, GROUND - 4.0f, 7.0f, 5.0f, rgb(34, 34, 40));
        c.ellipse(96.0f, GROUND - 2.0f, 5.0f, 4.0f, rgb(44, 44, 52));
        c.set(102, GROUND - 8, rgb(90, 90, 104));
        c.rect(4, GROUND - 14, 8, 14, rgb(90, 50, 36));
        c.hline(4, 11, GROUND - 10, rgb(60, 60, 66));
        c.hline(4, 11, GROUND - 4, rgb(60, 60, 66));
        c.disc(8.0f, GROUND - 16.0f, 3.0f, rgb(255, 140, 40, 220));   // a fire in the barrel
        c.disc(8.0f, GROUND - 17.0f, 1.6f, rgb(255, 230, 120));
        c.line(118, GROUND - 20, 124, GROUND, rgb(104, 84, 64));
        c.line(120, GROUND - 22, 126, GROUND - 3, rgb(88, 70, 56));
    }
    // Outline the whole building (not the smoke).
    Canvas solid(BW, BH), soft(BW, BH);
    for (int y = 0; y < BH; ++y)
        for (int x = 0; x < BW; ++x) {
            Color p = c.get(x, y);
            if (p.a == 255) solid.set(x, y, p);
            else if (p.a) soft.set(x, y, p);
        }
    solid.outline(pal::ink);
    // A soft contact shadow on the lawn in front of the house.
    Canvas out(BW, BH);
    for (int x = x0 - 4; x <= x1 + 4; ++x)
        for (int y = GROUND; y < GROUND + 4; ++y) out.set(x, y, rgb(8, 10, 8, (unsigned char)(110 - (y - GROUND) * 25)));
    out.blit_blend(soft, 0, 0);
    out.blit(solid, 0, 0);
    return out;
}

}  // namespace

bool make_buildings(const std::string &assets) {
    std::vector<HouseLook> looks = {
        // 1: the crack shack: planks, a patched tin roof, boarded windows.
        {0xb1, Wall::planks, {rgb(44, 38, 36), rgb(78, 68, 60), rgb(108, 94, 80), rgb(136, 120, 100)},
         Roof::corrugated, {rgb(60, 40, 34), rgb(96, 64, 48), rgb(128, 90, 64), rgb(150, 112, 80), rgb(176, 140, 100)},
         rgb(70, 60, 56), rgb(60, 44, 40), 132, 86, 4, false, true, false, false, 3, false, true},
        // 2: a cream cottage with a red tiled roof.
        {0xb2, Wall::plaster, {rgb(170, 150, 120), rgb(206, 188, 154), rgb(232, 218, 186), rgb(246, 238, 214)},
         Roof::tiles, {rgb(90, 30, 26), rgb(142, 46, 34), rgb(184, 66, 42), rgb(214, 96, 58), rgb(236, 136, 88)},
         rgb(250, 246, 236), rgb(46, 110, 70), 136, 70, 0, false, true, false, false, 2, false, false},
        // 3: blue clapboard with a porch.
        {0xb3, Wall::siding, {rgb(40, 60, 96), rgb(62, 92, 140), rgb(90, 126, 176), rgb(130, 164, 206)},
         Roof::slate, {rgb(30, 30, 40), rgb(50, 52, 66), rgb(72, 74, 90), rgb(98, 100, 118), rgb(132, 134, 150)},
         rgb(240, 240, 246), rgb(150, 40, 40), 138, 74, 10, false, false, true, true, 3, false, false},
        // 4: red brick with a dormer and a chimney.
        {0xb4, Wall::brick, {rgb(96, 40, 32), rgb(140, 58, 42), rgb(172, 82, 58), rgb(214, 196, 180)},
         Roof::shingles, {rgb(46, 34, 30), rgb(76, 54, 42), rgb(104, 74, 54), rgb(130, 96, 70), rgb(160, 124, 92)},
         rgb(224, 214, 196), rgb(40, 58, 90), 134, 68, 0, false, true, true, false, 2, false, false},
        // 5: mustard yellow with a purple roof and a round attic window.
        {0xb5, Wall::siding, {rgb(150, 112, 40), rgb(196, 156, 60), rgb(226, 192, 92), rgb(244, 222, 140)},
         Roof::shingles, {rgb(50, 30, 64), rgb(78, 46, 96), rgb(106, 64, 128), rgb(136, 88, 156), rgb(170, 124, 186)},
         rgb(250, 244, 230), rgb(110, 40, 90), 138, 72, 14, true, false, false, false, 2, true, false},
        // 6: a timber-framed house with a steep green roof.
        {0xb6, Wall::timber, {rgb(176, 166, 146), rgb(206, 196, 176), rgb(228, 220, 200), rgb(244, 238, 222)},
         Roof::slate, {rgb(24, 46, 36), rgb(38, 68, 50), rgb(56, 92, 64), rgb(78, 118, 80), rgb(110, 146, 100)},
         rgb(78, 50, 36), rgb(96, 56, 36), 140, 62, 6, false, true, false, false, 3, false, false},
    };
    Canvas sheet(BW * 7, BH);
    for (size_t i = 0; i < looks.size(); ++i) sheet.blit(house(looks[i]), BW * (int)(i + 1), 0);
    return save(sheet, assets + "/gfx/tex_buildings.png");
}

}  // namespace gen
