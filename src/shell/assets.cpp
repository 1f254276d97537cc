#include "shell/assets.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/plain_pictures.h"
#include "draw/screens.h"
#include "shell/asset_loaders.h"
#include "shell/audio_start.h"
#include "shell/data_folder.h"
#include "shell/display_loss.h"
#include "shell/game_log.h"
#include "shell/pointer.h"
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

// Which cells of the picture have no transparent pixel.
std::vector<bool> find_opaque_cells(const Image &image, int cell_width) {
    std::vector<bool> opaque;
    if (!IsImageValid(image)) return opaque;
    Color *pixels = LoadImageColors(image);
    if (pixels == nullptr) return opaque;
    const int width = cell_width > 0 ? cell_width : image.width;
    for (int left = 0; left + width <= image.width; left += width)
        opaque.push_back(strip_is_opaque(pixels, image, left, width));
    UnloadImageColors(pixels);
    return opaque;
}

// Where an asset is loaded: before the first frame, when the title's first
// frame draws it or a new game's reset hands it out before that frame (the
// cat's sheet, and a free slot's); else once that frame is shown, so that the
// window shows the title sooner.
enum LoadPart : bool { LATER = false, FIRST_FRAME = true };

// How a picture is drawn: only tinted; untinted too, from a blue-first twin
// (see draw/plain_pictures.h); or only untinted, when it is stored blue first
// itself where pictures are, with no other copy.
enum class Drawn { TINTED, ALSO_PLAIN, ONLY_PLAIN };
using enum Drawn;

struct TextureEntry {
    Texture2D *handle;
    const char *file;
    LoadPart part;
    Drawn drawn = TINTED;
};

// Load order of the pictures before the maps.
const TextureEntry pictures[] = {
    // The logo, drawn only as it is.
    {&tex_title, "gfx/tex_title.png", FIRST_FRAME, ONLY_PLAIN},
    {&tex_title_bg, "gfx/tex_title_bg.png", FIRST_FRAME},
    {&tex_summary_bg, "gfx/tex_summary_bg.png", LATER},
    {&tex_pumpkin, "gfx/tex_pumpkin.png", LATER, ALSO_PLAIN},
    {&tex_tiny_pumpkin, "gfx/tex_tiny_pumpkin.png", LATER, ALSO_PLAIN},
    {&tex_smile, "gfx/tex_smile.png", LATER, ALSO_PLAIN},
    {&tex_ui, "gfx/tex_ui.png", LATER, ALSO_PLAIN},
    // The touch controls' tab, shown from the first touch on.
    {&tex_ui_tab, "gfx/tex_ui_tab.png", FIRST_FRAME, ALSO_PLAIN},
    {&tex_cross_v, "gfx/tex_cross_v.png", LATER, ALSO_PLAIN},
    {&tex_cross_h, "gfx/tex_cross_h.png", LATER, ALSO_PLAIN},
    {&tex_tiles, "gfx/tex_tiles.png", LATER, ALSO_PLAIN},
    {&tex_buildings, "gfx/tex_buildings.png", LATER, ALSO_PLAIN},
    {&tex_emoji[0], "gfx/tex_emoji_1.png", FIRST_FRAME},
    {&tex_emoji[1], "gfx/tex_emoji_2.png", FIRST_FRAME},
    {&tex_emoji[2], "gfx/tex_emoji_3.png", FIRST_FRAME},
    {&tex_emoji[3], "gfx/tex_emoji_4.png", FIRST_FRAME},
};

// Load order of the sheets after the maps.
const TextureEntry sheets[] = {
    {&tex_16x, "gfx/tex_16x.png", FIRST_FRAME, ALSO_PLAIN},
    {&tex_32x, "gfx/tex_32x.png", FIRST_FRAME, ALSO_PLAIN},
    {&tex_64x, "gfx/tex_64x.png", LATER, ALSO_PLAIN},
    {&box_tex, "gfx/box_tex.png", LATER},
    {&t_segment, "gfx/t_segment.png", LATER},
    {&t_border, "gfx/t_border.png", LATER},
    {&t_sucker, "gfx/t_sucker.png", LATER},
};

