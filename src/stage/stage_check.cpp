/*
 * Judges a custom stage in two phases. The raw picture is scanned first for size, colours and
 * markers; then a cleaned copy is installed and loaded as the game would load it, and the
 * remaining passes read the result from the shared grid, tile tables and entity pool. Each pass
 * appends its findings to one list, so the order of the calls is the order of the report. The
 * passes after loading mean nothing until the stage has been loaded, and the same holds for the
 * crossing test that other code can call. Findings are plain records, turned into text by a
 * separate formatter.
 */
#include "stage/stage_check.h"

#include <cstdio>
#include <utility>

#include "shell/assets.h"
#include "sim/entity.h"
#include "sim/navigation.h"
#include "stage/stage_loading.h"
#include "world/custom_stage.h"
#include "world/grid.h"
#include "world/stage_table.h"

namespace {

// A new map colour must be added here as well, or the scan reports its pixels as off the palette.
const Color palette[] = {MAP_RED, MAP_BLUE, MAP_BLACK, MAP_GREEN, MAP_WHITE, MAP_GROUND};

bool in_palette(Color c) {
    for (const Color &p : palette) {
        if (color_match(c, p)) return true;
    }
    return false;
}

std::string block_text(int32_t column, int32_t row) {
    return "(" + std::to_string(column) + ", " + std::to_string(row) + ")";
}

using Problems = std::vector<StageProblem>;

// Leaving out line gives 0, which marks the problem as coming from the picture; a column and row
// of -1 stand for the map as a whole. The warning flag keeps its default of false, so a caller
// that wants a warning sets it afterwards.
void add(Problems &problems, ProblemKind kind, int32_t column, int32_t row, const std::string &what, int32_t line = 0) {
    problems.push_back({kind, column, row, line, what});
}

// What the decoder makes of the picture's markers, found by walking it in
// the decoder's own order: markers only ever cover blocks to their right and
// below, so when a pixel is reached, whether it is covered is settled.
class MarkerScan {
public:
    // Clamping both sides to GRID_SIZE keeps the scan's indices inside covered_. A 40 x 20 picture
    // is scanned as 32 x 20, while map_ keeps the real size for the message about it.
    explicit MarkerScan(Image map) : map_(map) {
        w_ = map.width < GRID_SIZE ? map.width : GRID_SIZE;
        h_ = map.height < GRID_SIZE ? map.height : GRID_SIZE;
    }

    void run(Problems &problems) {
        if (map_.width > GRID_SIZE || map_.height > GRID_SIZE) {
            add(problems, ProblemKind::MAP_TOO_LARGE, -1, -1,
                "the map is " + std::to_string(map_.width) + " x " + std::to_string(map_.height) +
                    " blocks, larger than the 32 x 32 the game holds; only its top-left 32 x 32 are read");
        }
        // Rows go outside and columns inside because covered_ is filled during the same walk. A
        // marker has to be met before the blocks it covers, and the first red pixel is the topmost
        // one, then the leftmost in that row.
        for (int32_t by = 0; by < h_; ++by) {
            for (int32_t bx = 0; bx < w_; ++bx) scan_pixel(problems, bx, by);
        }
        if (!patch_found_) {
            add(problems, ProblemKind::NO_PATCH, -1, -1, "no pumpkin patch: paint its top-left block red (255, 0, 0)");
        }
        if (buildings_ > MAX_BUILDINGS) {
            add(problems, ProblemKind::TOO_MANY_BUILDINGS, first_unbuilt_.first, first_unbuilt_.second,
                "the map has " + std::to_string(buildings_) + " buildings and the game builds only the first " +
                    std::to_string(MAX_BUILDINGS) + "; this one and the rest after it would stand empty, "
                    "with no door");
        }
    }

