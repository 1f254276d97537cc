// Where the game's data (the gfx/, shaders/ and sfx/ folders) is found: the
// folder named by VORNASH_DATA, the executable's own folder (as in a build
// folder) or the installed data folder beside the executable's folder:
// <prefix>/share/vornash for <prefix>/bin, <prefix>/share/games/vornash for
// <prefix>/games. The working directory plays no part.
#pragma once

#include <string>
#include <vector>

// The folders to look in, in order, each ending in '/'. `env_value` is the
// value of VORNASH_DATA (nullptr or "" when unset); `app_dir` is the
// executable's folder, ending in '/'.
std::vector<std::string> data_folder_candidates(const char *env_value, const std::string &app_dir);
// The files of `files` (paths relative to a data folder) that the folder
// does not have; empty when it holds them all.
std::vector<std::string> missing_game_files(const std::string &folder, const std::vector<const char *> &files);
// Picks the first candidate that holds every one of `files`: a folder
// missing any is not the game's data. When none does, returns false and
// leaves the one line to tell the player in `message`, naming what a folder
// that looks like game data lacks.
bool choose_data_folder(const std::vector<std::string> &candidates, const std::vector<const char *> &files,
                        std::string *message);
// Looks where the running game should look (the environment and the
// executable's folder) for a folder with all the catalogue's files, and
// prints the message when none has them (and leaves it in `problem`).
bool find_data_folder(std::string *problem = nullptr);

// The path of a data file such as "gfx/tex_tiles.png" in the chosen folder
// (relative to the working directory until a folder is chosen).
std::string data_path(const char *file);
// No folder chosen, as the program starts.
void forget_data_folder();
