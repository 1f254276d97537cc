// The two stage maps, one pixel per block. The layouts are written out below
// as text so they can be read and edited by eye; the game's own road
// classifier checks them before they are written, so a layout that would put
// a crossing, a door or the patch gate on the wrong piece of road never
// leaves the tool.
#include <cstdio>
#include <vector>

#include "gen.h"
#include "world/grid.h"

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

Canvas map_picture(const std::vector<std::string> &rows) {
    Canvas c((int)rows[0].size(), (int)rows.size());
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.set(x, y, code_colour(rows[y][x]));
    return c;
}

// A layout beside its map picture: road pieces are read by the game's own
// decoder, which bounds its look-ups by the map size in the game record.
struct Layout {
    const std::vector<std::string> &rows;
    Image picture;
    int w() const { return (int)rows[0].size(); }
    int h() const { return (int)rows.size(); }
    bool road(int x, int y) const { return x >= 0 && y >= 0 && x < w() && y < h() && rows[y][x] == '#'; }
    int piece(int x, int y) const { return classify_road(x, y, picture); }
};

struct CrossingNeed {
    int x, y;
    std::vector<int> codes;   // acceptable road pieces for the block
};

bool check(const char *name, const std::vector<std::string> &rows, const Canvas &picture,
           const std::vector<CrossingNeed> &needs) {
    const Layout m{rows, picture.image()};
    grid.map_w = m.w();
    grid.map_h = m.h();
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
            int code = m.piece(x, y + 2);
            if (code != TILE_CROSS && code != TILE_ROAD_H && code != TILE_T_NO_N && code != TILE_T_NO_S) {
                std::printf("asset_gen: %s building at (%d, %d) has no west-east road at its door\n", name, x, y);
                ok = false;
            }
        }
    // Every white pixel is a real piece of road (no dead ends or squares).
    for (int y = 0; y < m.h(); ++y)
        for (int x = 0; x < m.w(); ++x)
            if (m.road(x, y) && m.piece(x, y) == TILE_NONE) {
                std::printf("asset_gen: %s road pixel (%d, %d) decodes to nothing\n", name, x, y);
                ok = false;
            }
    UnloadImage(m.picture);
    return ok;
}

}  // namespace

bool make_maps(const std::string &assets) {
    // The tutorial's crossings and the rock and gate beside them.
    std::vector<CrossingNeed> t_needs = {{0, 3, {TILE_T_NO_W}},
                                         {3, 6, {TILE_CROSS, TILE_T_NO_S}},
                                         {3, 0, {TILE_T_NO_N}},
                                         {5, 6, {TILE_ROAD_H}},
                                         {6, 6, {TILE_ROAD_H}}};
    // The main stage.
    std::vector<CrossingNeed> m_needs = {
        {0, 3, {TILE_T_NO_W}},
        {0, 6, {TILE_T_NO_W}},
        {0, 9, {TILE_T_NO_W}},
        {12, 6, {TILE_T_NO_W}},
        {0, 12, {TILE_T_NO_W}},
        {3, 3, {TILE_CROSS, TILE_T_NO_S}},
        {5, 6, {TILE_CROSS, TILE_T_NO_S}},
        {7, 6, {TILE_CROSS, TILE_T_NO_S}},
        {7, 12, {TILE_CROSS, TILE_T_NO_S}},
        {4, 15, {TILE_CROSS, TILE_T_NO_S}},
        {7, 15, {TILE_CROSS, TILE_T_NO_S}},
        {10, 15, {TILE_CROSS, TILE_T_NO_S}},
        {15, 3, {TILE_CROSS, TILE_T_NO_E}},
        {8, 0, {TILE_T_NO_N}},
        {11, 0, {TILE_T_NO_N}},
        {12, 15, {TILE_ROAD_H}},
        {13, 15, {TILE_ROAD_H}},
    };
    const Canvas tutorial = map_picture(tutorial_map), town = map_picture(main_map);
    bool ok = check("map_0", tutorial_map, tutorial, t_needs);
    ok &= check("map_1", main_map, town, m_needs);
    if (!ok) return false;
    ok &= save(tutorial, assets + "/gfx/map_0.png");
    ok &= save(town, assets + "/gfx/map_1.png");
    return ok;
}

}  // namespace gen
