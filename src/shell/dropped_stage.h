// A stage dropped onto the window (or the page): its map picture among the
// dropped files, with the stage file beside it, checked as the checker does;
// a stage without problems is kept in the player's stages folder, where the
// stage list finds it again.
#pragma once

#include <string>
#include <vector>

// The first map picture (*.png) among the dropped paths; "" for none.
std::string dropped_map(const std::vector<std::string> &paths);

// Copies the map picture and its stage file (when there is one) into
// `folder` under their own names, or under a numbered name when a different
// stage already has the name; a copy already there is used as it is.
// Returns the kept map's path, or "" with the reason in `error`.
std::string keep_stage_in(const std::string &map_path, const std::string &folder, std::string *error);

// Looks at what was dropped since the last look, and at a shared link the
// game was opened with. Nothing: "". A stage that cannot be played has its
// problems shown and gives "". Otherwise the path of the stage to play: its
// copy in the player's stages, or where it came from when it cannot be kept.
std::string take_dropped_stage();
