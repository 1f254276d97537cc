// The tile sheet: one row of 64 x 64 block pictures, column n for tile code n
// (roads, building lots, park) with the 256 x 256 pumpkin patch cut into
// its 16 quarters at columns 20..35; and the two zebra crossing overlays.
#include <cmath>
#include <cstdio>

#include "gen.h"
#include "palette.h"
#include "patch_layout.h"
#include "world/grid.h"

namespace gen {
namespace {

using art::Canvas;
using art::ramp;
using art::rgb;
using art::Rng;

constexpr int T = 64;          // tile picture size
constexpr int SIDE = 16;       // sidewalk band width
constexpr int COLUMNS = TILE_HOUSE + 5;   // through the last of the five house lots

constexpr int N = ROAD_NORTH, S = ROAD_SOUTH, W = ROAD_WEST, E = ROAD_EAST;

// True where the road surface is asphalt rather than pavement.
bool asphalt_at(int arms, int x, int y) {
    bool mid_x = x >= SIDE && x < T - SIDE, mid_y = y >= SIDE && y < T - SIDE;
    if (mid_x && mid_y) {
        // Bends get a rounded outer corner where neither neighbouring arm runs.
        const float R = 11.0f;
        auto cut = [&](bool no_a, bool no_b, float cx, float cy, bool left, bool top) {
            if (!no_a || !no_b) return false;
            bool in_corner = (left ? x < cx : x >= cx) && (top ? y < cy : y >= cy);
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            return in_corner && dx * dx + dy * dy > R * R;
        };
        if (cut(!(arms & N), !(arms & W), SIDE + R, SIDE + R, true, true)) return false;
        if (cut(!(arms & N), !(arms & E), T - SIDE - R, SIDE + R, false, true)) return false;
        if (cut(!(arms & S), !(arms & W), SIDE + R, T - SIDE - R, true, false)) return false;
        if (cut(!(arms & S), !(arms & E), T - SIDE - R, T - SIDE - R, false, false)) return false;
        return true;
    }
    if ((arms & N) && mid_x && y < SIDE) return true;
    if ((arms & S) && mid_x && y >= T - SIDE) return true;
    if ((arms & W) && mid_y && x < SIDE) return true;
    if ((arms & E) && mid_y && x >= T - SIDE) return true;
    return false;
}

void leaf(Canvas &c, Rng &r, int x, int y) {
    Color a = pal::leaves[r.below(4)];
    c.set(x, y, a);
    if (r.chance(0.6f)) c.set(x + 1, y, art::scale_rgb(a, 0.8f));
    if (r.chance(0.3f)) c.set(x, y + 1, art::scale_rgb(a, 0.7f));
}

void pavement(Canvas &c, Rng &r, int x, int y, int gx, int gy) {
    // 8 x 8 slabs, each a touch lighter or darker, joints between them.
    int sx = gx >> 3, sy = gy >> 3;
    uint32_t h = (uint32_t)(sx * 73856093) ^ (uint32_t)(sy * 19349663) ^ 0x5bd1e995u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    float t = 0.55f + ((h & 255) / 255.0f - 0.5f) * 0.35f;
    if ((gx & 7) == 0 || (gy & 7) == 0) t -= 0.32f;
    if ((gx & 7) == 1 && (gy & 7) != 0) t += 0.12f;
    t += (r.uniform() - 0.5f) * 0.12f;
    c.set(x, y, ramp(pal::pavement, t, gx, gy));
}

Canvas road_tile(int code, uint64_t seed) {
    int arms = road_arms(code);
    Rng r(seed);
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (asphalt_at(arms, x, y)) {
                float t = 0.45f + (r.uniform() - 0.5f) * 0.55f;
                if (r.chance(0.03f)) t = 0.95f;
                c.set(x, y, ramp(pal::asphalt, t, x, y));
            } else {
                pavement(c, r, x, y, x, y);
            }
        }
    // Kerb stones along every pavement edge, a dark gutter on the road side.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            bool a = asphalt_at(arms, x, y);
            bool na = false, np = false;
            for (int k = 0; k < 4; ++k) {
                int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                if (nx < 0 || ny < 0 || nx >= T || ny >= T) continue;
                bool b = asphalt_at(arms, nx, ny);
                na |= b;
                np |= !b;
            }
            if (!a && na) c.set(x, y, (x + y) % 5 == 0 ? art::scale_rgb(pal::kerb_light, 0.9f) : pal::kerb_light);
            if (a && np) c.set(x, y, pal::gutter);
        }
    // Dashed centre lines on every arm; a straight road carries them through.
    auto dash = [&](int x, int y) {
        if (asphalt_at(arms, x, y)) c.set(x, y, art::mix(pal::lane, c.get(x, y), r.chance(0.15f) ? 0.6f : 0.08f));
    };
    bool straight = arms == (N | S) || arms == (W | E);
    for (int i = 0; i < T; ++i) {
        if ((i & 7) >= 4) continue;
        bool in_mid = i >= SIDE && i < T - SIDE;
        if ((arms & (N | S)) && (straight || !in_mid)) {
            if ((i < SIDE && (arms & N)) || (i >= T - SIDE && (arms & S)) || (straight && in_mid)) {
                dash(31, i);
                dash(32, i);
            }
        }
        if ((arms & (W | E)) && (straight || !in_mid)) {
            if ((i < SIDE && (arms & W)) || (i >= T - SIDE && (arms & E)) || (straight && in_mid)) {
                dash(i, 31);
                dash(i, 32);
            }
        }
    }
    // A manhole on some straight stretches.
    if (straight && r.chance(0.35f)) {
        int mx = arms == (W | E) ? r.range(20, 40) : r.range(22, 26);
        int my = arms == (W | E) ? r.range(22, 26) : r.range(20, 40);
        if (arms == (W | E)) my = 19 + r.below(2) * 20;
        else mx = 19 + r.below(2) * 20;
        c.disc(mx + 0.5f, my + 0.5f, 3.2f, pal::asphalt[0]);
        c.ring(mx + 0.5f, my + 0.5f, 2.2f, 3.2f, rgb(70, 68, 80));
        c.set(mx, my, rgb(60, 58, 70));
    }
    // Oil stains and cracks on the asphalt, fallen leaves everywhere.
    for (int k = 0; k < 3; ++k) {
        int x = r.range(18, 45), y = r.range(18, 45);
        if (r.chance(0.5f) && asphalt_at(arms, x, y)) {
            for (int s = 0; s < 6; ++s) {
                int nx = x + r.range(-1, 1), ny = y + r.range(-1, 1);
                if (asphalt_at(arms, nx, ny)) c.set(nx, ny, pal::asphalt[0]);
                x = nx;
                y = ny;
            }
        }
    }
    int nleaves = r.range(5, 10);
    for (int k = 0; k < nleaves; ++k) {
        int x = r.below(T - 1), y = r.below(T - 1);
        if (!asphalt_at(arms, x, y) || r.chance(0.25f)) leaf(c, r, x, y);
    }
    return c;
}

