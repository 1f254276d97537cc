// The sprite sheets: tex_16x (16 x 20 cells: people, the cat, cops and
// thugs, drops, icons, the shadow), tex_32x (the rock) and tex_64x (park
// trees). Characters face right; the game mirrors them for walking left.
//
// tex_16x has four rows. Row 0 holds every cell the game names by column.
// Below it, under the same columns: the other three looks of a townsperson
// (rows 1 to 3 of columns 1 to 6), the cat's see-through outline (row 1 of
// the cat's columns) and the hooded thug (row 1 of columns 23 to 31, whose
// row 0 is the capped cop).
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

constexpr int CW = 16, CH = 20;

// ---- a townsperson ------------------------------------------------------

struct Pose {
    int stride;     // -2..2: front leg forward (+) or back (-)
    int bob;        // body lifted by this many pixels
    int arm;        // -2..2: front arm swing
    bool startled;  // arms up, mouth open
};

struct Outfit {
    Color skin, skin_dark, hair, hair_light, coat, coat_dark, coat_light, scarf, scarf_dark, legs, legs_dark, shoes;
};

void leg(Canvas &c, int x, int top, int bottom, int dx, Color col, Color dark, Color shoe) {
    for (int y = top; y < bottom; ++y) {
        int off = (int)std::lround(dx * (y - top) / (float)std::max(1, bottom - top - 1));
        c.set(x + off, y, col);
        c.set(x + off + 1, y, dark);
    }
    int fx = x + dx;
    c.set(fx, bottom, shoe);
    c.set(fx + 1, bottom, shoe);
    c.set(fx + 2, bottom, shoe);
}

enum class Headwear { hair, long_hair, beanie, beret };

Canvas person(const Pose &p, const Outfit &o, bool burly, Headwear hat = Headwear::hair) {
    const bool beanie = hat == Headwear::beanie;
    Canvas c(CW, CH);
    int b = p.bob;
    // Legs: the far leg first (darker), the near leg over it; the feet move
    // apart by the stride.
    leg(c, 6, 14 - b, 19, -p.stride, o.legs_dark, o.legs_dark, o.shoes);
    leg(c, 8, 14 - b, 19, p.stride, o.legs, o.legs_dark, o.shoes);
    // Far arm behind the body.
    int ay = 9 - b;
    int w0 = burly ? 4 : 5, w1 = burly ? 11 : 10;
    if (p.startled) {
        c.vline(w0 - 1, ay - 4, ay, o.coat_dark);
        c.set(w0 - 1, ay - 5, o.skin_dark);
    } else {
        int hx = w0 - 1 - std::max(0, p.arm);
        c.line(w0, ay, hx, ay + 3, o.coat_dark);
        c.set(hx, ay + 4, o.skin_dark);
    }
    // Torso: a coat lit from the front, flaring a little at the hem.
    for (int y = 8 - b; y <= 14 - b; ++y)
        for (int x = w0; x <= w1; ++x) {
            float t = 0.55f + (x - w0) * 0.06f - (y == 14 - b ? 0.2f : 0.0f);
            Color col = t > 0.7f ? o.coat_light : t > 0.45f ? o.coat : o.coat_dark;
            if (x == w0) col = o.coat_dark;
            c.set(x, y, col);
        }
    c.set(w1, 8 - b, CLEAR);
    c.set(w0, 8 - b, CLEAR);
    c.set(w0 + 3, 14 - b, o.coat_dark);   // coat split between the legs
    // Scarf with its end hanging down the back.
    c.hline(w0 + 1, w1 - 1, 8 - b, o.scarf);
    c.set(w0 + 1, 9 - b, o.scarf_dark);
    c.set(w0 + 1, 10 - b, o.scarf);
    // Head.
    int hx = 6, hy = 2 - b;
    c.rect(hx, hy + 1, 5, 5, o.skin);
    c.hline(hx + 1, hx + 3, hy, o.skin);
    c.vline(hx, hy + 1, hy + 5, o.skin_dark);
    c.hline(hx + 1, hx + 4, hy + 5, o.skin_dark);
    // Hair over the top and the back of the head.
    c.hline(hx, hx + 4, hy, o.hair);
    c.hline(hx - 1, hx + 3, hy + 1, o.hair);
    c.vline(hx - 1, hy + 1, hy + 4, o.hair);
    c.vline(hx, hy + 2, hy + 3, o.hair);
    c.set(hx + 2, hy, o.hair_light);
    c.set(hx + 3, hy, o.hair_light);
    if (hat == Headwear::long_hair) {
        // Down the back to the shoulders.
        c.vline(hx - 1, hy + 1, hy + 7, o.hair);
        c.vline(hx, hy + 4, hy + 6, o.hair);
        c.set(hx - 2, hy + 6, o.hair);
    }
    if (hat == Headwear::beret) {
        const Color felt = o.scarf, felt_dark = o.scarf_dark;
        c.hline(hx - 1, hx + 4, hy, felt);
        c.hline(hx - 2, hx + 3, hy - 1, felt);
        c.hline(hx - 1, hx + 2, hy - 2, felt_dark);
        c.set(hx + 1, hy - 3, felt_dark);
    }
    if (beanie) {
        // A knitted hat with a bobble: autumn in town.
        const Color knit = rgb(236, 150, 40), knit_dark = rgb(184, 96, 30);
        c.hline(hx - 1, hx + 4, hy + 1, knit_dark);
        c.hline(hx, hx + 4, hy, knit);
        c.hline(hx + 1, hx + 3, hy - 1, knit);
        c.set(hx + 1, hy, art::scale_rgb(knit, 1.1f));
        c.set(hx + 2, hy - 2, rgb(252, 240, 220));
    }
    // Face: eye and a rosy cheek.
    c.set(hx + 3, hy + 2, pal::ink);
    if (beanie) c.set(hx + 3, hy + 4, art::mix(o.skin, rgb(230, 110, 100), 0.35f));
    if (p.startled) {
        c.set(hx + 3, hy + 1, pal::ink);
        c.set(hx + 4, hy + 4, pal::ink);
        c.set(hx + 3, hy + 4, pal::ink);
    }
    // Near arm over the body.
    if (p.startled) {
        c.vline(w1, ay - 4, ay, o.coat_light);
        c.set(w1 + 1, ay - 4, o.coat_light);
        c.set(w1 + 1, ay - 5, o.skin);
    } else {
        int fx = 8 + p.arm;
        c.line(8, ay, fx, ay + 3, o.coat_light);
        c.line(9, ay, fx + 1, ay + 3, o.coat);
        c.set(fx, ay + 4, o.skin);
        c.set(fx + 1, ay + 4, o.skin_dark);
    }
    c.outline(pal::ink);
    return c;
}

