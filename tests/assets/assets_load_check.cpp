// assets_load_check <assets dir>: opens a window and loads every catalogue
// file through raylib the way the game does: textures upload with the sizes
// the drawing code expects, the image fonts parse into all 95 glyphs and
// their texts measure within the screen, both shaders compile with every
// uniform the game looks up, and every sound decodes. Exit 0 when all pass.
#include <cstdio>
#include <string>
#include <vector>

#include "raylib.h"
#include "rlgl.h"

namespace {

// The checks in main share this count. A failed check only adds to it and the run goes on, so one
// run can report several bad assets.
int failures = 0;
std::string root;

void check(bool ok, const std::string &what) {
    if (!ok) {
        std::printf("FAILED %s\n", what.c_str());
        ++failures;
    }
}

// Needs root, which main sets from the argument before the first load. The result is a temporary,
// so its c_str() pointer holds only until the end of the full expression that makes the call.
std::string path(const std::string &rel) { return root + "/" + rel; }

}  // namespace

int main(int argc, char **argv) {
    // Wrong usage exits with 2, which keeps it apart from 1 for a failed check.
    if (argc != 2) {
        std::printf("usage: assets_load_check <assets dir>\n");
        return 2;
    }
    root = argv[1];
    SetTraceLogLevel(LOG_WARNING);
    // raylib reads the flags when it creates the window, so they have to be set before InitWindow.
    // The window stays hidden but is still needed, because texture uploads and shader compiles use
    // its graphics context.
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(1024, 1024, "asset check");

    struct Tex { const char *file; int w, h; };   // 0: any size
    const std::vector<Tex> textures = {
        {"gfx/tex_title.png", 0, 0},        {"gfx/tex_title_bg.png", 512, 512}, {"gfx/tex_summary_bg.png", 512, 512},
        {"gfx/tex_pumpkin.png", 128, 128},  {"gfx/tex_tiny_pumpkin.png", 32, 0}, {"gfx/tex_smile.png", 128, 64},
        {"gfx/tex_ui.png", 0, 16},          {"gfx/tex_ui_tab.png", 88, 30},     {"gfx/tex_cross_v.png", 13, 32},
        {"gfx/tex_cross_h.png", 32, 13},    {"gfx/tex_tiles.png", 0, 64},       {"gfx/tex_buildings.png", 0, 192},
        {"gfx/tex_emoji_1.png", 0, 0},      {"gfx/tex_emoji_2.png", 0, 0},      {"gfx/tex_emoji_3.png", 0, 0},
        {"gfx/tex_emoji_4.png", 0, 0},      {"gfx/tex_16x.png", 0, 80},         {"gfx/tex_32x.png", 0, 32},
        {"gfx/tex_64x.png", 0, 64},         {"gfx/box_tex.png", 0, 0},          {"gfx/t_segment.png", 0, 0},
        {"gfx/t_border.png", 0, 0},         {"gfx/t_sucker.png", 0, 0},
    };
    for (const Tex &t : textures) {
        Texture2D tex = LoadTexture(path(t.file).c_str());
        check(tex.id != 0, std::string(t.file) + " loads");
        // A zero skips the comparison, so tex_tiny_pumpkin.png is held to a width of 32 and may
        // have any height.
        if (t.w) check(tex.width == t.w, std::string(t.file) + " width");
        if (t.h) check(tex.height == t.h, std::string(t.file) + " height");
        UnloadTexture(tex);
    }
    for (const char *m : {"gfx/map_0.png", "gfx/map_1.png"}) {
        Image img = LoadImage(path(m).c_str());
        // A map that fails to load comes back as an empty 0 by 0 image, so the lower bounds catch
        // it too. 32 by 32 passes, 33 by 32 does not.
        check(img.width >= 1 && img.width <= 32 && img.height >= 1 && img.height <= 32, std::string(m) + " size");
        UnloadImage(img);
    }

    struct FontCase { const char *file; int base; };
    for (const FontCase &f : {FontCase{"gfx/16x_bubble.png", 16}, FontCase{"gfx/3x_square.png", 5},
                              FontCase{"gfx/7x_buck.png", 7}, FontCase{"gfx/c_font.png", 8}}) {
        Font font = LoadFont(path(f.file).c_str());
        // When a picture does not parse as an image font, raylib hands back its default font, so a
        // usable result proves nothing. Comparing texture ids tells the two apart.
        check(font.texture.id != GetFontDefault().texture.id, std::string(f.file) + " is read as an image font");
        // The 95 glyphs are the printable ASCII characters, 32 to 126.
        check(font.glyphCount == 95, std::string(f.file) + " has 95 glyphs");
        check(font.baseSize == f.base, std::string(f.file) + " base size");
        if (f.base == 16) {
            // The size 16 * 6 = 96 over a base size of 16 scales the glyphs by 6, and the spacing
            // of 6 is one font pixel at that scale.
            Vector2 banner = MeasureTextEx(font, "SUCCESS!", 16.0f * 6, 6);
            check(banner.x <= 1024, "SUCCESS! at 6x fits the screen");
        }
        if (f.base == 5) {
            Vector2 line = MeasureTextEx(font,
                "ARROWS/WASD - MOVE                 Z - SELECT                 J/K - JOYSTICK/KEYBOARD", 5.0f * 3, 3);
            check(line.x <= 1024, "the controls line at 3x fits the screen");
        }
        UnloadFont(font);
    }

    Shader wave = LoadShader(nullptr, path("shaders/wave.fs").c_str());
    // A shader that does not compile falls back to raylib's default shader, so the test is against
    // that id and not against zero.
    check(wave.id != rlGetShaderIdDefault(), "wave.fs compiles");
    // A location of -1 also comes back for a uniform that is declared but has no effect, since the
    // GLSL compiler may drop it.
    for (const char *u : {"secondes", "freqX", "freqY", "ampX", "ampY", "speedX", "speedY", "size"})
        check(GetShaderLocation(wave, u) != -1, std::string("wave.fs uniform ") + u);
    Shader scroll = LoadShader(nullptr, path("shaders/scroll_xy.fs").c_str());
    check(scroll.id != rlGetShaderIdDefault(), "scroll_xy.fs compiles");
    for (const char *u : {"offset_x", "offset_y"})
        check(GetShaderLocation(scroll, u) != -1, std::string("scroll_xy.fs uniform ") + u);

    for (const char *s : {"sfx/200.wav", "sfx/081.wav", "sfx/201.wav", "sfx/666.ogg", "sfx/041.wav", "sfx/014.wav",
                          "sfx/033.wav", "sfx/010.wav", "sfx/017.wav", "sfx/070.wav", "sfx/071.wav", "sfx/072.wav"}) {
        Wave w = LoadWave(path(s).c_str());
        // LoadWave decodes into memory and needs no audio device, so none is opened.
        check(IsWaveValid(w), std::string(s) + " decodes");
        UnloadWave(w);
    }
    CloseWindow();
    std::printf("%s\n", failures ? "asset load check FAILED" : "every asset loads");
    // The count is folded to 1 because an exit status keeps only its low eight bits on POSIX
    // systems: 256 failures returned as they are would read as success.
    return failures ? 1 : 0;
}
