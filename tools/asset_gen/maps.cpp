// The two stage maps, one pixel per block. The layouts are written out below
// as text so they can be read and edited by eye; a small road classifier
// checks them before they are written, so a layout that would put a crossing,
// a door or the patch gate on the wrong piece of road never leaves the tool.
#include <cstdio>
#include <vector>

#include "gen.h"

namespace gen {
namespace {

using art::Canvas;
using art::rgb;

// '#' road, 'H' house, 'K' crack shack, 'P' top-left of the pumpkin patch,
// 'p' the rest of the patch, 'g' park, '.' open ground.
const std::vector<std::string> tutorial_map = {
    "#############",
    "#HH#ggggg#HH#",
    "#HH#Ppppg#HH#",
    "####ppppg####",
    "#KK#ppppg#HH#",
    "#KK#ppppg#HH#",
    "#############",
};

const std::vector<std::string> main_map = {
    "################",
    "#HH#HHgg#HH#HHg#",
    "#HH#HHgg#HH#HHg#",
    "################",
    "#HHgg#g#HHgg#HH#",
    "#HHgg#g#HHgg#HH#",
    "###########g####",
    "#ggHHHHggg#g#KK#",
    "#ggHHHHggg#g#KK#",
    "################",
    "#ggggHH#HH#gggg#",
    "#ggggHH#HH#Pppp#",
    "###########pppp#",
    "#HHg#gg#HH#pppp#",
    "#HHg#gg#HH#pppp#",
    "################",
};

Color code_colour(char c) {
    switch (c) {
    case '#': return rgb(255, 255, 255);
    case 'H': return rgb(0, 0, 255);
    case 'K': return rgb(0, 0, 0);
    case 'P': return rgb(255, 0, 0);
    case 'p': return rgb(128, 72, 40);
    case 'g': return rgb(0, 255, 0);
    default: return rgb(96, 96, 96);
    }
}

// Road pieces as the game's decoder reads them: 3 x 3 neighbourhoods, 1 road,
// 0 not road, 2 ignored; the first match wins.
struct Piece {
    int code;
    const char *cells;   // nine cells, rows north to south
};
const Piece pieces[] = {
    {1, "212111212"}, {10, "010011000"}, {11, "010110000"}, {12, "000011010"},
    {13, "000110010"}, {14, "012110012"}, {15, "210011210"}, {8, "202111010"},
    {9, "010111202"}, {3, "212212212"}, {2, "222111222"},
};

struct Layout {
    const std::vector<std::string> &rows;
    int w() const { return (int)rows[0].size(); }
    int h() const { return (int)rows.size(); }
    bool road(int x, int y) const { return x >= 0 && y >= 0 && x < w() && y < h() && rows[y][x] == '#'; }
    int piece(int x, int y) const {
        for (const Piece &p : pieces) {
            bool ok = true;
            for (int i = 0; i < 9 && ok; ++i) {
                char want = p.cells[i];
                if (want == '2') continue;
                ok = road(x + i % 3 - 1, y + i / 3 - 1) == (want == '1');
            }
            if (ok) return p.code;
        }
        return 0;
    }
};

struct CrossingNeed {
    int x, y;
    std::vector<int> codes;   // acceptable road pieces for the block
};

bool check(const char *name, const Layout &m, const std::vector<CrossingNeed> &needs) {
    bool ok = true;
    for (const CrossingNeed &n : needs) {
        int code = m.piece(n.x, n.y);
        bool fits = false;
        for (int c : n.codes) fits |= (c == code);
        if (!fits) {
            std::printf("asset_gen: %s block (%d, %d) decodes to %d\n", name, n.x, n.y, code);
            ok = false;
        }
    }
    // Every building's door leads onto a road running west-east.
    for (int y = 0; y < m.h(); ++y)
        for (int x = 0; x < m.w(); ++x) {
            char c = m.rows[y][x];
            if ((c != 'H' && c != 'K') || (x > 0 && m.rows[y][x - 1] == c) || (y > 0 && m.rows[y - 1][x] == c))
                continue;
            int code = m.road(x, y + 2) ? m.piece(x, y + 2) : 0;
            if (code != 1 && code != 2 && code != 8 && code != 9) {
                std::printf("asset_gen: %s building at (%d, %d) has no west-east road at its door\n", name, x, y);
                ok = false;
            }
        }
    // Every white pixel is a real piece of road (no dead ends or squares).
    for (int y = 0; y < m.h(); ++y)
        for (int x = 0; x < m.w(); ++x)
            if (m.road(x, y) && m.piece(x, y) == 0) {
                std::printf("asset_gen: %s road pixel (%d, %d) decodes to nothing\n", name, x, y);
                ok = false;
            }
    return ok;
}

bool write_map(const std::vector<std::string> &rows, const std::string &path) {
    Canvas c((int)rows[0].size(), (int)rows.size());
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.set(x, y, code_colour(rows[y][x]));
    return save(c, path);
}

}  // namespace

bool make_maps(const std::string &assets) {
    // The tutorial's crossings and the rock and gate beside them.
    std::vector<CrossingNeed> t_needs = {{0, 3, {15}}, {3, 6, {1, 9}}, {3, 0, {8}}, {5, 6, {2}}, {6, 6, {2}}};
    // The main stage. (9, 6) only carries a painted crossing over a straight
    // road: its neighbours (8, 6) and (12, 6) leave no T-junction possible there.
    std::vector<CrossingNeed> m_needs = {
        {0, 3, {15}}, {0, 6, {15}}, {9, 6, {2}}, {12, 6, {15}}, {0, 12, {15}}, {3, 3, {1, 9}},
        {5, 6, {1, 9}}, {7, 6, {1, 9}}, {7, 12, {1, 9}}, {4, 15, {1, 9}}, {7, 15, {1, 9}},
        {10, 15, {1, 9}}, {15, 3, {1, 14}}, {8, 0, {8}}, {11, 0, {8}}, {12, 15, {2}}, {13, 15, {2}}};
    bool ok = check("map_0", Layout{tutorial_map}, t_needs);
    ok &= check("map_1", Layout{main_map}, m_needs);
    if (!ok) return false;
    ok &= write_map(tutorial_map, assets + "/gfx/map_0.png");
    ok &= write_map(main_map, assets + "/gfx/map_1.png");
    return ok;
}

}  // namespace gen
