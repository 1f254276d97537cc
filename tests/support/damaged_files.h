// Damaged copies of asset files: cut short, lying in a header, flipped at
// random, or pictures that break the image-font layout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "raylib.h"

inline std::string read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void write_bytes(const std::string &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string first_half(const std::string &bytes) { return bytes.substr(0, bytes.size() / 2); }

// A WAV whose data chunk claims `claimed` bytes with none of them present.
inline std::string wav_claiming(const std::string &wav, uint32_t claimed) {
    const size_t data = wav.find("data");
    if (data == std::string::npos) return wav;
    std::string out = wav.substr(0, data + 4);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((claimed >> (8 * i)) & 0xff);
    return out;
}

// One random mutation: a few bytes overwritten, a cut, or a run of bytes
// dropped or repeated.
inline std::string mutate(const std::string &bytes, std::mt19937 &rng) {
    std::string out = bytes;
    if (out.empty()) return out;
    auto at = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    switch (at(4)) {
        case 0:
            for (size_t k = 1 + at(8); k > 0; --k) out[at(out.size())] = static_cast<char>(at(256));
            break;
        case 1:
            out.resize(at(out.size()));
            break;
        case 2: {
            const size_t from = at(out.size());
            out.erase(from, 1 + at(64));
            break;
        }
        default: {
            const size_t from = at(out.size());
            out.insert(from, out.substr(from, 1 + at(64)));
            break;
        }
    }
    return out;
}

// An image font picture: magenta everywhere but white glyph boxes of the
// given widths, one vector per row, `margin` pixels apart and from the top
// left. `cut` pixels are taken off the bottom.
inline Image image_font_picture(int margin, int glyph_height, const std::vector<std::vector<int>> &rows, int cut = 0) {
    int width = margin;
    for (const std::vector<int> &row : rows) {
        int w = margin;
        for (int g : row) w += g + margin;
        width = std::max(width, w);
    }
    const int height = margin + static_cast<int>(rows.size()) * (glyph_height + margin) - cut;
    Image image = GenImageColor(width, std::max(height, 1), MAGENTA);
    int y = margin;
    for (const std::vector<int> &row : rows) {
        int x = margin;
        for (int g : row) {
            ImageDrawRectangle(&image, x, y, g, glyph_height, WHITE);
            x += g + margin;
        }
        y += glyph_height + margin;
    }
    return image;
}
