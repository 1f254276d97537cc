/*
 * Converts between UTF-8 text and filesystem paths: Windows goes through char8_t strings, which
 * the library reads as UTF-8; other systems use the narrow string directly.
 */
#include "shell/native_path.h"

#ifdef _WIN32
std::filesystem::path native_path(const std::string &text) {
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string path_text(const std::filesystem::path &path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
#else
std::filesystem::path native_path(const std::string &text) { return std::filesystem::path(text); }

std::string path_text(const std::filesystem::path &path) { return path.string(); }
#endif
