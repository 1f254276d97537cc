#include "draw/plain_pictures.h"

#include <vector>

#include "rlgl.h"

namespace {

// Two of OpenGL's own entry points: rlgl has no call that stores a texture
// blue first, and none that names a texture without making its storage.
// They are looked up in the GL the window opened, as rlgl looks up its own,
// rather than linked: linking a GL library costs every start its loading.
using GenTextures = void (*)(int count, unsigned int *textures);
using TexImage2D = void (*)(unsigned int target, int level, int internal_format, int width, int height, int border,
                            unsigned int format, unsigned int type, const void *pixels);

template <typename Function>
Function gl_function(const char *name) {
    return reinterpret_cast<Function>(rlGetProcAddress(name));
}

// OpenGL's names for these, which rlgl does not give.
constexpr unsigned int GL_TEXTURE_2D_TARGET = 0x0DE1;
constexpr int GL_RGBA_BASE_FORMAT = 0x1908;
constexpr unsigned int GL_BGRA_ORDER = 0x80E1;
constexpr unsigned int GL_UNSIGNED_BYTE_TYPE = 0x1401;

// Only samples the picture: no tint, no diffuse colour.
constexpr const char *PLAIN_FRAGMENT_SHADER =
    "#version 330\n"
    "in vec2 fragTexCoord;\n"
    "out vec4 finalColor;\n"
    "uniform sampler2D texture0;\n"
    "void main() { finalColor = texture(texture0, fragTexCoord); }\n";

// Made the first time it is asked for in a window; none when it does not
// compile, as raylib's default shader gives the same pixels.
Shader plain_shader{};
bool plain_shader_tried = false;

// The blue-first twins kept, by their picture's texture.
struct PlainTwin {
    unsigned int picture;
    Texture2D twin;
};
std::vector<PlainTwin> plain_twins;

// Desktop OpenGL, where software rendering (and its fast path) is found.
bool desktop_gl() { return rlGetVersion() == RL_OPENGL_33 || rlGetVersion() == RL_OPENGL_43; }

// A colour texture stored blue first, from blue-first pixels (or none), or 0.
// Its storage is made once, here: a texture made by raylib first would be
// allocated and cleared in raylib's layout and then again in this one, which
// for a screen-sized picture costs software OpenGL milliseconds.
unsigned int blue_first_texture(int width, int height, const void *pixels) {
    static const auto gen_textures = gl_function<GenTextures>("glGenTextures");
    static const auto tex_image_2d = gl_function<TexImage2D>("glTexImage2D");
    if (gen_textures == nullptr || tex_image_2d == nullptr) return 0;
    unsigned int id = 0;
    gen_textures(1, &id);
    if (id == 0) return 0;
    // An unsized format with blue-first data makes the GL store the texture
    // in the data's layout.
    rlEnableTexture(id);
    tex_image_2d(GL_TEXTURE_2D_TARGET, 0, GL_RGBA_BASE_FORMAT, width, height, 0, GL_BGRA_ORDER, GL_UNSIGNED_BYTE_TYPE,
                 pixels);
    rlDisableTexture();
    // Sampled as raylib samples a texture of its own: nearest, repeating.
    rlTextureParameters(id, RL_TEXTURE_MIN_FILTER, RL_TEXTURE_FILTER_NEAREST);
    rlTextureParameters(id, RL_TEXTURE_MAG_FILTER, RL_TEXTURE_FILTER_NEAREST);
    rlTextureParameters(id, RL_TEXTURE_WRAP_S, RL_TEXTURE_WRAP_REPEAT);
    rlTextureParameters(id, RL_TEXTURE_WRAP_T, RL_TEXTURE_WRAP_REPEAT);
    return id;
}

// Twins are drawn only within their cells: clamping changes no sampled pixel
// and keeps them on the fast path.
void clamp_like_twins(const Texture2D &twin) { SetTextureWrap(twin, TEXTURE_WRAP_CLAMP); }

}  // namespace

bool pictures_blue_first() { return desktop_gl(); }

void keep_plain_twin(const Texture2D &picture, const Texture2D &twin) {
    if (picture.id == 0 || twin.id == 0) return;
    clamp_like_twins(twin);
    plain_twins.push_back({picture.id, twin});
}

Texture2D load_plain_only_texture(const Image &swapped) {
    const Texture2D texture = load_blue_first_texture(swapped);
    if (texture.id != 0) clamp_like_twins(texture);
    return texture;
}

const Texture2D &plain_twin(const Texture2D &picture) {
    for (const PlainTwin &kept : plain_twins) {
        if (kept.picture == picture.id) return kept.twin;
    }
    return picture;
}

void forget_plain_twins() { plain_twins.clear(); }

bool untinted(Color tint) { return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255; }

Texture2D load_blue_first_texture(const Image &swapped) {
    if (!desktop_gl() || !IsImageValid(swapped) || swapped.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 ||
        swapped.mipmaps != 1)
        return Texture2D{};
    const unsigned int id = blue_first_texture(swapped.width, swapped.height, swapped.data);
    return id != 0 ? Texture2D{id, swapped.width, swapped.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8} : Texture2D{};
}

namespace {

// A blue-first picture target of `side` pixels starting with `pixels` (or
// undefined ones when null); an empty one where the GL cannot make it.
RenderTexture2D blue_first_target(int side, const void *pixels) {
    RenderTexture2D target{};
    target.id = rlLoadFramebuffer();
    const unsigned int colour = target.id != 0 ? blue_first_texture(side, side, pixels) : 0;
    if (colour != 0) rlFramebufferAttach(target.id, colour, RL_ATTACHMENT_COLOR_CHANNEL0, RL_ATTACHMENT_TEXTURE2D, 0);
    if (colour == 0 || !rlFramebufferComplete(target.id)) {
        if (colour != 0) rlUnloadTexture(colour);
        if (target.id != 0) rlUnloadFramebuffer(target.id);
        return RenderTexture2D{};
    }
    target.texture = Texture2D{colour, side, side, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    // Drawn only within its bounds: clamping changes no sampled pixel, and
    // a filtered copy's edges take their own colour, not the far side's.
    SetTextureWrap(target.texture, TEXTURE_WRAP_CLAMP);
    return target;
}

}  // namespace

RenderTexture2D load_picture_target(int side) {
    if (!desktop_gl()) return LoadRenderTexture(side, side);
    const RenderTexture2D target = blue_first_target(side, nullptr);
    return target.id != 0 ? target : LoadRenderTexture(side, side);
}

bool load_picture_target_holding(const Image &swapped, RenderTexture2D &target) {
    if (!desktop_gl() || !IsImageValid(swapped) || swapped.format != PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 ||
        swapped.mipmaps != 1 || swapped.width != swapped.height)
        return false;
    const RenderTexture2D made = blue_first_target(swapped.width, swapped.data);
    if (made.id == 0) return false;
    target = made;
    return true;
}

void begin_plain_pictures() {
    if (!plain_shader_tried && IsWindowReady() && desktop_gl()) {
        plain_shader_tried = true;
        const Shader shader = LoadShaderFromMemory(nullptr, PLAIN_FRAGMENT_SHADER);
        if (IsShaderValid(shader) && shader.id != rlGetShaderIdDefault()) {
            plain_shader = shader;
        } else if (shader.id != rlGetShaderIdDefault()) {
            UnloadShader(shader);
        }
    }
    if (plain_shader.id != 0) BeginShaderMode(plain_shader);
}

void end_plain_pictures() {
    if (plain_shader.id != 0) EndShaderMode();
}
