// The game's icon: the cat's idle frame from the sprite sheet on a round
// night-sky sticker like the title's pictures, in the sizes desktops ask for,
// and one Windows .ico holding them all.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gen.h"
#include "palette.h"

namespace gen {

namespace {

using art::Canvas;
using art::rgb;

constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};
// The page's install icons, larger than a Windows icon holds.
constexpr int PAGE_ICON_SIZES[] = {192, 512};
// The cat's idle frame in tex_16x.png: column 7, row 0, 16 x 20 pixels.
constexpr int CAT_FRAME_X = 7 * 16, CAT_FRAME_W = 16, CAT_FRAME_H = 20;
const Color NIGHT = rgb(60, 40, 110);

Canvas canvas_of(const Image &image, int x, int y, int w, int h) {
    Canvas c(w, h);
    Color *colours = LoadImageColors(image);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (x + col < image.width && y + row < image.height)
                c.set(col, row, colours[(y + row) * image.width + x + col]);
    UnloadImageColors(colours);
    return c;
}

// The frame cut down to its drawn pixels.
Canvas trimmed(const Canvas &c) {
    int x0 = c.w, y0 = c.h, x1 = -1, y1 = -1;
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            if (c.opaque(x, y)) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return Canvas(1, 1);
    return c.sub(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void blit_centred(Canvas &onto, const Canvas &picture) {
    onto.blit(picture, (onto.w - picture.w) / 2, (onto.h - picture.h) / 2);
}

// A sticker of `size` pixels with the cat enlarged `k` times on it.
Canvas sticker(int size, const Canvas &cat, int k) {
    const float middle = size / 2.0f, unit = size / 32.0f;
    Canvas c(size, size);
    c.disc(middle, middle, middle - 0.5f, pal::ink);
    c.disc(middle, middle, middle - 1.5f * unit, art::scale_rgb(NIGHT, 1.6f));
    c.disc(middle, middle + 0.5f * unit, middle - 2.5f * unit, NIGHT);
    blit_centred(c, k > 1 ? cat.scaled(k) : cat);
    return c;
}

// The smallest size has no room for the sticker: the cat alone.
Canvas icon(int size, const Canvas &cat) {
    if (size == 16) {
        Canvas c(16, 16);
        blit_centred(c, cat);
        return c;
    }
    if (size == 48) return sticker(48, cat, 2);
    return sticker(32, cat, 1).scaled(size / 32);
}

void put16(std::vector<unsigned char> &out, unsigned v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}
void put32(std::vector<unsigned char> &out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// An .ico file whose entries are whole PNG files, as Windows reads them.
bool save_ico(const std::vector<Canvas> &icons, const std::string &path) {
    std::vector<std::vector<unsigned char>> pngs;
    for (const Canvas &c : icons) {
        Image image = c.image();
        int size = 0;
        unsigned char *png = ExportImageToMemory(image, ".png", &size);
        UnloadImage(image);
        if (png == nullptr) return false;
        pngs.emplace_back(png, png + size);
        MemFree(png);
    }
    std::vector<unsigned char> out;
    put16(out, 0);   // reserved
    put16(out, 1);   // icon
    put16(out, static_cast<unsigned>(icons.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        out.push_back(static_cast<unsigned char>(icons[i].w % 256));   // 0 means 256
        out.push_back(static_cast<unsigned char>(icons[i].h % 256));
        out.push_back(0);   // no palette
        out.push_back(0);
        put16(out, 1);      // colour planes
        put16(out, 32);     // bits per pixel
        put32(out, static_cast<uint32_t>(pngs[i].size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(pngs[i].size());
    }
    for (const auto &png : pngs) out.insert(out.end(), png.begin(), png.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

bool make_icons(const std::string &assets) {
    const std::string sheet_path = assets + "/gfx/tex_16x.png";
    Image sheet = LoadImage(sheet_path.c_str());
    if (sheet.data == nullptr) {
        std::printf("asset_gen: the icon needs %s\n", sheet_path.c_str());
        return false;
    }
    const Canvas cat = trimmed(canvas_of(sheet, CAT_FRAME_X, 0, CAT_FRAME_W, CAT_FRAME_H));
    UnloadImage(sheet);

    std::filesystem::create_directories(assets + "/icons");
    bool ok = true;
    std::vector<Canvas> icons;
    for (int size : ICON_SIZES) {
        icons.push_back(icon(size, cat));
        ok &= save(icons.back(), assets + "/icons/vornash_" + std::to_string(size) + ".png");
    }
    for (int size : PAGE_ICON_SIZES) ok &= save(icon(size, cat), assets + "/icons/vornash_" + std::to_string(size) + ".png");
    const std::string ico = assets + "/icons/vornash.ico";
    if (!save_ico(icons, ico)) {
        std::printf("asset_gen: could not write %s\n", ico.c_str());
        ok = false;
    }
    return ok;
}

}  // namespace gen