    // The part of the picture the decoder reads, with every marker it would
    // refuse painted over as open ground, so decoding the copy writes and
    // prints nothing the checker has not already reported.
    Image decodable_copy() const {
        // Must run after run(), which fills refused_. The copy has its own pixels, so cropping and
        // painting leave the caller's picture as it was, and the crop keeps the top-left corner,
        // so coordinates in refused_ and in the grid still match.
        Image copy = ImageCopy(map_);
        ImageCrop(&copy, Rectangle{0, 0, static_cast<float>(w_), static_cast<float>(h_)});
        for (const auto &[x, y] : refused_) ImageDrawPixel(&copy, x, y, MAP_GROUND);
        return copy;
    }

private:
    // Two limits apply to a marker. Past the picture's edge is a problem to report; past the
    // grid's edge also means the marker is refused. In a map 20 blocks wide, a building at column
    // 19 ends at 21: that is reported, but 21 is within 32, so it still covers blocks and counts.
    // At column 31 of a 32-wide map it ends at 33 and fails both.
    bool fits_map(int32_t bx, int32_t by, int32_t w, int32_t h) const { return bx + w <= w_ && by + h <= h_; }
    static bool fits_grid(int32_t bx, int32_t by, int32_t w, int32_t h) {
        return bx + w <= GRID_SIZE && by + h <= GRID_SIZE;
    }

    // Callers test fits_grid first; the loops do no bounds check of their own. The area may reach
    // past the picture, which is why covered_ has the full grid size rather than w_ by h_.
    void cover(int32_t bx, int32_t by, int32_t w, int32_t h) {
        for (int32_t x = bx; x < bx + w; ++x) {
            for (int32_t y = by; y < by + h; ++y) covered_[x][y] = true;
        }
    }

    void scan_pixel(Problems &problems, int32_t bx, int32_t by) {
        const Color p = GetImageColor(map_, bx, by);
        // Red is handled without a look at covered_, unlike the other colours: a red pixel inside
        // a building's footprint still places the patch or counts as a later red one.
        if (color_match(p, MAP_RED)) {
            scan_patch(problems, bx, by);
        } else if (color_match(p, MAP_BLUE) || color_match(p, MAP_BLACK)) {
            if (!covered_[bx][by]) scan_building(problems, bx, by);
        } else if (!in_palette(p) && !covered_[bx][by]) {
            char what[96];
            // The colour channels are bytes, so the longest text is 71 characters and fits the
            // buffer with its terminator.
            std::snprintf(what, sizeof what, "colour (%d, %d, %d) is not in the palette; it is read as open ground",
                          p.r, p.g, p.b);
            add(problems, ProblemKind::OFF_PALETTE, bx, by, what);
        }
    }

    // Only the first red pixel places the patch: the others are ignored by
    // the decoder, and painted over in the copy.
    void scan_patch(Problems &problems, int32_t bx, int32_t by) {
        const int32_t rows = PATCH_BLOCKS + 1;   // its gate row below
        if (patch_found_) {
            refused_.emplace_back(bx, by);
            return;
        }
        // Set even when the patch turns out not to fit, so that a patch past the edge is reported
        // as that and not as missing too.
        patch_found_ = true;
        if (!fits_map(bx, by, PATCH_BLOCKS, rows)) {
            add(problems, ProblemKind::PATCH_PAST_EDGE, bx, by,
                "the pumpkin patch (4 x 4 blocks and its gate row below) runs past the edge of the map");
        }
        if (fits_grid(bx, by, PATCH_BLOCKS, rows)) {
            cover(bx, by, PATCH_BLOCKS, rows);
        } else {
            refused_.emplace_back(bx, by);
        }
    }

    void scan_building(Problems &problems, int32_t bx, int32_t by) {
        if (!fits_map(bx, by, BUILDING_BLOCKS, BUILDING_BLOCKS)) {
            add(problems, ProblemKind::BUILDING_PAST_EDGE, bx, by,
                "the building (2 x 2 blocks from here) runs past the edge of the map");
        }
        if (fits_grid(bx, by, BUILDING_BLOCKS, BUILDING_BLOCKS)) {
            cover(bx, by, BUILDING_BLOCKS, BUILDING_BLOCKS);
            // Fires once, at the first building over the limit, and remembers its block for the
            // report made after the scan. Buildings refused by the grid are not counted.
            if (++buildings_ == MAX_BUILDINGS + 1) first_unbuilt_ = {bx, by};
        } else {
            refused_.emplace_back(bx, by);
        }
    }