// The built-in stages' maps, by stage number, and what the player picks to
// play each of them. They are loaded before the first frame, which names a
// map that cannot be read.
const char *const map_files[] = {"gfx/map_0.png", "gfx/map_1.png"};
const char *const map_stage_names[] = {"the tutorial", "the main stage"};
static_assert(sizeof map_files / sizeof map_files[0] == BUILT_IN_MAP_COUNT && BUILT_IN_MAP_COUNT <= MAP_IMAGE_COUNT);

struct FontEntry {
    Font *handle;
    const char *file;
    LoadPart part;
};

const FontEntry fonts[] = {
    {&font_16x_bubble, "gfx/16x_bubble.png", FIRST_FRAME},
    {&font_3x_square, "gfx/3x_square.png", FIRST_FRAME},
    {&font_7x_buck, "gfx/7x_buck.png", LATER},
    {&font_c_font, "gfx/c_font.png", LATER},
};

// The shaders and the sounds are loaded later.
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

// A picture decoded, with its opaque cells, its screen copy and its
// blue-first twin's pixels for one that has them.
struct DecodedPicture {
    Image image;
    std::vector<bool> opaque;
    Image screen_copy;
    Image plain_twin;
};

// The screen copy of a whole opaque picture, square with a side that
// divides the screen's, in the render target's layout: bottom row first,
// blue first. An empty image for any other picture.
Image screen_copy_image(const OpaqueCells &cells, const DecodedPicture &decoded) {
    const Image &image = decoded.image;
    const bool fits = image.width > 0 && image.width == image.height && SCREEN_PIXELS % image.width == 0;
    if (!fits || cells.cell_width != 0 || decoded.opaque.empty() || !decoded.opaque[0]) return Image{};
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
// it needs the GPU or changes the catalogue, so this may run on another
// thread.
DecodedPicture decode_picture(const TextureEntry &entry, bool blue_first) {
    DecodedPicture decoded{load_image_checked(data_path(entry.file).c_str()), {}, Image{}, Image{}};
    if (const OpaqueCells *cells = opaque_cells_of(entry.handle)) {
        decoded.opaque = find_opaque_cells(decoded.image, cells->cell_width);
        if (blue_first) decoded.screen_copy = screen_copy_image(*cells, decoded);
    }
    if (blue_first && entry.drawn != TINTED) decoded.plain_twin = plain_twin_image(decoded.image);
    return decoded;
}

constexpr size_t PICTURE_COUNT = sizeof pictures / sizeof pictures[0];
constexpr size_t SHEET_COUNT = sizeof sheets / sizeof sheets[0];

// One part of the catalogue read from its files and decoded: all of it that
// needs neither the GPU nor the audio device. Each list follows its table,
// the pictures then the sheets; an entry of the other part stays empty.
struct DecodedPart {
    LoadPart part;
    std::vector<DecodedPicture> pictures;
    std::vector<Image> fonts;
    std::vector<Wave> waves;
};

DecodedPart decode_part(LoadPart part, bool blue_first) {
    DecodedPart decoded{part, {}, {}, {}};
    decoded.pictures.reserve(PICTURE_COUNT + SHEET_COUNT);
    for (const TextureEntry &entry : pictures)
        decoded.pictures.push_back(entry.part == part ? decode_picture(entry, blue_first) : DecodedPicture{});
    for (const TextureEntry &entry : sheets)
        decoded.pictures.push_back(entry.part == part ? decode_picture(entry, blue_first) : DecodedPicture{});
    for (const FontEntry &entry : fonts)
        decoded.fonts.push_back(entry.part == part ? load_image_checked(data_path(entry.file).c_str()) : Image{});
    for (const SoundRow &row : sound_rows)
        decoded.waves.push_back(part == LATER ? load_wave_checked(data_path(row.file).c_str()) : Wave{});
    return decoded;
}

// Decoding started before the window opened, when it was: the first part is
// handed over as soon as it is done, the later part when the thread ends.
std::future<DecodedPart> first_part_ahead;
std::future<DecodedPart> later_part_ahead;

DecodedPart decoded_part(LoadPart part) {
    std::future<DecodedPart> &ahead = part == FIRST_FRAME ? first_part_ahead : later_part_ahead;
    return ahead.valid() ? ahead.get() : decode_part(part, pictures_blue_first());
}

// Hands the decoded pictures of the part to the GPU in the order of their
// entries, all but their screen copies (upload_screen_copies).
void upload_textures(const TextureEntry *entries, size_t count, DecodedPart &decoded, size_t first) {
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].part != decoded.part) continue;
        DecodedPicture &picture = decoded.pictures[first + i];
        // A picture drawn only plain is its own twin where it has one.
        const Texture2D own_twin =
            entries[i].drawn == ONLY_PLAIN ? load_plain_only_texture(picture.plain_twin) : Texture2D{};
        *entries[i].handle = own_twin.id != 0 ? own_twin : texture_from_image_checked(picture.image);
        if (OpaqueCells *cells = opaque_cells_of(entries[i].handle)) cells->opaque = std::move(picture.opaque);
        if (own_twin.id == 0) keep_plain_twin(*entries[i].handle, load_blue_first_texture(picture.plain_twin));
    }
}

