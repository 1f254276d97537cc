#include "shell/assets.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "draw/plain_pictures.h"
#include "shell/asset_loaders.h"
#include "shell/audio_start.h"
#include "shell/data_folder.h"
#include "shell/display_loss.h"
#include "shell/seam.h"
#include "shell/sound.h"
#include "shell/window.h"
#include "sim/animation.h"

Texture2D tex_title, tex_title_bg, tex_summary_bg, tex_pumpkin, tex_tiny_pumpkin, tex_smile;
Texture2D tex_ui, tex_ui_tab, tex_cross_v, tex_cross_h, tex_tiles, tex_buildings;
Texture2D tex_emoji[4];
Texture2D tex_16x, tex_32x, tex_64x, box_tex, t_segment, t_border, t_sucker;
Image map_images[MAP_IMAGE_COUNT];
Font font_16x_bubble, font_3x_square, font_7x_buck, font_c_font;
Shader wave_shader, scroll_shader;
int wave_locs[WAVE_UNIFORM_COUNT];
int scroll_locs[2];
RenderTexture2D render_target;
Vector2 screen_size;

namespace {

// The pictures that are drawn without blending where they have no
// transparent pixel, cut into cells: strips of cell_width pixels across
// the whole height, or the whole picture when cell_width is 0. Found out
// when they are loaded. A whole opaque picture (a background) is also kept
// as its screen copy: enlarged to the screen's size, its rows bottom first
// and its pixels blue first as the render target keeps them, so that a
// framebuffer blit copies it in as it is.
struct OpaqueCells {
    const Texture2D *picture;
    int cell_width;
    std::vector<bool> opaque;
    Texture2D screen_copy;
};

OpaqueCells opaque_cells[] = {
    {&tex_title_bg, 0, {}, {}},
    {&tex_summary_bg, 0, {}, {}},
    {&tex_tiles, TILE_CELL_PIXELS, {}, {}},
};

OpaqueCells *opaque_cells_of(const Texture2D *picture) {
    for (OpaqueCells &cells : opaque_cells) {
        if (cells.picture == picture) return &cells;
    }
    return nullptr;
}

bool strip_is_opaque(const Color *pixels, const Image &image, int left, int width) {
    for (int y = 0; y < image.height; ++y) {
        const Color *row = pixels + static_cast<size_t>(y) * image.width + left;
        for (int x = 0; x < width; ++x) {
            if (row[x].a != 255) return false;
        }
    }
    return true;
}

void find_opaque_cells(const Image &image, OpaqueCells *cells) {
    cells->opaque.clear();
    if (!IsImageValid(image)) return;
    Color *pixels = LoadImageColors(image);
    if (pixels == nullptr) return;
    const int width = cells->cell_width > 0 ? cells->cell_width : image.width;
    for (int left = 0; left + width <= image.width; left += width)
        cells->opaque.push_back(strip_is_opaque(pixels, image, left, width));
    UnloadImageColors(pixels);
}

struct TextureEntry {
    Texture2D *handle;
    const char *file;
    // Drawn untinted, from a blue-first twin (see draw/plain_pictures.h).
    bool plain = false;
};

// Load order of the pictures before the maps.
const TextureEntry pictures[] = {
    {&tex_title, "gfx/tex_title.png"},
    {&tex_title_bg, "gfx/tex_title_bg.png"},
    {&tex_summary_bg, "gfx/tex_summary_bg.png"},
    {&tex_pumpkin, "gfx/tex_pumpkin.png", true},
    {&tex_tiny_pumpkin, "gfx/tex_tiny_pumpkin.png", true},
    {&tex_smile, "gfx/tex_smile.png", true},
    {&tex_ui, "gfx/tex_ui.png", true},
    {&tex_ui_tab, "gfx/tex_ui_tab.png", true},
    {&tex_cross_v, "gfx/tex_cross_v.png", true},
    {&tex_cross_h, "gfx/tex_cross_h.png", true},
    {&tex_tiles, "gfx/tex_tiles.png", true},
    {&tex_buildings, "gfx/tex_buildings.png", true},
    {&tex_emoji[0], "gfx/tex_emoji_1.png"},
    {&tex_emoji[1], "gfx/tex_emoji_2.png"},
    {&tex_emoji[2], "gfx/tex_emoji_3.png"},
    {&tex_emoji[3], "gfx/tex_emoji_4.png"},
};

// Load order of the sheets after the maps.
const TextureEntry sheets[] = {
    {&tex_16x, "gfx/tex_16x.png", true}, {&tex_32x, "gfx/tex_32x.png", true}, {&tex_64x, "gfx/tex_64x.png", true},
    {&box_tex, "gfx/box_tex.png"},       {&t_segment, "gfx/t_segment.png"},   {&t_border, "gfx/t_border.png"},
    {&t_sucker, "gfx/t_sucker.png"},
};

// The built-in stages' maps, by stage number, and what the player picks to
// play each of them.
const char *const map_files[] = {"gfx/map_0.png", "gfx/map_1.png"};
const char *const map_stage_names[] = {"the tutorial", "the main stage"};
static_assert(sizeof map_files / sizeof map_files[0] == BUILT_IN_MAP_COUNT && BUILT_IN_MAP_COUNT <= MAP_IMAGE_COUNT);

struct FontEntry {
    Font *handle;
    const char *file;
};

const FontEntry fonts[] = {
    {&font_16x_bubble, "gfx/16x_bubble.png"},
    {&font_3x_square, "gfx/3x_square.png"},
    {&font_7x_buck, "gfx/7x_buck.png"},
    {&font_c_font, "gfx/c_font.png"},
};

constexpr const char *WAVE_SHADER_FILE = "shaders/wave.fs";
constexpr const char *SCROLL_SHADER_FILE = "shaders/scroll_xy.fs";

// Files the game loads but never draws or plays with: it looks and sounds
// the same without them, so a data folder is whole without them too.
const char *const unused_files[] = {"gfx/t_sucker.png", "gfx/c_font.png", WAVE_SHADER_FILE, SCROLL_SHADER_FILE};

// The notice of each built-in map that could not be read, or "".
std::string map_notices[BUILT_IN_MAP_COUNT];

// Every sound: its slot, its file and the pitch and volume set once it is
// loaded. The blast's second layer keeps raylib's defaults (full volume).
struct SoundRow {
    int slot;
    const char *file;
    float pitch, volume;
    bool keeps_defaults;
};

const SoundRow sound_rows[] = {
    {.slot = SFX_MENU_MOVE, .file = "sfx/200.wav", .pitch = 1.0f, .volume = 0.2f},
    {.slot = SFX_CONFIRM, .file = "sfx/081.wav", .pitch = 1.0f, .volume = 0.2f},
    {.slot = SFX_BLIP, .file = "sfx/201.wav", .pitch = 1.0f, .volume = 0.2f},
    {.slot = SFX_MEOW, .file = "sfx/666.ogg", .pitch = 1.0f, .volume = 1.0f},
    {.slot = SFX_ATTRACT, .file = "sfx/041.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_REPEL, .file = "sfx/014.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_BOMB_DROP, .file = "sfx/033.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_BLAST, .file = "sfx/010.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_BLAST_LAYER, .file = "sfx/017.wav", .keeps_defaults = true},
    {.slot = SFX_HIT_FIRST, .file = "sfx/070.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_HIT_FIRST + 1, .file = "sfx/071.wav", .pitch = 1.0f, .volume = 0.5f},
    {.slot = SFX_HIT_FIRST + 2, .file = "sfx/072.wav", .pitch = 1.0f, .volume = 0.5f},
};

const char *const wave_uniforms[WAVE_UNIFORM_COUNT] = {"secondes", "freqX", "freqY", "ampX",
                                                       "ampY",     "speedX", "speedY"};

// A picture decoded, with its screen copy and its blue-first twin's pixels
// when it has them.
struct DecodedPicture {
    Image image;
    Image screen_copy;
    Image plain_twin;
};

// The screen copy of a whole opaque picture, square with a side that
// divides the screen's, in the render target's layout: bottom row first,
// blue first. An empty image for any other picture.
Image screen_copy_image(const OpaqueCells &cells, const Image &image) {
    const bool fits = image.width > 0 && image.width == image.height && SCREEN_PIXELS % image.width == 0;
    if (!fits || cells.cell_width != 0 || !opaque_cell(*cells.picture, 0)) return Image{};
    Image copy = enlarged_bottom_up(image, SCREEN_PIXELS / image.width);
    swap_red_and_blue(&copy);
    return copy;
}

// The pixels of a picture's blue-first twin: its colours with red and blue
// swapped.
Image plain_twin_image(const Image &image) {
    if (!IsImageValid(image)) return Image{};
    Image twin = ImageCopy(image);
    ImageFormat(&twin, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    swap_red_and_blue(&twin);
    return twin;
}

// Decodes a picture and, for one drawn unblended where it can be, finds its
// opaque cells. Where pictures are drawn blue first, it also makes the
// picture's screen copy and, for one drawn plain, its twin's pixels. None of
// it needs the GPU, so this may run on another thread.
DecodedPicture decode_picture(const TextureEntry &entry, bool blue_first) {
    DecodedPicture decoded{load_image_checked(data_path(entry.file).c_str()), Image{}, Image{}};
    if (OpaqueCells *cells = opaque_cells_of(entry.handle)) {
        find_opaque_cells(decoded.image, cells);
        if (blue_first) decoded.screen_copy = screen_copy_image(*cells, decoded.image);
    }
    if (blue_first && entry.plain) decoded.plain_twin = plain_twin_image(decoded.image);
    return decoded;
}

constexpr size_t PICTURE_COUNT = sizeof pictures / sizeof pictures[0];
constexpr size_t SHEET_COUNT = sizeof sheets / sizeof sheets[0];

// The pictures, then the sheets, decoded.
std::vector<DecodedPicture> decode_pictures(bool blue_first) {
    std::vector<DecodedPicture> decoded;
    decoded.reserve(PICTURE_COUNT + SHEET_COUNT);
    for (const TextureEntry &entry : pictures) decoded.push_back(decode_picture(entry, blue_first));
    for (const TextureEntry &entry : sheets) decoded.push_back(decode_picture(entry, blue_first));
    return decoded;
}

// Decoding started before the window opened, when it was.
std::future<std::vector<DecodedPicture>> pictures_ahead;

// Hands decoded pictures to the GPU in the order of their entries.
void upload_textures(const TextureEntry *entries, size_t count, std::vector<DecodedPicture> &decoded, size_t first) {
    for (size_t i = 0; i < count; ++i) {
        DecodedPicture &picture = decoded[first + i];
        *entries[i].handle = texture_from_image_checked(picture.image);
        if (OpaqueCells *cells = opaque_cells_of(entries[i].handle))
            cells->screen_copy = load_blue_first_texture(picture.screen_copy);
        keep_plain_twin(*entries[i].handle, load_blue_first_texture(picture.plain_twin));
        UnloadImage(picture.image);
        UnloadImage(picture.screen_copy);
        UnloadImage(picture.plain_twin);
    }
}

// Every sound is loaded before any is tuned.
void load_sound_files() {
    for (const SoundRow &row : sound_rows) sounds[row.slot] = load_sound_checked(data_path(row.file).c_str());
}

}  // namespace

void start_decoding_pictures() {
    // The browser build has no threads: there the pictures are decoded when
    // the catalogue is loaded.
#if !defined(__EMSCRIPTEN__)
    // Only desktop OpenGL builds have threads, and they all blit into a
    // blue-first target.
    pictures_ahead = std::async(std::launch::async, decode_pictures, pictures_blue_first());
#endif
}

void load_catalogue() {
    std::vector<DecodedPicture> images =
        pictures_ahead.valid() ? pictures_ahead.get() : decode_pictures(pictures_blue_first());
    upload_textures(pictures, PICTURE_COUNT, images, 0);
    for (int32_t stage = 0; stage < BUILT_IN_MAP_COUNT; ++stage) map_images[stage] = load_stage_map(stage);
    upload_textures(sheets, SHEET_COUNT, images, PICTURE_COUNT);

    for (const FontEntry &entry : fonts) *entry.handle = load_font_checked(data_path(entry.file).c_str());

    // A shader that did not load is raylib's default one: it has none of
    // these uniforms, so its locations stay -1 and nothing is set on it.
    wave_shader = load_shader_checked(data_path(WAVE_SHADER_FILE).c_str());
    const bool wave_loaded = shader_loaded(wave_shader);
    for (int i = 0; i < WAVE_UNIFORM_COUNT; ++i)
        wave_locs[i] = wave_loaded ? GetShaderLocation(wave_shader, wave_uniforms[i]) : -1;
    if (wave_loaded)
        SetShaderValue(wave_shader, GetShaderLocation(wave_shader, "size"), &screen_size, SHADER_UNIFORM_VEC2);
    scroll_shader = load_shader_checked(data_path(SCROLL_SHADER_FILE).c_str());
    const bool scroll_loaded = shader_loaded(scroll_shader);
    scroll_locs[0] = scroll_loaded ? GetShaderLocation(scroll_shader, "offset_x") : -1;
    scroll_locs[1] = scroll_loaded ? GetShaderLocation(scroll_shader, "offset_y") : -1;

    load_sounds_quietly(load_sound_files);
    for (const SoundRow &row : sound_rows) {
        if (!row.keeps_defaults) set_sound(row.slot, row.pitch, row.volume);
    }
}

Image load_stage_map(int32_t stage) {
    const std::string path = data_path(map_files[stage]);
    Image map = load_image_checked(path.c_str());
    map_notices[stage].clear();
    if (IsImageValid(map)) return map;
    map_notices[stage] = std::string(map_files[stage]) + " cannot be read: " + map_stage_names[stage] + " is empty";
    std::printf("Map not loaded: %s cannot be read; %s plays without it\n", path.c_str(), map_stage_names[stage]);
    std::fflush(stdout);
    return map;
}

const char *map_notice(int32_t stage) {
    if (stage < 0 || stage >= BUILT_IN_MAP_COUNT || map_notices[stage].empty()) return nullptr;
    return map_notices[stage].c_str();
}

std::vector<const char *> needed_catalogue_files() {
    std::vector<const char *> files;
    auto add = [&](const char *file) {
        for (const char *unused : unused_files) {
            if (std::string_view(unused) == file) return;
        }
        files.push_back(file);
    };
    for (const TextureEntry &entry : pictures) add(entry.file);
    for (const char *file : map_files) add(file);
    for (const TextureEntry &entry : sheets) add(entry.file);
    for (const FontEntry &entry : fonts) add(entry.file);
    add(WAVE_SHADER_FILE);
    add(SCROLL_SHADER_FILE);
    for (const SoundRow &row : sound_rows) add(row.file);
    return files;
}

const Texture2D &screen_copy(const Texture2D &picture) {
    static const Texture2D none{};
    const OpaqueCells *cells = opaque_cells_of(&picture);
    return cells != nullptr ? cells->screen_copy : none;
}

bool opaque_cell(const Texture2D &picture, int cell) {
    const OpaqueCells *cells = opaque_cells_of(&picture);
    return cells != nullptr && cell >= 0 && static_cast<size_t>(cell) < cells->opaque.size() && cells->opaque[cell];
}

void forget_catalogue() {
    for (std::string &notice : map_notices) notice.clear();
    for (Image &map : map_images) {
        UnloadImage(map);
        map = Image{};
    }
    for (const TextureEntry &entry : pictures) *entry.handle = Texture2D{};
    for (const TextureEntry &entry : sheets) *entry.handle = Texture2D{};
    forget_plain_twins();
}

void exit_handler() {
    if (!game_window_gone()) CloseWindow();
}

void start_up() {
    SetTraceLogLevel(GAME_LOG_LEVEL);
    // Opening the window keeps one core busy for most of the start-up; the
    // pictures are decoded meanwhile.
    start_decoding_pictures();
    open_game_window();
    watch_display_connection();
    screen_size = Vector2{static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
    fit_window_to_screen();
    set_window_icon("icons/vornash_64.png");
    open_audio_device();
    HideCursor();
    render_target = load_picture_target(SCREEN_PIXELS);
    load_catalogue();
    build_animation_table();

    const char *name = seam.gamepad_name(0);
    printf("Gamepad name = %s\n", name ? name : "");
    printf("Axis count   = %d\n", seam.gamepad_axis_count(0));
    fflush(stdout);
    atexit(exit_handler);
}