    Image map_;
    int32_t w_, h_;
    bool patch_found_ = false;
    int32_t buildings_ = 0;
    std::pair<int32_t, int32_t> first_unbuilt_{-1, -1};
    bool covered_[GRID_SIZE][GRID_SIZE] = {};
    // Markers to paint over in the copy: later red pixels, and those whose blocks would run past
    // the grid.
    std::vector<std::pair<int32_t, int32_t>> refused_;
};

// Tests against the loaded map's size, not GRID_SIZE. The passes call it before indexing the grid
// with a neighbour or with coordinates from the stage file.
bool in_map(int32_t column, int32_t row) {
    return column >= 0 && row >= 0 && column < grid.map_w && row < grid.map_h;
}

// Why the block is no place for a rock or the cat; empty when it is open
// ground or road.
std::string not_open_ground(int32_t column, int32_t row) {
    if (!in_map(column, row)) return "is outside the map";
    const int32_t code = grid.tile[column][row];
    // Roads are let through before the other codes are told apart; what is neither park nor patch
    // by the end is taken for a building. The returned text is the tail of a sentence that the
    // caller begins.
    if (code == TILE_NONE || road_arms(code) != 0) return "";
    if (code == TILE_PARK) return "is park, where trees grow";
    if (code >= TILE_PATCH && code < TILE_PATCH + PATCH_BLOCKS * PATCH_BLOCKS) return "is in the pumpkin patch";
    return "is inside a building";
}

// The side of the block a crossing's stripes are painted across.
int32_t crossed_arm(int32_t corner, int32_t vertical) {
    // A vertical crossing is walked up and down, so it lies over the west or east arm; a
    // horizontal one lies over the north or south arm. The top-right corner gives east when
    // vertical and north when not.
    if (vertical) return (corner == CORNER_TL || corner == CORNER_BL) ? ROAD_WEST : ROAD_EAST;
    return (corner == CORNER_TL || corner == CORNER_TR) ? ROAD_NORTH : ROAD_SOUTH;
}

// The corner a walker arrives at. Both tables are indexed by corner in the order TL, TR, BR, BL,
// so reordering the corner constants would break them. From TR, a vertical crossing leads to BR
// and a horizontal one to TL. The corner must already be known to be in range.
int32_t far_corner(int32_t corner, int32_t vertical) {
    static const int32_t across_road_up_down[4] = {CORNER_BL, CORNER_BR, CORNER_TR, CORNER_TL};
    static const int32_t across_road_left_right[4] = {CORNER_TR, CORNER_TL, CORNER_BL, CORNER_BR};
    return vertical ? across_road_up_down[corner] : across_road_left_right[corner];
}

// Only whether the zone's offsets are zero matters, not their size. An unused zone has no
// meaningful corner, so its width is tested before this is called.
int32_t corner_of_zone(const TileZone &z) {
    if (z.y == 0) return z.x == 0 ? CORNER_TL : CORNER_TR;
    return z.x == 0 ? CORNER_BL : CORNER_BR;
}

void check_white_pixels(Problems &problems, Image map) {
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            // A white pixel whose tile is still TILE_NONE after decoding was taken by no road
            // piece. White under something else has another tile code and is passed over.
            if (!color_match(GetImageColor(map, bx, by), MAP_WHITE) || grid.tile[bx][by] != TILE_NONE) continue;
            add(problems, ProblemKind::ROAD_UNMATCHED, bx, by,
                "white pixel that no road piece matches (a lone pixel, a dead end or a 2 x 2 square); "
                "it is read as open ground");
        }
    }
}

// The row passed in is the building's lower one, where the grid keeps its entry, so the door's
// block is the next row down. Both side arms are required: comparing with the whole mask turns
// down a road that has just one of them.
bool door_opens_onto_road(int32_t column, int32_t anchor_row) {
    const int32_t row = anchor_row + 1;
    return in_map(column, row) && (road_arms(grid.tile[column][row]) & (ROAD_WEST | ROAD_EAST)) == (ROAD_WEST | ROAD_EAST);
}

void check_doors(Problems &problems) {
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            // For a building painted at (5, 7) the grid entry is at (5, 8) and the door opens onto
            // (5, 9); the problem is reported at (5, 7).
            if (grid.building[bx][by] == 0 || door_opens_onto_road(bx, by)) continue;
            // Named by its top-left block, the pixel the designer painted.
            add(problems, ProblemKind::DOOR_NOT_ON_ROAD, bx, by - 1,
                "the building's door opens onto block " + block_text(bx, by + 1) +
                    ", where no road runs west-east for people to walk off along");
        }
    }
}

