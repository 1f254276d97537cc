// The asset catalogue: every picture, font, shader and sound, loaded once
// into these handles (what the first frame needs at start-up, the rest once
// it is shown) and kept for the whole run.
#pragma once

#include <cstdint>
#include <vector>

#include "raylib.h"

constexpr int MAP_IMAGE_COUNT = 4;
// Stages 0 and 1 have maps of their own among the game's data.
constexpr int32_t BUILT_IN_MAP_COUNT = 2;
constexpr int WAVE_UNIFORM_COUNT = 7;

extern Texture2D tex_title, tex_title_bg, tex_summary_bg, tex_pumpkin, tex_tiny_pumpkin, tex_smile;
extern Texture2D tex_ui, tex_ui_tab, tex_cross_v, tex_cross_h, tex_tiles, tex_buildings;
extern Texture2D tex_emoji[4];
extern Texture2D tex_16x, tex_32x, tex_64x, box_tex, t_segment, t_border, t_sucker;
extern Image map_images[MAP_IMAGE_COUNT];
extern Font font_16x_bubble, font_3x_square, font_7x_buck, font_c_font;
extern Shader wave_shader, scroll_shader;
extern int wave_locs[WAVE_UNIFORM_COUNT];
extern int scroll_locs[2];
// The tile sheet is a row of square cells, one per block picture.
constexpr int TILE_CELL_PIXELS = 64;
// True when no pixel of that cell of the picture is transparent, so drawing
// it needs no blending. The tile sheet is looked at cell by cell, the title
// and summary backgrounds whole (cell 0); false for any other picture or a
// cell the picture does not have.
bool opaque_cell(const Texture2D &picture, int cell);
// An opaque background enlarged to the screen's size with its rows bottom
// first, ready to be blitted into the render target; an empty texture for a
// picture that has none or where the GL cannot blit.
const Texture2D &screen_copy(const Texture2D &picture);

// The picture is drawn SCREEN_PIXELS square into render_target, then onto the window.
constexpr int SCREEN_PIXELS = 1024;

extern RenderTexture2D render_target;
extern Vector2 screen_size;

// Opens the window and the audio device and loads from the data folder the
// part of the catalogue that the title's first frame draws, and the maps;
// afterwards the screen flow can run. The rest follows after that frame.
void start_up();
// Loads the rest of the catalogue after start-up, once: the frame driver
// calls it when the first frame is shown, and loading a stage calls it
// before, since a stage's entities take their pictures when they appear.
// Does nothing before start-up or when all of it is loaded.
void finish_loading_catalogue();
// Once the first frame is shown: the window's icon, the cursor hidden, then
// the rest of the catalogue. The frame driver calls it after every frame.
void finish_start_up();
// Starts reading and decoding the catalogue's files on another thread, so
// that they are ready when the catalogue is loaded.
void start_decoding_catalogue();
// Loads the whole catalogue (needs a window): textures, maps, fonts, shaders
// and sounds; the files are decoded here unless their decoding was started
// earlier.
void load_catalogue();
// A built-in stage's map from the data folder. One that cannot be read (cut
// short, not a picture, a folder or a pipe in its place) is an empty image:
// the stage plays empty, as a stage without a map does. It is named once on
// standard output, and map_notice gives the line shown on the screen.
Image load_stage_map(int32_t stage);
// The line telling the player that a built-in stage's map could not be
// read, or nullptr when it was (or for a stage without a map of its own).
const char *map_notice(int32_t stage);
// Every file of the catalogue that the game draws or plays with, relative to
// the data folder: a folder holding the game's data has all of them.
std::vector<const char *> needed_catalogue_files();
// Frees the maps and forgets every picture and map notice, as before the
// catalogue is loaded. Only for a run without a window, where no picture is on the GPU:
// the textures are not unloaded.
void forget_catalogue();
// Closes the window when the process exits.
void exit_handler();
