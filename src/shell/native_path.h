// The game keeps paths as UTF-8 text in std::string, as they arrive from the
// command line, the environment and raylib (on Windows the exe's manifest
// makes the narrow calls UTF-8). std::filesystem on Windows reads and writes
// a narrow string in another encoding, so every path goes to and from it
// through these two.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path native_path(const std::string &text);
std::string path_text(const std::filesystem::path &path);