// The screen copies of the part's pictures that have them: only the frames
// after the first copy backgrounds in from them.
void upload_screen_copies(const TextureEntry *entries, size_t count, const DecodedPart &decoded, size_t first) {
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].part != decoded.part) continue;
        if (OpaqueCells *cells = opaque_cells_of(entries[i].handle))
            cells->screen_copy = load_blue_first_texture(decoded.pictures[first + i].screen_copy);
    }
}

// The decoded screen copy of the picture `handle` in the part, or null.
const Image *decoded_screen_copy(const DecodedPart &decoded, const Texture2D *handle) {
    for (size_t i = 0; i < PICTURE_COUNT; ++i) {
        if (pictures[i].handle == handle && pictures[i].part == decoded.part) return &decoded.pictures[i].screen_copy;
    }
    return nullptr;
}

// The decoded pixels of a part, once they are on the GPU.
void free_decoded_pictures(DecodedPart &decoded) {
    for (DecodedPicture &picture : decoded.pictures) {
        UnloadImage(picture.image);
        UnloadImage(picture.screen_copy);
        UnloadImage(picture.plain_twin);
        picture = DecodedPicture{};
    }
}

void load_fonts(DecodedPart &decoded) {
    for (size_t i = 0; i < sizeof fonts / sizeof fonts[0]; ++i) {
        if (fonts[i].part != decoded.part) continue;
        *fonts[i].handle = font_from_image_checked(decoded.fonts[i], data_path(fonts[i].file).c_str());
        UnloadImage(decoded.fonts[i]);
    }
}

// A shader that did not load is raylib's default one: it has none of these
// uniforms, so its locations stay -1 and nothing is set on it.
void load_shaders() {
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
}

// Every sound is loaded before any is tuned.
void load_sounds(DecodedPart &decoded) {
    load_sounds_quietly([&] {
        for (size_t i = 0; i < sizeof sound_rows / sizeof sound_rows[0]; ++i) {
            sounds[sound_rows[i].slot] = sound_from_wave_checked(decoded.waves[i]);
            UnloadWave(decoded.waves[i]);
            decoded.waves[i] = Wave{};
        }
    });
    for (const SoundRow &row : sound_rows) {
        if (!row.keeps_defaults) set_sound(row.slot, row.pitch, row.volume);
    }
}

// Whether the later part is still to be loaded: from the start-up that
// loaded the first part until finish_loading_catalogue.
bool later_part_due = false;
// The first part's pixels, uploaded at start-up but for their screen copies,
// which follow with the later part; then freed: the first frame waits for
// neither.
DecodedPart first_part_uploaded{};

