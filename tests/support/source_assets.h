// Paths of the assets in the source tree, for tests that check what ships.
#pragma once

#include <filesystem>
#include <string>

// A file below assets/, e.g. source_asset("gfx/map_0.png").
inline std::string source_asset(const std::string &relative) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / "assets" / relative).string();
}

inline std::string shipped_map_path(int stage) { return source_asset("gfx/map_" + std::to_string(stage) + ".png"); }

// A file below examples/, e.g. source_example("long_street.png").
inline std::string source_example(const std::string &relative) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    return (root / "examples" / relative).string();
}
