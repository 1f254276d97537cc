// Where the game's data (the gfx/, shaders/ and sfx/ folders) is found: the
// folder named by VORNASH_DATA, the executable's own folder (as in a build
// folder) or the installed data folder <prefix>/share/vornash beside the
// executable's bin/. The working directory plays no part.
#pragma once

#include <string>
#include <vector>

// The folders to look in, in order, each ending in '/'. `env_value` is the
// value of VORNASH_DATA (nullptr or "" when unset); `app_dir` is the
// executable's folder, ending in '/'.
std::vector<std::string> data_folder_candidates(const char *env_value, const std::string &app_dir);
// True when the folder has at least one of gfx/, shaders/ and sfx/.
bool holds_game_data(const std::string &folder);
// Picks the first candidate that holds the data; when none does, returns
// false and leaves the one line to tell the player in `message`.
bool choose_data_folder(const std::vector<std::string> &candidates, std::string *message);
// Looks where the running game should look (the environment and the
// executable's folder) and prints the message when nothing is found.
bool find_data_folder();

// The path of a data file such as "gfx/tex_tiles.png" in the chosen folder
// (relative to the working directory until a folder is chosen).
std::string data_path(const char *file);
