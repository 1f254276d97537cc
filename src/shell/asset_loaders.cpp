/*
 * Puts checks on both sides of raylib's loading calls. A file's type and size, and a picture's
 * header, are looked at before raylib decodes it; the decoded image, wave, font or shader is then
 * tested, and a rejected one is released and replaced by an empty value or raylib's default.
 * Decoding and handing over to the GPU or the mixer are separate steps, so a caller can decode
 * first and upload later, while the one-call loaders for sounds and fonts chain both and free the
 * decoded data between.
 */
#include "shell/asset_loaders.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "rlgl.h"
#include "shell/native_path.h"

namespace {

// A file that exists must be a regular file of a sane size before raylib
// reads it whole. A missing file is passed on so raylib reports it as usual.
bool asset_file_fits(const char *file) {
    // With an error code given, the filesystem calls report a failure through it instead of
    // throwing.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(native_path(file), error);
    if (!std::filesystem::exists(status)) return true;
    if (!std::filesystem::is_regular_file(status)) {
        TraceLog(LOG_WARNING, "ASSET: [%s] is not a regular file, left out", file);
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(native_path(file), error);
    if (error || size > static_cast<std::uintmax_t>(MAX_ASSET_BYTES)) {
        TraceLog(LOG_WARNING, "ASSET: [%s] is larger than %lld bytes, left out", file, MAX_ASSET_BYTES);
        return false;
    }
    return true;
}

// The size a PNG's header claims, read before raylib decodes the picture.
bool picture_fits(const char *file) {
    FILE *in = fopen(file, "rb");
    if (!in) return true;   // missing: raylib reports it
    unsigned char head[24] = {};
    const size_t got = fread(head, 1, sizeof head, in);
    fclose(in);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto word = [&](int at) {
        return (uint32_t{head[at]} << 24) | (uint32_t{head[at + 1]} << 16) | (uint32_t{head[at + 2]} << 8) | head[at + 3];
    };
    // A PNG opens with its 8-byte signature, then the IHDR chunk: length at byte 8, type at 12,
    // width at 16 and height at 20, both big-endian. A file shorter than these 24 bytes fails on
    // the count read.
    const bool png = got == sizeof head && std::memcmp(head, signature, sizeof signature) == 0 &&
                     std::memcmp(head + 12, "IHDR", 4) == 0;
    if (png && static_cast<long long>(word(16)) * word(20) <= MAX_PICTURE_PIXELS) return true;
    TraceLog(LOG_WARNING, "ASSET: [%s] is not a PNG picture of at most %lld pixels, left out", file,
             MAX_PICTURE_PIXELS);
    return false;
}

bool is_key_colour(Color c) { return c.r == 255 && c.g == 0 && c.b == 255 && c.a == 255; }

bool wave_within_bounds(const Wave &wave) {
    if (!IsWaveValid(wave)) return false;
    if (wave.sampleSize != 8 && wave.sampleSize != 16 && wave.sampleSize != 32) return false;
    if (wave.channels > MAX_SOUND_CHANNELS || wave.sampleRate > MAX_SOUND_RATE) return false;
    // The length is compared as frames, so there is no division by the rate: at 44100 Hz up to 2
    // 646 000 frames pass.
    return static_cast<double>(wave.frameCount) <= static_cast<double>(MAX_SOUND_SECONDS) * wave.sampleRate;
}

// The handle shares raylib's own program and location table, so whoever gets it does not own them.
Shader default_shader() { return Shader{static_cast<unsigned int>(rlGetShaderIdDefault()), rlGetShaderLocsDefault()}; }

}  // namespace

Image load_image_checked(const char *file) {
    if (!asset_file_fits(file) || !picture_fits(file)) return Image{};
    Image image = LoadImage(file);
    if (IsImageValid(image)) return image;
    UnloadImage(image);
    return Image{};
}

Image enlarged_bottom_up(const Image &image, int scale) {
    if (!IsImageValid(image) || scale < 1) return Image{};
    // Widened before multiplying, so that the product is not cut to int; once it is within the
    // limit, the int sizes below fit too.
    const long long enlarged_pixels = static_cast<long long>(image.width) * scale * image.height * scale;
    if (enlarged_pixels > MAX_PICTURE_PIXELS) return Image{};
    Color *pixels = LoadImageColors(image);
    if (pixels == nullptr) return Image{};
    const int width = image.width * scale;
    const int height = image.height * scale;
    auto *enlarged = static_cast<Color *>(MemAlloc(static_cast<unsigned int>(sizeof(Color) * width * height)));
    for (int y = 0; y < height; ++y) {
        // Dividing by the scale repeats each source row. With 2 rows and a scale of 2, y = 0 and 1
        // read row 1, the bottom one, and y = 2 and 3 read row 0.
        const Color *row = pixels + static_cast<size_t>(image.height - 1 - y / scale) * image.width;
        Color *out = enlarged + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = row[x / scale];
    }
    UnloadImageColors(pixels);
    return Image{enlarged, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

// Works in place, and a second call restores the picture. The format test matters because the
// pixels are walked as 4-byte colours.
void swap_red_and_blue(Image *image) {
    if (!IsImageValid(*image) || image->format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8) return;
    auto *pixels = static_cast<Color *>(image->data);
    const size_t count = static_cast<size_t>(image->width) * image->height;
    for (size_t i = 0; i < count; ++i) std::swap(pixels[i].r, pixels[i].b);
}

Texture2D texture_from_image_checked(const Image &image) {
    if (!IsImageValid(image)) return Texture2D{};
    Texture2D texture = LoadTextureFromImage(image);
    if (IsTextureValid(texture)) return texture;
    if (texture.id) UnloadTexture(texture);
    return Texture2D{};
}

Wave load_wave_checked(const char *file) {
    if (!asset_file_fits(file)) return Wave{};
    Wave wave = LoadWave(file);
    if (wave_within_bounds(wave)) return wave;
    // A wave without data was not decoded at all, so only one that has samples but breaks the
    // bounds is called damaged.
    if (wave.data) TraceLog(LOG_WARNING, "SOUND: [%s] is damaged, left silent", file);
    UnloadWave(wave);
    return Wave{};
}

Sound sound_from_wave_checked(const Wave &wave) {
    if (!wave.data) return Sound{};
    Sound sound = LoadSoundFromWave(wave);
    if (IsSoundValid(sound)) return sound;
    UnloadSound(sound);
    return Sound{};
}

// The wave can be freed straight away because raylib copies its samples into the sound's own
// buffer.
Sound load_sound_checked(const char *file) {
    Wave wave = load_wave_checked(file);
    const Sound sound = sound_from_wave_checked(wave);
    UnloadWave(wave);
    return sound;
}

// Walks the picture as raylib's own font scan does, but checks the edges at each step. The margin
// and the glyph height are measured once, at the first glyph, and then hold for the whole picture.
// With a margin of 1 and a height of 8, glyph rows start at y = 1, 10, 19 and so on.
int image_font_glyph_count(const Image &image) {
    if (!IsImageValid(image)) return 0;
    Color *pixels = LoadImageColors(image);
    const int w = image.width;
    const int h = image.height;
    auto key_at = [&](int x, int y) { return is_key_colour(pixels[y * w + x]); };

    // The key-colour margin: the first glyph pixel sits below and right of it.
    int spacing_x = -1;
    // Both stay -1 when the whole picture is the key colour, and the count is then 0.
    int spacing_y = -1;
    for (int y = 0; y < h && spacing_y < 0; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!key_at(x, y)) {
                spacing_x = x;
                spacing_y = y;
                break;
            }
        }
    }
    int count = 0;
    // A glyph pixel in the first row or column means there is no margin, so the picture is
    // refused.
    if (spacing_x > 0 && spacing_y > 0) {
        int glyph_height = 0;
        while (spacing_y + glyph_height < h && !key_at(spacing_x, spacing_y + glyph_height)) ++glyph_height;
        // Glyph rows follow each other with the same margin between them.
        for (int row = spacing_y; row < h && count >= 0; row += glyph_height + spacing_y) {
            int x = spacing_x;
            while (x < w && !key_at(x, row)) {
                // A glyph row cut off by the bottom edge, or one glyph too many, refuses the whole
                // picture: -1 ends both loops and is returned as 0.
                if (row + glyph_height > h || count == MAX_IMAGE_FONT_GLYPHS) {
                    count = -1;
                    break;
                }
                int width = 0;
                while (x + width < w && !key_at(x + width, row)) ++width;
                ++count;
                // The width is at least 1, since the loop condition found a glyph pixel at x, so
                // the scan always moves on.
                x += width + spacing_x;
            }
        }
    }
    UnloadImageColors(pixels);
    return count > 0 ? count : 0;
}

Font font_from_image_checked(const Image &image, const char *file) {
    // No warning here: an empty image means that its loading failed before this call.
    if (!image.data) return GetFontDefault();
    Font font{};
    // Only a picture that passed the scan reaches raylib; its first glyph stands for character 32,
    // the space.
    if (image_font_glyph_count(image) > 0) font = LoadFontFromImage(image, MAGENTA, 32);
    if (IsFontValid(font) && IsTextureValid(font.texture)) {
        SetTextureFilter(font.texture, TEXTURE_FILTER_POINT);
        return font;
    }
    TraceLog(LOG_WARNING, "FONT: [%s] is not an image font, using the default font", file);
    // The font is still all zero when the scan refused the picture, and then there is nothing to
    // release.
    if (font.glyphs) UnloadFont(font);
    return GetFontDefault();
}

Font load_font_checked(const char *file) {
    Image image = load_image_checked(file);
    const Font font = font_from_image_checked(image, file);
    UnloadImage(image);
    return font;
}

// A caller cannot tell from the result alone that it got the default shader; it has to ask
// shader_loaded before looking up uniforms.
Shader load_shader_checked(const char *fragment_file) {
    if (!asset_file_fits(fragment_file)) return default_shader();
    Shader shader = LoadShader(nullptr, fragment_file);
    if (shader_loaded(shader)) return shader;
    // A failed compile leaves program 0 with its own table of locations.
    if (shader.id != rlGetShaderIdDefault()) UnloadShader(shader);
    return default_shader();
}

bool shader_loaded(const Shader &shader) {
    // The validity test is not enough, because raylib's default program is a valid shader too.
    return IsShaderValid(shader) && shader.id != rlGetShaderIdDefault();
}
