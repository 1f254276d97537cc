// Loaders for one asset file each. raylib reports a damaged file only in its
// log and may still hand back a handle that crashes later (a sound with no
// frames kills the mixer thread, an image font without its key-colour frame
// reads past the picture). Each loader here checks the file and raylib's
// result and, when either is unusable, gives exactly what a missing file
// gives, so the game plays on without that asset.
#pragma once

#include "raylib.h"

// Largest file taken as an asset; anything bigger, or not a regular file, is
// left out before raylib reads it.
constexpr long long MAX_ASSET_BYTES = 64ll << 20;
// Pictures are PNG files of at most this many pixels (the largest the game
// ships has under 300 000): a small file may claim a huge picture whose
// decoding would take gigabytes.
constexpr long long MAX_PICTURE_PIXELS = 4096ll * 4096ll;
// Bounds of a sound effect's decoded wave: longer, or with more channels or
// a higher rate, is a damaged header rather than a sound.
constexpr float MAX_SOUND_SECONDS = 60.0f;
constexpr unsigned MAX_SOUND_CHANNELS = 8;
constexpr unsigned MAX_SOUND_RATE = 384000;
// raylib scans at most this many glyphs out of an image font.
constexpr int MAX_IMAGE_FONT_GLYPHS = 256;

// Pictures and maps: an empty image or texture when unusable, or not a PNG
// within MAX_PICTURE_PIXELS.
Image load_image_checked(const char *file);
// `image` `scale` times as large, each pixel a square of scale x scale, with
// its rows in the opposite order (the bottom row first); an empty image for
// an unusable image, a scale below 1 or a result past MAX_PICTURE_PIXELS.
Image enlarged_bottom_up(const Image &image, int scale);
// Swaps the red and blue of every pixel of an R8G8B8A8 image (others are
// left as they are).
void swap_red_and_blue(Image *image);
// The GPU copy of a decoded picture, or an empty texture.
Texture2D texture_from_image_checked(const Image &image);
// A decoded wave within the sound bounds, or an empty one.
Wave load_wave_checked(const char *file);
// A sound that can be played, or an empty one (plays nothing).
Sound load_sound_checked(const char *file);
// The same from a wave decoded already (load_wave_checked), which is left
// to the caller.
Sound sound_from_wave_checked(const Wave &wave);
// How many glyphs raylib finds in an image font drawn with a magenta key
// colour, or 0 when the picture does not have that layout (raylib would read
// outside it or give a font without glyphs).
int image_font_glyph_count(const Image &image);
// An image font, or raylib's default font (what a missing file gives).
Font load_font_checked(const char *file);
// The same from the font's picture decoded already (load_image_checked),
// which is left to the caller; `file` names it in the warning.
Font font_from_image_checked(const Image &image, const char *file);
// A fragment shader over raylib's default vertex shader, or raylib's default
// shader (what a missing file gives) when the file does not compile.
Shader load_shader_checked(const char *fragment_file);
// True when the shader is the file's own program, not raylib's default.
bool shader_loaded(const Shader &shader);
