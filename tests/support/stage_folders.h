// A game data folder and a saved-files folder of a test's own, with the
// stage list's three folders (pack/, examples/ and the player's stages) to
// fill with stages. Saving is switched off again afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "raylib.h"
#include "shell/data_folder.h"
#include "shell/saved_files.h"
#include "support/source_assets.h"
#include "support/temp_folder.h"

struct StageFolders {
    TempFolder root;
    std::filesystem::path data = root.path / "data";
    std::filesystem::path saved = root.path / "saved";
    std::filesystem::path pack = data / "pack";
    std::filesystem::path examples = data / "examples";
    std::filesystem::path own = saved / "stages";

    StageFolders() {
        for (const auto &folder : {pack, examples, own}) std::filesystem::create_directories(folder);
        std::string ignored;
        choose_data_folder({data.string() + "/"}, {}, &ignored);
        use_saved_files_folder(saved.string());
    }
    ~StageFolders() { use_saved_files_folder(""); }
    StageFolders(const StageFolders &) = delete;
    StageFolders &operator=(const StageFolders &) = delete;

    // One of the example stages copied into a folder under a name of its own.
    static std::string copy_example(const std::string &example, const std::filesystem::path &folder,
                                    const std::string &name) {
        const auto to = folder / (name + ".png");
        std::filesystem::copy_file(source_example(example + ".png"), to);
        std::filesystem::copy_file(source_example(example + ".stage"), folder / (name + ".stage"));
        return to.string();
    }
    // The same with one block painted a colour outside the palette.
    static std::string copy_with_stray_colour(const std::string &example, const std::filesystem::path &folder,
                                              const std::string &name, int column, int row) {
        const std::string path = copy_example(example, folder, name);
        Image map = LoadImage(path.c_str());
        ImageDrawPixel(&map, column, row, Color{250, 0, 0, 255});
        ExportImage(map, path.c_str());
        UnloadImage(map);
        return path;
    }
    static void write(const std::filesystem::path &path, const std::string &bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
};