void check_crossings(Problems &problems, const StageFile &file) {
    for (const StageCrossing &c : file.crossings) {
        // The test works from the file's values and the loaded tiles, so the file's line can go
        // with the problem and the report points into the stage file.
        const std::string why = crossing_problem(c.column, c.row, c.entry, c.corner, c.vertical);
        if (!why.empty()) add(problems, ProblemKind::CROSSING_MISPLACED, c.column, c.row, "crossing " + why, c.line);
    }
}

void check_placements(Problems &problems, const StageFile &file) {
    for (const StageRock &r : file.rocks) {
        const std::string why = not_open_ground(r.column, r.row);
        if (!why.empty()) add(problems, ProblemKind::ROCK_NOT_ON_GROUND, r.column, r.row, "the rock's block " + why, r.line);
    }
    if (file.has_start) {
        const std::string why = not_open_ground(file.start_column, file.start_row);
        if (!why.empty()) {
            add(problems, ProblemKind::START_NOT_ON_GROUND, file.start_column, file.start_row,
                "the cat's start " + why, file.start_line);
        }
        return;
    }
    // Without a start line the cat starts where it does on the main stage.
    const StageRow row = custom_stage_row();
    // The table holds pixels, and the division rounds down to the block containing that point.
    const int32_t column = row.start_x / BLOCK_PIXELS, start_row = row.start_y / BLOCK_PIXELS;
    if (!in_map(column, start_row)) {
        // Given as a problem of the whole map, since a block outside it cannot be pointed at in
        // the picture; the text names the block instead.
        add(problems, ProblemKind::START_NOT_ON_GROUND, -1, -1,
            "there is no start line, and the cat's usual start, block " + block_text(column, start_row) +
                ", is outside the map; add a start line");
        return;
    }
    const std::string why = not_open_ground(column, start_row);
    if (!why.empty()) {
        add(problems, ProblemKind::START_NOT_ON_GROUND, column, start_row,
            "there is no start line, and the cat's usual start, this block, " + why +
                ", where the cat cannot move; add a start line");
    }
}

// Road blocks joined to the doors through matching road arms; every part of
// the road net left over is reported once, at its first block in scan order.
void check_reach(Problems &problems) {
    // The four tables share one index: north, south, west, east. in_arm is the arm the neighbour
    // needs in order to point back.
    constexpr int32_t dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    constexpr int32_t out_arm[4] = {ROAD_NORTH, ROAD_SOUTH, ROAD_WEST, ROAD_EAST};
    constexpr int32_t in_arm[4] = {ROAD_SOUTH, ROAD_NORTH, ROAD_EAST, ROAD_WEST};
    bool seen[GRID_SIZE][GRID_SIZE] = {};
    std::vector<std::pair<int32_t, int32_t>> todo;
    // Floods from the blocks in todo; returns how many blocks it reached.
    auto flood = [&]() {
        int32_t reached = 0;
        while (!todo.empty()) {
            const auto [x, y] = todo.back();
            todo.pop_back();
            ++reached;
            for (int d = 0; d < 4; ++d) {
                const int32_t nx = x + dx[d], ny = y + dy[d];
                // The bounds test comes before seen and the neighbour's tile are indexed; the
                // order of these conditions matters.
                if (!(road_arms(grid.tile[x][y]) & out_arm[d]) || !in_map(nx, ny) || seen[nx][ny]) continue;
                if (!(road_arms(grid.tile[nx][ny]) & in_arm[d])) continue;
                seen[nx][ny] = true;
                todo.emplace_back(nx, ny);
            }
        }
        return reached;
    };
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            // All the doors seed a single flood, and its count is not needed. The door test has
            // already shown that the row below is inside the map, and the seen test drops a second
            // door onto the same block.
            if (grid.building[bx][by] == 0 || !door_opens_onto_road(bx, by) || seen[bx][by + 1]) continue;
            seen[bx][by + 1] = true;
            todo.emplace_back(bx, by + 1);
        }
    }
    flood();
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            if (road_arms(grid.tile[bx][by]) == 0 || seen[bx][by]) continue;
            seen[bx][by] = true;
            todo.emplace_back(bx, by);
            // Joining needs arms from both sides, so it works the same in either direction and
            // this flood takes in the whole leftover part. A doorless west-east road of five
            // blocks gives one problem, at its west end, naming the 4 others. With no usable door
            // at all, each separate road is reported.
            const int32_t blocks = flood();
            add(problems, ProblemKind::ROAD_UNREACHED, bx, by,
                "no door leads to this road" +
                    (blocks > 1 ? " or the " + std::to_string(blocks - 1) + " road blocks joined to it" : std::string()));
        }
    }
}

