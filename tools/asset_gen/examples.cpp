// The example custom stages: a map picture and a stage file each, written to
// the examples folder for players to play, read and copy. Each is checked by
// the game's own stage checker before it is written.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "gen.h"
#include "painted_stage.h"
#include "world/grid.h"
#include "stage/stage_check.h"
#include "world/stage_file.h"

namespace gen {
namespace {

using art::Canvas;

// A square of houses round the pumpkin, the crack shack in a corner.
const PaintedStage pumpkin_square = {
    "pumpkin_square",
    {
        "################",
        "#HH#HH#gg#HH#HH#",
        "#HH#HH#gg#HH#HH#",
        "################",
        "#HH#gggggggg#HH#",
        "#HH#gPPPPggg#HH#",
        "####gPPPPggg####",
        "#gg#gPPPPggg#KK#",
        "#gg#gPPPPggg#KK#",
        "################",
        "#HH#HHggg#HH#HH#",
        "#HH#HHggg#HH#HH#",
        "################",
    },
    "# Pumpkin Square: the patch sits in the middle of town, houses all round.\n"
    "title PUMPKIN SQUARE\n"
    "start 7 3\n"
    "\n"
    "# Zebra crossings over the side streets, so walkers cross to the square.\n"
    "crossing 6 3 0 top-left left-right\n"
    "crossing 9 3 0 top-left left-right\n"
    "crossing 0 6 0 top-right up-down\n"
    "crossing 15 6 0 top-left up-down\n"
    "\n"
    "# Rocks on two corners of the ring road: a bomb clears them.\n"
    "rock 3 3 bottom-right\n"
    "rock 12 9 top-left\n"
    "\n"
    "# A smaller pumpkin that digests a little faster.\n"
    "meter_food 60\n"
    "drain_interval 450\n"
    "people_cap 300\n",
};

// One long street with the crack shack at the far end from the pumpkin.
const PaintedStage long_street = {
    "long_street",
    {
        "########################",
        "#HH#HH#HH#gg#HH#HH#gggg#",
        "#HH#HH#HH#gg#HH#HH#PPPP#",
        "###################PPPP#",
        "#KK#gg#HH#HH#gg#HH#PPPP#",
        "#KK#gg#HH#HH#gg#HH#PPPP#",
        "########################",
    },
    "# Long Street: the crowd has a long walk east to the patch, and the\n"
    "# crack shack at the west end sends out a gang.\n"
    "title LONG STREET\n"
    "start 12 3\n"
    "\n"
    "crossing 18 3 0 top-left up-down\n"
    "crossing 18 0 0 bottom-left left-right\n"
    "crossing 3 6 0 top-left left-right\n"
    "\n"
    "rock 15 3 bottom-right\n"
    "\n"
    "# More thugs, coming out sooner; a few more cops to deal with them.\n"
    "thug_cap 15\n"
    "shack_spawn_range 2500\n"
    "cop_cap 5\n"
    "meter_food 80\n",
};

// Characters without a case of their own become MAP_GROUND, so a mistyped letter in a row raises
// no error here.
Color code_colour(char c) {
    switch (c) {
    case '#': return MAP_WHITE;
    case 'H': return MAP_BLUE;
    case 'K': return MAP_BLACK;
    case 'P': return MAP_RED;
    case 'g': return MAP_GREEN;
    default: return MAP_GROUND;
    }
}

// Draws one pixel per character, so the 13 rows of 16 characters in pumpkin_square give a 16 x 13
// picture. The first row sets the width: there must be at least one row, and no later row may be
// shorter, because the loop indexes each row up to that width. Characters beyond it are dropped.
Canvas picture_of(const PaintedStage &e) {
    Canvas c(static_cast<int>(e.rows[0].size()), static_cast<int>(e.rows.size()));
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.set(x, y, code_colour(e.rows[y][x]));
    return c;
}

// The example through the game's own stage file reader and stage checker.
bool passes_check(const PaintedStage &e, const Canvas &picture) {
    // The parser is handed a stage file already filled with the defaults, since the example texts
    // set only some of the settings.
    StageFile file = default_stage_file();
    std::vector<std::string> errors;
    const std::string stage_name = std::string(e.name) + ".stage";
    parse_stage_file(e.stage_file, stage_name, &file, &errors);
    // image() returns a copy that the caller owns, so it has to stay loaded until check_stage is
    // done and be unloaded before returning.
    Image map = picture.image();
    // Runs even when the parser has already reported errors, so one run prints the problems of
    // both the text and the map. Both kinds share one list, and a single entry fails the stage.
    for (const StageProblem &p : check_stage(map, file)) {
        errors.push_back(format_problem(p, std::string(e.name) + ".png", stage_name));
    }
    UnloadImage(map);
    for (const std::string &why : errors) std::printf("asset_gen: %s\n", why.c_str());
    return errors.empty();
}

bool write_text(const std::string &path, const char *text) {
    // Binary mode keeps each "\n" as a single byte on every platform.
    std::ofstream out(path, std::ios::binary);
    out << text;
    // If the file did not open, the stream is already in a failed state and the write does
    // nothing, so this one test covers that case too.
    if (out) return true;
    std::printf("asset_gen: could not write %s\n", path.c_str());
    return false;
}

}  // namespace

// A stage that fails its check gets neither file, but the stages after it are still handled; the
// result is true only if every stage passed and was written. The pointers are borrowed and must
// not be null.
bool write_painted_stages(const std::vector<const PaintedStage *> &stages, const std::string &dir) {
    bool ok = true;
    for (const PaintedStage *e : stages) {
        const Canvas picture = picture_of(*e);
        if (!passes_check(*e, picture)) {
            ok = false;
            continue;
        }
        // &= does not short-circuit, so the stage text is still written when saving the picture
        // fails, and an earlier failure stays recorded in ok.
        ok &= save(picture, dir + "/" + e->name + ".png");
        ok &= write_text(dir + "/" + e->name + ".stage", e->stage_file);
    }
    return ok;
}

// A new example has to be added to this list to be written.
bool make_examples(const std::string &dir) { return write_painted_stages({&pumpkin_square, &long_street}, dir); }

}  // namespace gen
