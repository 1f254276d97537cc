// asset_gen <assets dir>: draws, synthesises and writes every picture, font,
// shader, sound and stage map of the game into <assets dir>/gfx, /shaders and
// /sfx, and the stage pack into /pack. asset_gen --examples <dir>: writes the example custom stages. The output depends on nothing but this program: no clock, no input
// files, one seeded random source per asset.
#include <cstdio>
#include <filesystem>

#include "gen.h"

namespace gen {

bool save(const art::Canvas &c, const std::string &path) {
    if (!c.save(path)) {
        std::printf("asset_gen: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace gen

int main(int argc, char **argv) {
    const bool examples = argc == 3 && std::string(argv[1]) == "--examples";
    if (argc != 2 && !examples) {
        std::printf("usage: asset_gen <output assets dir>\n"
                    "       asset_gen --examples <output examples dir>\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    if (examples) {
        std::filesystem::create_directories(argv[2]);
        if (gen::make_examples(argv[2])) return 0;
        std::printf("asset_gen: FAILED\n");
        return 1;
    }
    std::string root = argv[1];
    for (const char *sub : {"gfx", "shaders", "sfx", "pack"}) std::filesystem::create_directories(root + "/" + sub);

    bool ok = true;
    ok &= gen::make_maps(root);
    ok &= gen::make_tiles(root);
    ok &= gen::make_sprites(root);
    ok &= gen::make_buildings(root);
    ok &= gen::make_pumpkin(root);
    ok &= gen::make_hud(root);
    ok &= gen::make_screens(root);
    ok &= gen::make_fonts(root);
    ok &= gen::make_shaders(root);
    ok &= gen::make_sounds(root);
    ok &= gen::make_icons(root);
    ok &= gen::make_pack(root + "/pack");
    if (!ok) {
        std::printf("asset_gen: FAILED\n");
        return 1;
    }
    return 0;
}
