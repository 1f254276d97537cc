// The asset generator's parts: each writes its files below the assets folder.
#pragma once

#include <string>

#include "canvas.h"

namespace gen {

// Every function returns false (after printing why) when a file could not be
// written or a self-check of the content failed.
bool make_maps(const std::string &assets);
bool make_tiles(const std::string &assets);
bool make_sprites(const std::string &assets);
bool make_buildings(const std::string &assets);
bool make_pumpkin(const std::string &assets);
bool make_hud(const std::string &assets);
bool make_screens(const std::string &assets);
bool make_fonts(const std::string &assets);
bool make_shaders(const std::string &assets);
bool make_sounds(const std::string &assets);
// The example custom stages, map pictures and stage files, into `dir`.
bool make_examples(const std::string &dir);
// The stage pack, played in the order of its file names, into `dir`.
bool make_pack(const std::string &dir);
bool make_icons(const std::string &assets);   // after make_sprites: drawn from its sheet

bool save(const art::Canvas &c, const std::string &path);

// The fed pumpkin of the closing screen (drawn with the other pumpkins).
art::Canvas proud_pumpkin();

}  // namespace gen
