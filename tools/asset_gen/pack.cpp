// The stage pack: eight stages in rising difficulty, each teaching or
// combining something, written to the pack folder with names that sort in
// the order they are played.
#include <string>
#include <vector>

#include "gen.h"
#include "painted_stage.h"

namespace gen {
namespace {

// A short street of houses over a patch: feed a small pumpkin.
const PaintedStage first_steps = {
    "01_first_steps",
    {
        "##########",
        "#HH#HH#HH#",
        "#HH#HH#HH#",
        "##########",
        "#gPPPPggg#",
        "#gPPPPggg#",
        "#gPPPPggg#",
        "#gPPPPggg#",
        "##########",
    },
    "# First Steps: three houses and a small pumpkin. Meow to call the\n"
    "# walkers, drop an attractor by the gate and they turn in.\n"
    "title FIRST STEPS\n"
    "start 5 3\n"
    "\n"
    "# Zebra crossings at both ends of the street lead down to the gate.\n"
    "crossing 0 3 0 top-right up-down\n"
    "crossing 9 3 0 top-left up-down\n"
    "\n"
    "# No gang yet, and a pumpkin that never goes hungry.\n"
    "thug_cap 0\n"
    "meter_food 20\n"
    "drain_interval 99999\n",
};

// The short way from the houses to the patch is blocked by rocks; a bomb
// in a crowd clears them, or the crowd takes the long way round.
const PaintedStage rocks_in_the_road = {
    "02_rocks_in_the_road",
    {
        "################",
        "#HH#HH#HH#HH#HH#",
        "#HH#HH#HH#HH#HH#",
        "################",
        "gggggg#gggggggg#",
        "gPPPPg#gggggggg#",
        "gPPPPg#gggggggg#",
        "gPPPPg#gggggggg#",
        "gPPPPg#gggggggg#",
        "################",
        "#HHHH#HH#HH#HHg#",
        "#HHHH#HH#HH#HHg#",
        "################",
    },
    "# Rocks in the Road: rocks close the side street straight down to the\n"
    "# patch. Drop a bomb where the crowd gathers to blow them away.\n"
    "title ROCKS IN THE ROAD\n"
    "start 6 3\n"
    "\n"
    "rock 6 5 top-left\n"
    "rock 6 5 top-right\n"
    "\n"
    "thug_cap 0\n"
    "meter_food 40\n"
    "drain_interval 1200\n",
};

// The crack shack sends out a gang; cops come out of the houses to meet it.
const PaintedStage cops_and_thugs = {
    "03_cops_and_thugs",
    {
        "################",
        "#KK#HH#gg#HH#HH#",
        "#KK#HH#gg#HH#HH#",
        "################",
        "#HH#gPPPPg#HH#g#",
        "#HH#gPPPPg#HH#g#",
        "####gPPPPg######",
        "#gg#gPPPPg#gg#g#",
        "################",
        "#HH#HHggg#HH#HH#",
        "#HH#HHggg#HH#HH#",
        "################",
    },
    "# Cops and Thugs: the gang comes out of the crack shack in the corner\n"
    "# often, and the town's cops walk out to deal with it.\n"
    "title COPS AND THUGS\n"
    "start 4 8\n"
    "\n"
    "thug_cap 20\n"
    "shack_spawn_range 1200\n"
    "cop_cap 6\n"
    "cop_roll_range 40\n"
    "meter_food 60\n",
};

// The houses' street meets the patch's road only at the far end of town.
const PaintedStage long_way_round = {
    "04_the_long_way_round",
    {
        "###################",
        "#HH#HH#HH#HH#HH#gg#",
        "#HH#HH#HH#HH#HH#gg#",
        "################gg#",
        "gggggggggggggggggg#",
        "gPPPPggggggggggggg#",
        "gPPPPggggggggggggg#",
        "gPPPPggggggggggggg#",
        "gPPPPggggggggggggg#",
        "###################",
        "#ggggggggggggggggg#",
        "###################",
    },
    "# The Long Way Round: every walker goes up, along the top and down the\n"
    "# far side before it passes the patch. Lure them in when they come.\n"
    "title THE LONG WAY ROUND\n"
    "start 2 9\n"
    "\n"
    "# Crossings over the side streets keep walkers going east along the top.\n"
    "crossing 3 0 0 bottom-left left-right\n"
    "crossing 6 0 0 bottom-left left-right\n"
    "crossing 9 0 0 bottom-left left-right\n"
    "crossing 12 0 0 bottom-left left-right\n"
    "crossing 15 0 0 bottom-left left-right\n"
    "crossing 18 9 0 top-left up-down\n"
    "\n"
    "meter_food 60\n"
    "drain_interval 900\n",
};

// Eighteen doors on three streets all round the patch.
const PaintedStage many_doors = {
    "05_many_doors",
    {
        "######################",
        "#HH#HH#HH#HH#HH#HH#HH#",
        "#HH#HH#HH#HH#HH#HH#HH#",
        "######################",
        "#HH#gPPPP#HH#HH#HH#HH#",
        "#HH#gPPPP#HH#HH#HH#HH#",
        "####gPPPP#############",
        "#gg#gPPPP#gg#gg#gg#gg#",
        "######################",
        "#HH#HHggg#HH#HH#HH#HH#",
        "#HH#HHggg#HH#HH#HH#HH#",
        "######################",
    },
    "# Many Doors: people come out of every street at once. A big, hungry\n"
    "# pumpkin: keep the crowd moving to the gate.\n"
    "title MANY DOORS\n"
    "start 10 8\n"
    "\n"
    "people_cap 450\n"
    "meter_food 150\n"
    "drain_interval 450\n",
};

// Side streets open right beside the gate, and walkers turn down them
// instead of in; repulsers at their mouths send them to the patch.
const PaintedStage side_streets = {
    "06_side_streets",
    {
        "###################",
        "#HH#HH#HH#HH#HH#HH#",
        "#HH#HH#HH#HH#HH#HH#",
        "###################",
        "#gg#ggPPPPgg#gg#gg#",
        "#gg#ggPPPPgg#gg#gg#",
        "#gg#ggPPPPgg#gg#gg#",
        "#gg#ggPPPPgg#gg#gg#",
        "###################",
        "#HH#HH#gg#HH#HH#KK#",
        "#HH#HH#gg#HH#HH#KK#",
        "###################",
    },
    "# Side Streets: a street runs down on either side of the gate, and the\n"
    "# crowd drifts away down them. Block them with repulsers.\n"
    "title SIDE STREETS\n"
    "start 4 8\n"
    "\n"
    "rock 12 3 bottom-right\n"
    "\n"
    "meter_food 90\n"
    "drain_interval 400\n",
};

// Rocks close the short ways to the patch while a gang roams the streets.
const PaintedStage rocks_and_gangs = {
    "07_rocks_and_gangs",
    {
        "###################",
        "#HH#HH#KK#HH#HH#HH#",
        "#HH#HH#KK#HH#HH#HH#",
        "###################",
        "#ggggg#ggggg#ggggg#",
        "#PPPPg#ggggg#ggggg#",
        "#PPPPg#ggggg#ggggg#",
        "#PPPPg#ggggg#ggggg#",
        "#PPPPg#ggggg#ggggg#",
        "###################",
    },
    "# Rocks and Gangs: the two middle streets down to the patch are\n"
    "# blocked, and the gang is out. Bomb a short way through while the\n"
    "# thugs knock the crowd about.\n"
    "title ROCKS AND GANGS\n"
    "start 4 9\n"
    "\n"
    "# Crossings lead down the outer streets and past the blocked ones.\n"
    "crossing 0 3 0 top-right up-down\n"
    "crossing 18 3 0 top-left up-down\n"
    "crossing 6 9 1 top-right left-right\n"
    "crossing 12 9 1 top-right left-right\n"
    "\n"
    "rock 6 6 top-left\n"
    "rock 6 6 top-right\n"
    "rock 12 6 top-left\n"
    "rock 12 6 top-right\n"
    "\n"
    "thug_cap 15\n"
    "shack_spawn_range 2000\n"
    "cop_cap 4\n"
    "meter_food 80\n"
    "drain_interval 900\n",
};

// The whole town: 56 houses, parks and the patch in the far corner.
const PaintedStage big_town = {
    "08_the_big_town",
    {
        "###############################",
        "#gg#HH#HH#HH#gg#HH#HH#HH#gg#HH#",
        "#gg#HH#HH#HH#gg#HH#HH#HH#gg#HH#",
        "###############################",
        "#HH#gg#HH#gg#HH#HH#HH#gg#gg#HH#",
        "#HH#gg#HH#gg#HH#HH#HH#gg#gg#HH#",
        "###############################",
        "#HH#HH#gg#HH#HH#HH#gg#HH#HH#gg#",
        "#HH#HH#gg#HH#HH#HH#gg#HH#HH#gg#",
        "###############################",
        "#HH#HH#HH#HH#gg#HH#HH#gg#gg#HH#",
        "#HH#HH#HH#HH#gg#HH#HH#gg#gg#HH#",
        "###############################",
        "#gg#HH#gg#gg#gg#gg#gg#HH#HH#gg#",
        "#gg#HH#gg#gg#gg#gg#gg#HH#HH#gg#",
        "###############################",
        "#HH#gg#HH#HH#gg#gg#HH#HH#gg#HH#",
        "#HH#gg#HH#HH#gg#gg#HH#HH#gg#HH#",
        "###############################",
        "#HH#HH#gg#gg#gg#gg#gg#HH#HH#gg#",
        "#HH#HH#gg#gg#gg#gg#gg#HH#HH#gg#",
        "###############################",
        "#HH#gg#gg#HH#HH#HH#gg#gg#HH#HH#",
        "#HH#gg#gg#HH#HH#HH#gg#gg#HH#HH#",
        "###############################",
        "#gg#KK#HH#HH#HH#gg#HH#HH#ggggg#",
        "#gg#KK#HH#HH#HH#gg#HH#HH#PPPPg#",
        "#########################PPPPg#",
        "#HH#HH#HH#gg#gg#HH#gg#HH#PPPPg#",
        "#HH#HH#HH#gg#gg#HH#gg#HH#PPPPg#",
        "###############################",
    },
    "# The Big Town: a city of streets with the patch in the far south-east\n"
    "# corner, a long walk from anywhere: bring the crowd all the way.\n"
    "title THE BIG TOWN\n"
    "start 1 0\n"
    "\n"
    "rock 15 15 top-left\n"
    "rock 21 24 bottom-left\n"
    "rock 27 21 top-right\n"
    "\n"
    "people_cap 450\n"
    "thug_cap 12\n"
    "cop_cap 5\n"
    "meter_food 60\n"
    "drain_interval 3000\n",
};

}  // namespace

bool make_pack(const std::string &dir) {
    return write_painted_stages({&first_steps, &rocks_in_the_road, &cops_and_thugs, &long_way_round, &many_doors,
                                 &side_streets, &rocks_and_gangs, &big_town},
                                dir);
}

}  // namespace gen