Canvas lawn(uint64_t seed, bool shabby) {
    Rng r(seed);
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            float t = 0.5f + (r.uniform() - 0.5f) * 0.6f;
            // Blades: darker pixels below lighter ones give the grass a grain.
            if ((x * 7 + y * 3) % 11 == 0) t += 0.25f;
            if ((x * 5 + y * 9) % 13 == 0) t -= 0.3f;
            Color g = ramp(pal::grass, t, x, y);
            if (shabby) g = art::mix(g, ramp(pal::path, t, x, y), 0.45f + 0.3f * std::sin(x * 0.21f + y * 0.13f));
            c.set(x, y, g);
        }
    int n = shabby ? 8 : 22;
    for (int k = 0; k < n; ++k) leaf(c, r, r.below(T - 1), r.below(T - 1));
    if (shabby) {
        // Litter: a flattened can and some paper.
        for (int k = 0; k < 4; ++k) {
            int x = r.range(4, 58), y = r.range(4, 58);
            c.rect(x, y, 2, 1, k & 1 ? rgb(170, 170, 176) : rgb(200, 190, 160));
        }
        for (int k = 0; k < 10; ++k) {
            int x = r.range(2, 60), y = r.range(2, 60);
            c.set(x, y, pal::foliage[3]);
            c.set(x, y - 1, pal::foliage[2]);
        }
    }
    return c;
}