// The four looks of a townsperson; which one a person wears is the game's
// choice. The first is the look of the named cells in row 0.
struct PersonLook {
    Outfit outfit;
    Headwear hat;
};

const PersonLook person_looks[4] = {
    // Teal coat, orange scarf and a knitted hat.
    {{rgb(238, 190, 150), rgb(202, 146, 112), rgb(96, 56, 36), rgb(140, 88, 52), rgb(52, 124, 136), rgb(34, 84, 100),
      rgb(92, 170, 170), rgb(226, 84, 44), rgb(168, 52, 36), rgb(70, 64, 110), rgb(46, 42, 76), rgb(58, 36, 30)},
     Headwear::beanie},
    // Burgundy coat, mustard scarf, long dark hair.
    {{rgb(176, 122, 88), rgb(138, 90, 64), rgb(40, 30, 34), rgb(78, 58, 60), rgb(142, 40, 56), rgb(96, 24, 40),
      rgb(192, 74, 84), rgb(232, 184, 60), rgb(176, 128, 36), rgb(54, 52, 62), rgb(36, 34, 44), rgb(30, 24, 26)},
     Headwear::long_hair},
    // Mustard raincoat and a plum beret.
    {{rgb(246, 208, 180), rgb(212, 164, 134), rgb(168, 72, 36), rgb(206, 112, 60), rgb(214, 160, 52), rgb(160, 108, 34),
      rgb(242, 204, 100), rgb(128, 62, 118), rgb(88, 40, 82), rgb(84, 88, 96), rgb(58, 60, 68), rgb(46, 34, 30)},
     Headwear::beret},
    // Plum coat, green scarf, grey hair.
    {{rgb(214, 164, 124), rgb(174, 124, 92), rgb(170, 168, 176), rgb(214, 212, 218), rgb(112, 72, 144), rgb(76, 48, 102),
      rgb(152, 112, 182), rgb(96, 162, 84), rgb(60, 112, 58), rgb(110, 78, 58), rgb(78, 54, 40), rgb(40, 28, 24)},
     Headwear::hair},
};

