// A one-line description of the game's state, printed at the end of a replay.
#pragma once

#include <cstdint>
#include <string>

// Active walkers (people, cops, thugs) whose ground point is off the map.
int32_t walkers_outside_map();
// "frames=... screen_state=... stage=..." and the counts of the pool, for the end of a run.
std::string game_summary(int64_t frames);