Canvas park(uint64_t seed) {
    Canvas c = lawn(seed, false);
    Rng r(seed ^ 0xa5a5);
    // Leaf piles and a few flowers.
    for (int k = 0; k < 3; ++k) {
        float cx = r.range(10, 54), cy = r.range(10, 54);
        for (int i = 0; i < 26; ++i) {
            float a = r.uniform() * 6.283f, d = std::sqrt(r.uniform()) * 5.0f;
            leaf(c, r, (int)(cx + std::cos(a) * d * 1.4f), (int)(cy + std::sin(a) * d));
        }
    }
    for (int k = 0; k < 6; ++k) {
        int x = r.range(3, 60), y = r.range(3, 60);
        c.set(x, y, k & 1 ? rgb(236, 220, 120) : rgb(200, 120, 170));
        c.set(x, y + 1, pal::foliage[1]);
    }
    // Mushrooms.
    for (int k = 0; k < 2; ++k) {
        int x = r.range(6, 56), y = r.range(6, 56);
        c.set(x, y, rgb(180, 60, 40));
        c.set(x + 1, y, rgb(210, 90, 60));
        c.set(x, y + 1, rgb(220, 210, 190));
    }
    return c;
}

// ---- the pumpkin patch ---------------------------------------------------

void fence_front(Canvas &c, Rng &r, int x0, int x1, int y0, int y1) {
    // A low picket fence seen from the front on a fieldstone footing.
    int foot = y1 - 6;
    for (int y = foot; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int row = (y - foot) / 3, off = row & 1 ? 3 : 0;
            bool joint = ((x - x0 + off) % 6 == 0) || (y - foot) % 3 == 0;
            float t = 0.55f + (r.uniform() - 0.5f) * 0.3f - (joint ? 0.35f : 0.0f) - (y == y1 ? 0.2f : 0.0f);
            c.set(x, y, ramp(pal::stone, t, x, y));
        }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y < foot; ++y) c.set(x, y, pal::wood[0]);
    for (int x = x0 + 1; x <= x1 - 2; x += 4) {
        int top = y0 + 1 + ((x / 4) % 3 == 0 ? 0 : 1);
        for (int y = top; y < foot; ++y)
            for (int i = 0; i < 3; ++i) {
                float t = (i == 0 ? 0.85f : i == 1 ? 0.62f : 0.42f) + (r.uniform() - 0.5f) * 0.12f;
                if (y == top) t = 0.9f;
                c.set(x + i, y, ramp(pal::wood, t, x + i, y));
            }
        c.set(x, top, pal::wood[1]);
        c.set(x + 2, top, pal::wood[1]);
    }
    // Two rails across the pickets.
    for (int ry : {y0 + 4, foot - 4})
        for (int x = x0; x <= x1; ++x) {
            c.set(x, ry, ramp(pal::wood, 0.75f, x, ry));
            c.set(x, ry + 1, pal::wood[1]);
        }
}

void fence_side(Canvas &c, Rng &r, int x0, int x1, int y0, int y1) {
    // A low fieldstone wall seen from above with a wooden rail on posts.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int row = (y - y0) / 5, off = (row * 3) % 7;
            bool joint = ((x - x0 + off) % 7 == 0) || (y - y0) % 5 == 0;
            float t = 0.5f + (r.uniform() - 0.5f) * 0.35f - (joint ? 0.3f : 0.0f);
            if (x == x0 || x == x1) t -= 0.25f;
            Color s = ramp(pal::stone, t, x, y);
            if (r.chance(0.06f)) s = pal::foliage[2];   // moss
            c.set(x, y, s);
        }
    int mid = (x0 + x1) / 2;
    for (int y = y0; y <= y1; ++y) {
        c.set(mid - 1, y, pal::wood[1]);
        c.set(mid, y, ramp(pal::wood, 0.8f, mid, y));
        c.set(mid + 1, y, pal::wood[1]);
    }
    for (int y = y0 + 4; y <= y1 - 2; y += 12) {
        c.rect(mid - 2, y, 5, 4, pal::wood[1]);
        c.rect(mid - 1, y, 3, 3, pal::wood[3]);
        c.set(mid - 1, y, pal::wood[4]);
    }
}