// Cops and thugs are drawn in neutral greys that the game's blue and red
// tints colour. A multiply keeps only light against dark, so the two are
// each other's negative: the cop a dark uniform and cap under a light face
// and hands, with a white collar, badge and buckle; the thug a light hoodie
// round a face in deep shade, above dark jeans and white trainers.
const Outfit uniform = {rgb(255, 255, 255), rgb(226, 224, 224), rgb(70, 68, 76),    rgb(96, 94, 102),
                        rgb(112, 112, 120), rgb(84, 84, 92),    rgb(140, 140, 148), rgb(255, 255, 255),
                        rgb(228, 228, 232), rgb(88, 88, 96),    rgb(70, 70, 78),    rgb(30, 28, 34)};
const Outfit hoodie = {rgb(62, 58, 62),    rgb(52, 48, 52),    rgb(90, 88, 96),    rgb(120, 118, 126),
                       rgb(236, 236, 240), rgb(184, 184, 192), rgb(255, 255, 255), rgb(236, 236, 240),
                       rgb(184, 184, 192), rgb(124, 124, 134), rgb(100, 100, 110), rgb(255, 255, 255)};

enum class Tough { cop, thug };

void police_kit(Canvas &c, int bob) {
    // A peaked cap: dark crown with a white badge, a black band and a peak
    // over the eye, which sits a row lower than a townsperson's.
    int hy = 2 - bob;
    c.hline(5, 10, hy - 2, pal::ink);
    c.hline(4, 10, hy - 1, rgb(96, 96, 106));
    c.hline(4, 10, hy, rgb(96, 96, 106));
    c.set(8, hy - 1, rgb(255, 255, 255));
    c.set(8, hy, rgb(255, 255, 255));
    c.hline(5, 10, hy + 1, rgb(40, 40, 48));
    c.hline(9, 12, hy + 2, pal::ink);
    c.set(3, hy - 1, pal::ink);
    c.set(3, hy, pal::ink);
    c.set(9, hy + 3, pal::ink);
    // Collar, badge on the chest, belt with a buckle.
    c.set(10, 9 - bob, rgb(255, 255, 255));
    c.set(11, 9 - bob, rgb(236, 236, 240));
    c.hline(4, 11, 13 - bob, rgb(56, 56, 64));
    c.set(10, 13 - bob, rgb(240, 240, 244));
}

void hood_up(Canvas &c, int bob) {
    // The hood rounds over the head and hangs behind it; the face inside is
    // in shade with a band of dark glasses across it.
    int hx = 6, hy = 2 - bob;
    const Color hood = rgb(255, 255, 255), hood_dark = rgb(196, 196, 204);
    c.hline(hx, hx + 3, hy - 2, hood);
    c.hline(hx - 1, hx + 4, hy - 1, hood);
    c.hline(hx - 2, hx + 5, hy, hood);
    for (int y = hy + 1; y <= hy + 6; ++y) c.hline(hx - 2, hx + 1, y, y > hy + 4 ? hood_dark : hood);
    c.vline(hx + 5, hy + 1, hy + 2, hood);
    c.set(hx + 1, hy - 2, rgb(255, 255, 255));
    c.hline(hx + 2, hx + 4, hy + 2, pal::ink);
    c.set(hx + 4, hy + 2, rgb(255, 255, 255));   // a glint on the glasses
    c.set(hx + 2, hy + 1, hood_dark);
    // Drawstrings and the front pocket.
    c.set(10, 9 - bob, rgb(255, 255, 255));
    c.set(10, 10 - bob, rgb(255, 255, 255));
    c.hline(5, 10, 12 - bob, hoodie.coat_dark);
}

Canvas tough(const Pose &p, Tough who) {
    Canvas c = person(p, who == Tough::cop ? uniform : hoodie, true);
    // Redrawn over the person, then outlined again round what they add.
    if (who == Tough::cop) police_kit(c, p.bob);
    else hood_up(c, p.bob);
    c.outline(pal::ink);
    return c;
}

