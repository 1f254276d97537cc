// damage_assets <assets dir> <out dir>: copies the game's asset folders and
// damages files of every kind the way a broken download or a hostile file
// would: a sound whose header claims 2 GiB, sounds and pictures cut short,
// pictures that break the image-font layout, shaders that do not compile and
// maps that are cut or far too big. The game must start from the copy and
// play on.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "raylib.h"
#include "support/damaged_files.h"

namespace fs = std::filesystem;

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: damage_assets <assets dir> <out dir>\n");
        return 2;
    }
    const fs::path from = argv[1];
    const fs::path to = argv[2];
    SetTraceLogLevel(LOG_WARNING);
    fs::create_directories(to);
    for (const char *folder : {"gfx", "shaders", "sfx"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    auto original = [&](const char *file) { return read_bytes((from / file).string()); };
    auto replace = [&](const char *file, const std::string &bytes) { write_bytes((to / file).string(), bytes); };
    auto replace_picture = [&](const char *file, Image picture) {
        ExportImage(picture, (to / file).string().c_str());
        UnloadImage(picture);
    };

    replace("sfx/081.wav", wav_claiming(original("sfx/081.wav"), 0x7ffffff0u));   // confirm
    replace("sfx/666.ogg", first_half(original("sfx/666.ogg")));                    // meow
    replace("sfx/200.wav", original("sfx/200.wav").substr(0, 30));                  // menu move
    replace("sfx/041.wav", "");                                                     // attractor drop

    replace("gfx/tex_title.png", first_half(original("gfx/tex_title.png")));
    replace("gfx/tex_16x.png", "not a picture");

    replace_picture("gfx/16x_bubble.png", image_font_picture(1, 3, {}));                      // key colour only
    replace_picture("gfx/3x_square.png", image_font_picture(1, 2, {std::vector<int>(300, 1)}));   // too many glyphs
    replace_picture("gfx/7x_buck.png", image_font_picture(1, 5, {{2, 2}, {2, 2}}, 3));         // last row cut
    replace("gfx/c_font.png", first_half(original("gfx/c_font.png")));

    replace("shaders/wave.fs", "#version 330\nvoid main() { this does not compile }\n");
    replace("shaders/scroll_xy.fs", first_half(original("shaders/scroll_xy.fs")));

    replace("gfx/map_0.png", first_half(original("gfx/map_0.png")));
    replace_picture("gfx/map_1.png", GenImageWhiteNoise(64, 64, 0.5f));
    return 0;
}