const char *heading_name(int32_t arm) {
    switch (arm) {
    case ROAD_NORTH: return "north";
    case ROAD_SOUTH: return "south";
    case ROAD_WEST: return "west";
    default: return "east";
    }
}

// What a road arm runs into when the block it points at has no arm back.
std::string what_is_at(int32_t column, int32_t row) {
    const int32_t code = grid.tile[column][row];
    // The gate is tested before the arms so that it gets its own wording whatever arms its tile
    // has. The block must be inside the map; the caller deals with the map's edge itself.
    if (code == TILE_PATCH_GATE_L || code == TILE_PATCH_GATE_R) return "the patch's gate, which is entered along its road";
    if (road_arms(code) != 0) return "a road piece with no arm back towards it";
    if (code == TILE_PARK) return "park";
    if (code >= TILE_PATCH && code < TILE_PATCH + PATCH_BLOCKS * PATCH_BLOCKS) return "the pumpkin patch";
    if (code == TILE_NONE) return "open ground";
    return "a building standing over the road";
}

// Walkers follow a road arm to the next block and on until a junction turns
// them, so an arm with no arm facing it back leads them off the road, through
// whatever stands there and off the map. Road pieces come from the picture's
// white pixels, which a building, the patch or park painted over still are.
void check_arms(Problems &problems, Image map) {
    constexpr int32_t arms[4] = {ROAD_NORTH, ROAD_SOUTH, ROAD_WEST, ROAD_EAST};
    constexpr int32_t back[4] = {ROAD_SOUTH, ROAD_NORTH, ROAD_EAST, ROAD_WEST};
    constexpr int32_t dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            const int32_t own = road_arms(grid.tile[bx][by]);
            // Each arm is judged separately, so one block can yield several problems. A west-east
            // piece at column 0 has its west arm pointing at column -1 and is reported as running
            // off the map.
            for (int d = 0; d < 4; ++d) {
                if (!(own & arms[d])) continue;
                const int32_t nx = bx + dx[d], ny = by + dy[d];
                const bool off_map = !in_map(nx, ny);
                if (!off_map && (road_arms(grid.tile[nx][ny]) & back[d])) continue;
                // A white pixel that no road piece matches is reported as such.
                if (!off_map && grid.tile[nx][ny] == TILE_NONE && color_match(GetImageColor(map, nx, ny), MAP_WHITE)) {
                    continue;
                }
                add(problems, ProblemKind::ROAD_INTO_NOWHERE, bx, by,
                    std::string("the road's ") + heading_name(arms[d]) + " arm runs " +
                        (off_map ? "off the map"
                                 : "into " + what_is_at(nx, ny) + " at block " + block_text(nx, ny)) +
                        "; walkers would follow it off the road and off the map");
            }
        }
    }
}

// Walkers spawn only into free slots, so the map's own things must leave
// room for the crowd, the cat's drops and their icons.
void check_pool(Problems &problems) {
    // At least a third of the pool, rounded down, is kept free: a pool of 300 would allow 200
    // taken.
    constexpr int32_t most_taken = ENTITY_COUNT - ENTITY_COUNT / 3;
    int32_t taken = 0;
    // Counts what loading has just spawned, the pumpkin and its smile included. The cat's slot is
    // left out because it survives the reset and is not the map's doing.
    for (int32_t slot = 0; slot < ENTITY_COUNT; ++slot) taken += entities[slot].active && slot != player_slot;
    if (taken <= most_taken) return;
    add(problems, ProblemKind::POOL_CROWDED, -1, -1,
        "the map's buildings, trees and rocks take " + std::to_string(taken) + " of the game's " +
            std::to_string(ENTITY_COUNT) + " places for things, leaving " + std::to_string(ENTITY_COUNT - taken) +
            " for the cat and the crowd; keep them to " + std::to_string(most_taken) + " (paint fewer parks)");
}