Canvas punch(Tough who, bool extended) {
    const Outfit &o = who == Tough::cop ? uniform : hoodie;
    Pose p{1, 0, 0, false};
    Canvas c = tough(p, who);
    // Wipe the front arm and draw the strike.
    int ay = 9;
    for (int y = ay; y <= ay + 4; ++y)
        for (int x = 11; x < 16; ++x) c.set(x, y, CLEAR);
    if (extended) {
        c.hline(10, 13, ay, o.coat_light);
        c.hline(10, 13, ay + 1, o.coat);
        c.rect(14, ay - 1, 2, 3, o.skin);
        c.set(15, ay - 3, pal::ink);   // impact lines
        c.set(15, ay + 3, pal::ink);
    } else {
        c.vline(10, ay - 2, ay + 1, o.coat_light);
        c.rect(10, ay - 4, 2, 2, o.skin);
    }
    Canvas out(CW, CH);
    for (int y = 0; y < CH; ++y)
        for (int x = 0; x < CW; ++x)
            if (c.get(x, y).a && !art::same(c.get(x, y), pal::ink)) out.set(x, y, c.get(x, y));
    out.outline(pal::ink);
    return out;
}

// ---- the cat --------------------------------------------------------------

struct CatPose {
    int legs;        // 0 standing, 1..3 walk phases
    int head_up;     // lifts the head (meow)
    int mouth;       // 0 closed, 1 open, 2 wide
    int tail;        // tail sway -1..1
};

Canvas cat(const CatPose &p) {
    Canvas c(CW, CH);
    const Color fur = rgb(246, 242, 234), fur_mid = rgb(214, 208, 222), fur_dark = rgb(164, 156, 184);
    const Color pink = rgb(244, 150, 170), eye = rgb(120, 226, 96), collar = rgb(226, 46, 62);
    // Tail curling up behind.
    int tx = 2 + p.tail;
    c.vline(tx, 8, 13, fur_mid);
    c.vline(tx + 1, 12, 14, fur_mid);
    c.set(tx - 1 + (p.tail > 0), 7, fur);
    c.set(tx, 7, fur);
    c.set(tx + (p.tail < 0 ? -1 : 1), 6, fur);
    // Body.
    c.ellipse(7.5f, 14.5f, 5.2f, 2.9f, fur);
    for (int x = 3; x <= 12; ++x) {
        c.set(x, 16, fur_mid);
        if (x < 6) c.set(x, 15, fur_mid);
    }
    c.hline(5, 10, 12, rgb(255, 255, 255));
    // Legs by phase: far legs darker.
    static const int front[4][2] = {{0, 0}, {1, -1}, {0, 0}, {-1, 1}};
    int f0 = front[p.legs][0], f1 = front[p.legs][1];
    auto leg = [&](int x, int dx, Color col) {
        c.set(x, 17, col);
        c.set(x + dx, 18, col);
        c.set(x + dx, 19, art::same(col, fur) ? fur_mid : fur_dark);
    };
    leg(4, f1, fur_dark);
    leg(10, f0, fur_dark);
    leg(5, f0, fur);
    leg(11, f1, fur);
    // Head.
    int hy = 8 - p.head_up;
    c.ellipse(11.5f, hy + 3.0f, 3.6f, 3.2f, fur);
    c.set(9, hy, fur);        // ears
    c.set(9, hy - 1, fur);
    c.set(10, hy, pink);
    c.set(13, hy, fur);
    c.set(13, hy - 1, fur);
    c.set(14, hy, fur_mid);
    c.set(12, hy + 5, fur_mid);
    c.set(10, hy + 5, fur_mid);
    // Face.
    if (p.mouth == 2) {
        c.set(11, hy + 2, pal::ink);
        c.set(13, hy + 2, pal::ink);
    } else {
        c.set(11, hy + 2, eye);
        c.set(11, hy + 3, pal::ink);
        c.set(13, hy + 2, eye);
        c.set(13, hy + 3, pal::ink);
    }
    c.set(14, hy + 4, pink);
    if (p.mouth >= 1) {
        c.set(13, hy + 5, rgb(120, 30, 44));
        c.set(14, hy + 5, rgb(120, 30, 44));
        if (p.mouth == 2) {
            c.set(13, hy + 6, rgb(120, 30, 44));
            c.set(14, hy + 6, pink);
        }
    }
    // Collar with a bell.
    c.set(9, hy + 6, collar);
    c.set(10, hy + 6, collar);
    c.set(11, hy + 6, collar);
    c.set(10, hy + 7, rgb(252, 214, 80));
    c.outline(pal::ink);
    return c;
}