void leafy(Canvas &c, Rng &r, int x0, int y0, int x1, int y1, int pumpkins) {
    // A tangle of pumpkin vines: big leaves in several greens, a few small
    // pumpkins among them.
    // The bed itself has rounded corners; leaves spill a pixel or two over
    // its edge so it reads as a tangle rather than a box.
    auto in_bed = [&](int x, int y, int grow) {
        if (x < x0 - grow || x > x1 + grow || y < y0 - grow || y > y1 + grow) return false;
        const int R = 3 + grow;
        int cx = std::clamp(x, x0 - grow + R, x1 + grow - R), cy = std::clamp(y, y0 - grow + R, y1 + grow - R);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= R * R;
    };
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (in_bed(x, y, 0)) c.set(x, y, pal::foliage[0]);
    int n = (x1 - x0 + 1) * (y1 - y0 + 1) / 18 + 4;
    for (int k = 0; k < n; ++k) {
        float cx = r.range(x0, x1), cy = r.range(y0, y1), rad = 2.0f + r.uniform() * 3.5f;
        for (int y = (int)(cy - rad); y <= (int)(cy + rad); ++y)
            for (int x = (int)(cx - rad); x <= (int)(cx + rad); ++x) {
                if (!in_bed(x, y, 2)) continue;
                float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                float d = std::sqrt(dx * dx + dy * dy) / rad;
                if (d > 1) continue;
                float t = 0.35f + (1 - d) * 0.45f - dy / rad * 0.2f;
                if (std::fabs(dx) < 0.6f) t -= 0.2f;   // leaf vein
                c.set(x, y, ramp(pal::foliage, t, x, y));
            }
        if (in_bed((int)cx, (int)(cy - rad), 2)) c.set((int)cx, (int)(cy - rad), pal::foliage[0]);
    }
    // Curling tendrils over the edge.
    for (int k = 0; k < (x1 - x0) / 10; ++k) {
        int x = r.range(x0 + 2, x1 - 2), y = r.chance(0.5f) ? y0 - 1 : y1 + 1;
        c.set(x, y, pal::foliage[2]);
        c.set(x + 1, y + (y < y0 ? -1 : 1), pal::foliage[3]);
    }
    for (int k = 0; k < pumpkins; ++k) {
        float cx = r.range(x0 + 4, x1 - 4), cy = r.range(y0 + 3, y1 - 3), rad = 2.5f + r.uniform() * 1.5f;
        for (int y = (int)(cy - rad) - 1; y <= (int)(cy + rad) + 1; ++y)
            for (int x = (int)(cx - rad * 1.3f) - 1; x <= (int)(cx + rad * 1.3f) + 1; ++x) {
                float dx = (x + 0.5f - cx) / (rad * 1.3f), dy = (y + 0.5f - cy) / rad;
                float d = dx * dx + dy * dy;
                if (d > 1) continue;
                float t = 0.75f - dy * 0.3f - dx * 0.15f - d * 0.25f;
                if (std::fabs(dx) > 0.3f && std::fabs(dx) < 0.45f) t -= 0.25f;
                c.set(x, y, ramp(pal::pumpkin, t, x, y));
            }
        c.set((int)cx, (int)(cy - rad) - 1, pal::foliage[1]);
    }
}