// Open ground is drawn as nothing, so grey left showing reads as holes in the
// town; one warning names the first such block and counts the others.
void warn_open_ground(Problems &warnings, Image map) {
    int32_t count = 0, first_x = -1, first_y = -1;
    for (int32_t by = 0; by < grid.map_h; ++by) {
        for (int32_t bx = 0; bx < grid.map_w; ++bx) {
            // Off-palette pixels fail the colour test, so they are not warned about on top of
            // their own problem. Markers painted over in the decoded copy do count as open ground
            // here.
            if (grid.tile[bx][by] != TILE_NONE || !color_match(GetImageColor(map, bx, by), MAP_GROUND)) continue;
            if (count++ == 0) first_x = bx, first_y = by;
        }
    }
    if (count == 0) return;
    add(warnings, ProblemKind::OPEN_GROUND_SHOWN, first_x, first_y,
        "warning: open ground (grey) is drawn as darkness, here" +
            (count > 1 ? " and in " + std::to_string(count - 1) + " more blocks" : std::string()) +
            "; paint it as park or road to fill the town");
    // Relies on add having just appended the entry; nothing may be pushed in between.
    warnings.back().warning = true;
}

}  // namespace

// Replaces whatever is loaded: the reset kills the entities other than the cat, clears the grids
// and food, moves the cat to the start and begins a fade, so this must not run in the middle of a
// game that is to go on.
std::vector<StageProblem> check_stage(Image map, const StageFile &file, std::vector<StageProblem> *warnings) {
    Problems problems;
    MarkerScan scan(map);
    scan.run(problems);

    // The scan comes first because the copy needs its refused markers. Installing comes before the
    // table reset, which copies the custom stage's row into the stage table, and loading comes
    // last because it reads that table and the tile kinds.
    install_custom_stage(scan.decodable_copy(), file);
    reset_world_tables();
    reset_stage(CUSTOM_STAGE);
    // The later passes compare pixels with tiles, so they use the picture that was decoded and not
    // the caller's, which may be larger and still has the refused markers.
    const Image &decoded = map_images[CUSTOM_STAGE];
    check_doors(problems);
    check_white_pixels(problems, decoded);
    check_crossings(problems, file);
    check_placements(problems, file);
    check_reach(problems);
    check_arms(problems, decoded);
    check_pool(problems);
    if (warnings) warn_open_ground(*warnings, decoded);
    return problems;
}

std::string crossing_problem(int32_t column, int32_t row, int32_t entry, int32_t corner, int32_t vertical) {
    if (!in_map(column, row)) return "is outside the map";
    // The casts turn negative values into huge ones, so one comparison covers both ends. It has to
    // precede the lookups: entry indexes the zone array and corner the far-corner tables.
    if (static_cast<uint32_t>(corner) > CORNER_BL || static_cast<uint32_t>(entry) > CORNER_BL) return "has no such corner";
    const int32_t code = grid.tile[column][row];
    const std::string where = std::string(corner_name(corner)) + (vertical ? " up-down" : " left-right");
    // The tests run from general to specific and the first failure is the one returned. For a
    // vertical crossing at TR in entry 0, the block needs an east arm, then zone 0 must exist and
    // sit at TR, and finally some zone must sit at BR.
    if (!(road_arms(code) & crossed_arm(corner, vertical))) return where + " has no road under it";
    const TileZone &zone = tile_kinds[code].zones[entry];
    if (zone.w == 0) {
        return "entry " + std::to_string(entry) + ": this road piece has no zone " + std::to_string(entry) +
               " for walkers to cross from (a straight road has none)";
    }
    if (corner_of_zone(zone) != corner) {
        return "entry " + std::to_string(entry) + ": zone " + std::to_string(entry) + " of this road piece is its " +
               corner_name(corner_of_zone(zone)) + " corner, not " + corner_name(corner);
    }
    // The search below is given no block, so it depends on the zones built here for this one; keep
    // the two calls together and in this order.
    build_block_zones(column, row, code);
    if (find_corner_zone(far_corner(corner, vertical)) == -1) {
        return where + ": this road piece has no " + corner_name(far_corner(corner, vertical)) +
               " corner for the crossing to lead to";
    }
    return "";
}

std::string format_problem(const StageProblem &problem, const std::string &map_name,
                           const std::string &stage_file_name) {
    // The line number alone decides which file is named. Below, the column alone decides whether a
    // block is shown, so a problem of the whole map must have column -1.
    std::string text = problem.line > 0 ? stage_file_name + ":" + std::to_string(problem.line) + ": " : map_name + ": ";
    if (problem.column >= 0) text += "block " + block_text(problem.column, problem.row) + ": ";
    return text + problem.what;
}