// What shows of the cat through whatever covers it: its own outline in white
// (the game tints it), a faint fill of its shape and a dark rim outside, so
// it reads on light and dark alike.
Canvas see_through(const Canvas &cat) {
    Canvas c(CW, CH);
    for (int y = 0; y < CH; ++y)
        for (int x = 0; x < CW; ++x) {
            const Color k = cat.get(x, y);
            if (!k.a) continue;
            c.set(x, y, art::same(k, pal::ink) ? rgb(255, 255, 255) : rgb(255, 255, 255, 40));
        }
    c.outline(pal::ink);
    return c;
}

// ---- icons and drops -----------------------------------------------------

Canvas shadow() {
    Canvas c(CW, CH);
    c.ellipse(8.0f, 18.6f, 6.0f, 1.8f, rgb(0, 0, 0, 70));
    c.ellipse(8.0f, 18.6f, 4.5f, 1.2f, rgb(0, 0, 0, 110));
    return c;
}

Canvas wisp() {
    // A friendly ghost: the repulser, and the soul of a walker the pumpkin
    // has eaten (drawn as a glow, so only its light parts show).
    Canvas c(CW, CH);
    c.ellipse(8.0f, 7.5f, 5.5f, 5.5f, rgb(236, 240, 250));
    c.rect(3, 7, 11, 7, rgb(236, 240, 250));
    for (int x = 3; x <= 13; ++x) {
        int wave = ((x / 2) & 1) ? 15 : 14;
        c.vline(x, 13, wave, rgb(236, 240, 250));
    }
    for (int y = 3; y < 16; ++y)
        for (int x = 2; x < 15; ++x)
            if (c.get(x, y).a && (x > 10 || y > 12)) c.set(x, y, rgb(180, 190, 214));
    c.set(6, 7, pal::ink);
    c.set(6, 8, pal::ink);
    c.set(10, 7, pal::ink);
    c.set(10, 8, pal::ink);
    c.set(8, 10, pal::ink_soft);
    c.set(5, 5, rgb(255, 255, 255));
    c.set(6, 4, rgb(255, 255, 255));
    c.outline(rgb(92, 100, 130));
    return c;
}

Canvas heart() {
    Canvas c(CW, CH);
    c.disc(5.5f, 8.0f, 3.0f, rgb(250, 250, 250));
    c.disc(10.5f, 8.0f, 3.0f, rgb(250, 250, 250));
    c.polygon({{2.6f, 8.8f}, {13.4f, 8.8f}, {8.0f, 15.0f}}, rgb(250, 250, 250));
    for (int y = 0; y < CH; ++y)
        for (int x = 0; x < CW; ++x)
            if (c.get(x, y).a && (x + y > 20)) c.set(x, y, rgb(208, 208, 214));
    c.set(4, 7, rgb(255, 255, 255));
    c.set(5, 6, rgb(255, 255, 255));
    c.outline(pal::ink);
    return c;
}

Canvas alarm() {
    // A speech bubble with a red exclamation mark: turned back.
    Canvas c(CW, CH);
    c.ellipse(8.0f, 8.0f, 6.0f, 6.5f, rgb(252, 252, 248));
    c.polygon({{4.0f, 12.0f}, {7.0f, 13.5f}, {3.0f, 17.0f}}, rgb(252, 252, 248));
    c.rect(7, 4, 2, 6, rgb(222, 44, 44));
    c.rect(7, 11, 2, 2, rgb(222, 44, 44));
    c.set(7, 4, rgb(250, 100, 90));
    c.outline(pal::ink);
    return c;
}

Canvas bomb() {
    Canvas c(CW, CH);
    // Light greys so the orange tint gives an orange bomb with dark outline.
    for (int y = 6; y < 20; ++y)
        for (int x = 1; x < 15; ++x) {
            float dx = (x + 0.5f - 8.0f) / 6.2f, dy = (y + 0.5f - 13.0f) / 6.2f;
            float d = dx * dx + dy * dy;
            if (d > 1) continue;
            float light = 0.8f - dx * 0.35f - dy * 0.45f - d * 0.3f;
            static const std::vector<Color> body = {rgb(110, 110, 118), rgb(160, 160, 168), rgb(206, 206, 212),
                                                    rgb(240, 240, 244), rgb(255, 255, 255)};
            c.set(x, y, ramp(body, light, x, y));
        }
    c.rect(7, 5, 3, 2, rgb(180, 180, 186));   // cap
    c.set(10, 4, rgb(230, 220, 200));          // fuse
    c.set(11, 3, rgb(230, 220, 200));
    c.set(11, 2, rgb(255, 255, 255));          // spark
    c.set(12, 1, rgb(255, 255, 255));
    c.set(10, 1, rgb(255, 255, 220));
    c.set(12, 3, rgb(255, 255, 220));
    c.set(5, 9, rgb(255, 255, 255));
    c.set(4, 10, rgb(255, 255, 255));
    c.outline(pal::ink);
    return c;
}