Canvas patch_picture() {
    Rng r(0x9a7c4);
    Canvas c(256, 256);
    // Grass all round, earth inside the fence.
    Canvas g = lawn(0x51, false);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) c.set(x, y, g.get(x & 63, y & 63));
    for (int y = 8; y < 252; ++y)
        for (int x = 4; x < 252; ++x) {
            // Furrows: every 8 rows a darker trench and a lighter ridge.
            int f = y % 8;
            float t = 0.5f + (r.uniform() - 0.5f) * 0.5f;
            if (f == 0 || f == 1) t -= 0.35f;
            if (f == 3) t += 0.3f;
            c.set(x, y, ramp(pal::soil, t, x, y));
        }
    for (int k = 0; k < 140; ++k) {   // pebbles in the earth
        int x = r.range(26, 228), y = r.range(34, 228);
        c.set(x, y, pal::path[3]);
        c.set(x, y + 1, pal::soil[0]);
    }
    // The trodden path from the gate up to the pumpkin.
    for (int y = 176; y < 256; ++y)
        for (int x = 100; x < 156; ++x) {
            float edge = std::min(x - 100, 155 - x) / 6.0f;
            float wob = std::sin(y * 0.35f) * 1.5f;
            if (x < 104 + wob || x > 151 + wob) continue;
            float t = 0.45f + (r.uniform() - 0.5f) * 0.45f + std::min(edge, 1.0f) * 0.1f;
            c.set(x, y, ramp(pal::path, t, x, y));
        }
    for (int k = 0; k < 9; ++k) {   // flat stepping stones in the path (earth-coloured)
        int x = 112 + (k % 2) * 14 + r.range(-2, 2), y = 236 - k * 7;
        c.ellipse(x + 4.0f, y + 2.0f, 4.0f, 2.2f, pal::path[3]);
        c.hline(x + 1, x + 6, y + 4, pal::path[0]);
    }
    // Fence (walls 1, 3, 4, 5, 6), the crates in the corner (2) and the vine
    // beds round the pumpkin (7..10).
    const auto W = patch_walls_picture();
    fence_front(c, r, W[0].x0, W[0].x1, W[0].y0, W[0].y1);
    fence_side(c, r, W[2].x0, W[2].x1, W[2].y0 - 17, W[2].y1);
    fence_side(c, r, W[4].x0, W[4].x1, W[4].y0 - 1, W[4].y1 + 1);
    fence_front(c, r, W[3].x0, W[3].x1, W[3].y0, W[3].y1);
    fence_front(c, r, W[5].x0, W[5].x1, W[5].y0, W[5].y1);
    // Gate posts either side of the opening.
    for (int gx : {W[3].x1 - 3, W[5].x0}) {
        c.rect(gx, W[3].y0 - 1, 4, W[3].y1 - W[3].y0 + 2, pal::wood[1]);
        c.rect(gx + 1, W[3].y0, 2, W[3].y1 - W[3].y0, pal::wood[3]);
        c.rect(gx, W[3].y0 - 2, 4, 2, pal::wood[4]);
    }
    // Hay bales stacked in the top-left corner.
    {
        const PatchRect &h = W[1];
        for (int y = h.y0; y <= h.y1; ++y)
            for (int x = h.x0; x <= h.x1; ++x) {
                int bale = (x - h.x0) / 12;
                int bx = x - h.x0 - bale * 12;
                float t = 0.6f + (r.uniform() - 0.5f) * 0.4f - (bx == 0 || bx == 11 ? 0.45f : 0.0f) -
                          (y == h.y1 ? 0.3f : 0.0f) + (y == h.y0 ? 0.2f : 0.0f);
                if ((y - h.y0) % 5 == 2) t -= 0.15f;
                static const std::vector<Color> hay = {rgb(110, 82, 40), rgb(164, 126, 56), rgb(204, 166, 80),
                                                       rgb(232, 204, 120)};
                c.set(x, y, ramp(hay, t, x, y));
            }
        for (int x = h.x0; x <= h.x1; ++x) c.set(x, h.y0 + 7, rgb(120, 60, 40));   // twine
    }
    leafy(c, r, W[6].x0, W[6].y0, W[6].x1, W[6].y1, 6);
    leafy(c, r, W[7].x0, W[7].y0, W[7].x1, W[7].y1, 5);
    leafy(c, r, W[8].x0, W[8].y0, W[8].x1, W[8].y1, 2);
    leafy(c, r, W[9].x0, W[9].y0, W[9].x1, W[9].y1, 2);
    return c;
}

// ---- zebra crossings -----------------------------------------------------

Canvas crossing(bool walked_left_right) {
    // Bars lie along the traffic; pedestrians step across them. A crossing
    // walked left-right spans a road running up-down, so its bars stand
    // upright, and the other way round.
    Rng r(walked_left_right ? 0xc1 : 0xc2);
    Canvas bars(32, 13);
    for (int y = 1; y < 12; ++y)
        for (int x = 0; x < 32; ++x) {
            if ((x + 1) % 5 >= 3 || x < 1 || x > 30) continue;
            Color w = r.chance(0.12f) ? rgb(178, 176, 170, 200) : rgb(232, 230, 220);
            if (r.chance(0.05f)) continue;   // worn paint
            bars.set(x, y, w);
        }
    if (walked_left_right) return bars;
    Canvas v(13, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 13; ++x) v.set(x, y, bars.get(y, x));
    return v;
}

}  // namespace

bool make_tiles(const std::string &assets) {
    Canvas sheet(T * COLUMNS, T);
    Canvas patch = patch_picture();
    for (int code = 0; code < COLUMNS; ++code) {
        Canvas tile;
        if (code == TILE_NONE) {
            tile = Canvas(T, T);   // empty ground is never drawn
        } else if (road_arms(code)) {
            tile = road_tile(code, 0x7100 + (uint64_t)code);
        } else if (code >= TILE_PATCH && code < TILE_PATCH + 16) {
            int q = code - TILE_PATCH;
            tile = patch.sub((q % 4) * T, (q / 4) * T, T, T);
        } else if (code == TILE_PARK) {
            tile = park(0x4200);
        } else if (code == TILE_SHACK) {
            tile = lawn(0x4400, true);
        } else {
            tile = lawn(0x6000 + (uint64_t)code, false);
        }
        sheet.blit(tile, code * T, 0);
    }
    bool ok = save(sheet, assets + "/gfx/tex_tiles.png");
    ok &= save(crossing(true), assets + "/gfx/tex_cross_h.png");
    ok &= save(crossing(false), assets + "/gfx/tex_cross_v.png");
    return ok;
}

}  // namespace gen