// What the first frame needs, the decoded first part on the GPU; the maps,
// which that frame names when one cannot be read, on the way.
void load_first_frame_catalogue() {
    DecodedPart first = decoded_part(FIRST_FRAME);
    upload_textures(pictures, PICTURE_COUNT, first, 0);
    for (int32_t stage = 0; stage < BUILT_IN_MAP_COUNT; ++stage) map_images[stage] = load_stage_map(stage);
    upload_textures(sheets, SHEET_COUNT, first, PICTURE_COUNT);
    load_fonts(first);
    first_part_uploaded = std::move(first);
    later_part_due = true;
}

}  // namespace

void start_decoding_catalogue() {
    // The browser build has no threads: there each part is decoded when it
    // is loaded.
#if !defined(__EMSCRIPTEN__)
    // Only desktop OpenGL builds have threads, and they all blit into a
    // blue-first target.
    const bool blue_first = pictures_blue_first();
    std::promise<DecodedPart> first_part;
    first_part_ahead = first_part.get_future();
    later_part_ahead = std::async(std::launch::async, [first_part = std::move(first_part), blue_first]() mutable {
        first_part.set_value(decode_part(FIRST_FRAME, blue_first));
        return decode_part(LATER, blue_first);
    });
#endif
}


void finish_loading_catalogue() {
    if (!later_part_due) return;
    later_part_due = false;
    DecodedPart later = decoded_part(LATER);
    upload_textures(pictures, PICTURE_COUNT, later, 0);
    upload_textures(sheets, SHEET_COUNT, later, PICTURE_COUNT);
    for (const DecodedPart *part : {&first_part_uploaded, &later}) {
        upload_screen_copies(pictures, PICTURE_COUNT, *part, 0);
        upload_screen_copies(sheets, SHEET_COUNT, *part, PICTURE_COUNT);
    }
    free_decoded_pictures(later);
    free_decoded_pictures(first_part_uploaded);
    load_fonts(later);
    load_shaders();
    load_sounds(later);
}

void load_catalogue() {
    load_first_frame_catalogue();
    finish_loading_catalogue();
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
    free_decoded_pictures(first_part_uploaded);
    later_part_due = false;
}

namespace {

// Whether the window still waits for its icon and the hidden cursor, which
// come after the first frame is shown: the player sees that frame no later
// for them.
bool window_dressing_due = false;

// The render target, made holding the title's background where it has a
// screen copy: the title's first frame then starts from it as it is.
RenderTexture2D first_render_target() {
    RenderTexture2D target{};
    const Image *background = decoded_screen_copy(first_part_uploaded, &tex_title_bg);
    if (background != nullptr && background->width == SCREEN_PIXELS &&
        load_picture_target_holding(*background, target)) {
        background_in_target_from_start(tex_title_bg);
        return target;
    }
    return load_picture_target(SCREEN_PIXELS);
}

}  // namespace

void finish_start_up() {
    forget_background_in_target();
    if (window_dressing_due) {
        window_dressing_due = false;
        set_window_icon("icons/vornash_64.png");
        hide_cursor_after_first_frame();
    }
    finish_loading_catalogue();
}

void exit_handler() {
    if (!game_window_gone()) CloseWindow();
}

void start_up() {
    use_game_log();
    // Opening the window keeps one core busy for most of the start-up; the
    // files are read and decoded and the sound device opened meanwhile.
    start_decoding_catalogue();
    start_opening_audio_device();
    open_game_window();
    watch_display_connection();
    screen_size = Vector2{static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight())};
    fit_window_to_screen();
    finish_opening_audio_device();
    load_first_frame_catalogue();
    render_target = first_render_target();
    window_dressing_due = true;
    build_animation_table();

    const char *name = seam.gamepad_name(0);
    printf("Gamepad name = %s\n", name ? name : "");
    printf("Axis count   = %d\n", seam.gamepad_axis_count(0));
    fflush(stdout);
    atexit(exit_handler);
}
