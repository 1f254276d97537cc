// A one-line description of the game's state, printed at the end of a replay.
#pragma once

#include <cstdint>
#include <string>

std::string game_summary(int64_t frames);