Canvas sheet16() {
    Canvas s(CW * 32, CH * 4);
    auto put = [&](int col, int row, const Canvas &c) { s.blit(c, col * CW, row * CH); };
    // People walking, one row per look: 1 and 4 are the long contact poses,
    // 6 doubles as the startled pose.
    const Pose walk[6] = {{2, 0, 2, false}, {1, 1, 1, false}, {0, 1, 0, false},
                          {-2, 0, -2, false}, {-1, 1, -1, false}, {0, 0, 0, true}};
    for (int look = 0; look < 4; ++look)
        for (int i = 0; i < 6; ++i)
            put(1 + i, look, person(walk[i], person_looks[look].outfit, false, person_looks[look].hat));
    // The cat: idle (also the attractor), walk, meow; its see-through
    // outline below each.
    const std::pair<int, CatPose> cat_cells[] = {{7, {0, 0, 0, 0}},  {8, {1, 0, 0, 1}},  {9, {2, 1, 0, 0}},
                                                 {10, {3, 0, 0, -1}}, {12, {0, 1, 1, 0}}, {13, {0, 2, 2, 1}}};
    for (const auto &[col, pose] : cat_cells) {
        const Canvas drawn = cat(pose);
        put(col, 0, drawn);
        put(col, 1, see_through(drawn));
    }
    put(14, 0, shadow());
    put(15, 0, wisp());
    put(16, 0, heart());
    put(17, 0, alarm());
    put(18, 0, bomb());
    // Cops in row 0, thugs below them: hit, wind-up and walk.
    const Tough rows[2] = {Tough::cop, Tough::thug};
    for (int row = 0; row < 2; ++row) {
        put(23, row, punch(rows[row], false));
        put(24, row, punch(rows[row], true));
        for (int i = 0; i < 5; ++i) put(26 + i, row, tough(walk[i], rows[row]));
        put(31, row, tough({0, 0, 0, false}, rows[row]));
    }
    return s;
}

// ---- the rock --------------------------------------------------------------

Canvas rock() {
    Canvas c(32, 32);
    Rng r(0x70c4);
    // A squat boulder: a lumpy ellipse lit from the top left.
    for (int y = 6; y < 32; ++y)
        for (int x = 1; x < 31; ++x) {
            float dx = (x + 0.5f - 16.0f) / 14.5f, dy = (y + 0.5f - 20.0f) / 11.0f;
            float lump = 0.08f * std::sin(x * 0.9f) + 0.06f * std::cos(y * 1.3f + x * 0.4f);
            float d = dx * dx + dy * dy;
            if (d > 1.0f + lump || y > 30) continue;
            float light = 0.78f - dx * 0.3f - dy * 0.55f - d * 0.25f + (r.uniform() - 0.5f) * 0.12f;
            c.set(x, y, ramp(pal::stone, light, x, y));
        }
    // Cracks and facets.
    c.line(9, 12, 13, 18, pal::stone[0]);
    c.line(13, 18, 12, 23, pal::stone[0]);
    c.line(20, 10, 22, 16, pal::stone[1]);
    c.line(22, 16, 26, 19, pal::stone[0]);
    c.line(10, 12, 14, 18, pal::stone[3]);
    // Moss on top and a few fallen leaves.
    for (int k = 0; k < 26; ++k) {
        int x = r.range(8, 22), y = r.range(8, 12);
        if (c.get(x, y).a) c.set(x, y, pal::foliage[r.range(2, 4)]);
    }
    c.set(6, 27, pal::leaves[1]);
    c.set(7, 27, pal::leaves[2]);
    c.set(24, 28, pal::leaves[0]);
    c.set(25, 28, pal::leaves[1]);
    c.hline(3, 28, 31, pal::stone[0]);
    c.outline(pal::ink);
    return c;
}

// ---- park trees ------------------------------------------------------------

Canvas tree(bool maple) {
    Canvas c(64, 64);
    Rng r(maple ? 0x3a1 : 0x3a2);
    // Trunk and roots.
    const Color bark0 = maple ? rgb(58, 38, 32) : rgb(120, 116, 110);
    const Color bark1 = maple ? rgb(86, 58, 44) : rgb(200, 196, 186);
    const Color bark2 = maple ? rgb(112, 78, 56) : rgb(236, 232, 222);
    for (int y = 34; y < 61; ++y) {
        int half = y > 56 ? 4 + (y - 56) : 3;
        for (int x = 32 - half; x <= 31 + half; ++x) {
            Color col = x < 31 ? bark0 : x < 33 ? bark1 : bark2;
            if (!maple && (y * 3 + x) % 7 == 0) col = rgb(40, 36, 34);
            c.set(x, y, col);
        }
    }
    c.line(31, 40, 24, 30, bark0);
    c.line(33, 42, 41, 31, bark1);
    // Crown: clusters of leaves, lit from the top left.
    const std::vector<Color> crown = maple
        ? std::vector<Color>{rgb(90, 24, 20), rgb(150, 40, 26), rgb(204, 74, 32), rgb(236, 122, 44), rgb(252, 176, 70)}
        : std::vector<Color>{rgb(96, 70, 18), rgb(160, 118, 24), rgb(214, 168, 40), rgb(240, 208, 76),
                             rgb(252, 238, 140)};
    struct Blob { float x, y, r; };
    std::vector<Blob> blobs = maple
        ? std::vector<Blob>{{32, 22, 17}, {18, 28, 10}, {46, 28, 10}, {24, 13, 10}, {40, 12, 10}, {32, 34, 10}}
        : std::vector<Blob>{{32, 20, 14}, {21, 28, 10}, {43, 27, 10}, {32, 8, 9}, {28, 33, 8}, {38, 33, 8}};
    for (const Blob &b : blobs)
        for (int y = (int)(b.y - b.r) - 1; y <= (int)(b.y + b.r) + 1; ++y)
            for (int x = (int)(b.x - b.r) - 1; x <= (int)(b.x + b.r) + 1; ++x) {
                float dx = (x + 0.5f - b.x) / b.r, dy = (y + 0.5f - b.y) / b.r;
                float d = dx * dx + dy * dy;
                float edge = 1.0f + 0.18f * std::sin(std::atan2(dy, dx) * 7.0f + b.x);
                if (d > edge) continue;
                float light = 0.72f - dx * 0.25f - dy * 0.4f - d * 0.3f + (r.uniform() - 0.5f) * 0.25f;
                // Lower part of the whole crown sits in shade.
                light -= std::max(0.0f, (y - 26) / 30.0f);
                c.set(x, y, ramp(crown, light, x, y));
            }
    // Leaf sparkle and the leaves fallen round the trunk.
    for (int k = 0; k < 40; ++k) {
        int x = r.range(12, 52), y = r.range(2, 40);
        if (c.get(x, y).a && !art::same(c.get(x, y), bark0)) c.set(x, y, crown[r.range(3, 4)]);
    }
    for (int k = 0; k < 14; ++k) {
        int x = r.range(14, 50), y = r.range(56, 62);
        if (c.get(x, y).a < 255) c.set(x, y, crown[r.range(1, 3)]);
    }
    Canvas o(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (c.get(x, y).a == 255) o.set(x, y, c.get(x, y));
    o.outline(pal::ink);
    // The soft shadow on the grass goes under the outlined tree.
    Canvas shade(64, 64);
    shade.ellipse(32.0f, 60.0f, 18.0f, 3.5f, rgb(10, 14, 10, 90));
    shade.blit(o, 0, 0);
    return shade;
}

}  // namespace

bool make_sprites(const std::string &assets) {
    bool ok = save(sheet16(), assets + "/gfx/tex_16x.png");
    Canvas s32(32 * 4, 32);
    s32.blit(rock(), 32, 0);
    ok &= save(s32, assets + "/gfx/tex_32x.png");
    Canvas s64(64 * 4, 64);
    s64.blit(tree(true), 64, 0);
    s64.blit(tree(false), 128, 0);
    ok &= save(s64, assets + "/gfx/tex_64x.png");
    return ok;
}

}  // namespace gen
