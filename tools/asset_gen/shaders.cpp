// The two fragment shaders, written for raylib's default vertex shader
// (fragTexCoord, fragColor; texture0, colDiffuse). Every uniform feeds the
// output, so none is optimised away and each location can be looked up.
// Each comes in GLSL 3.30 for the desktop and GLSL ES 1.00 for the browser's
// WebGL 1; the browser build packs the ES ones under the desktop names.
#include <cstdio>
#include <fstream>
#include <string>

#include "gen.h"

namespace gen {
namespace {

const char *wave_fs = R"(#version 330

// Ripples the picture like heat haze or water: each texel is read from a
// point displaced by two sine waves that travel over time.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

uniform float secondes;   // time in seconds
uniform vec2 size;        // size of the picture in pixels
uniform float freqX;
uniform float freqY;
uniform float ampX;
uniform float ampY;
uniform float speedX;
uniform float speedY;

out vec4 finalColor;

void main()
{
    vec2 pixel = 1.0 / max(size, vec2(1.0));
    float dx = sin(fragTexCoord.y * freqY + secondes * speedY) * ampX * pixel.x;
    float dy = sin(fragTexCoord.x * freqX + secondes * speedX) * ampY * pixel.y;
    vec4 texel = texture(texture0, fragTexCoord + vec2(dx, dy));
    finalColor = texel * colDiffuse * fragColor;
}
)";

const char *scroll_fs = R"(#version 330

// Scrolls a repeating picture by an offset given in texture coordinates.

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

uniform float offset_x;
uniform float offset_y;

out vec4 finalColor;

void main()
{
    vec2 uv = fract(fragTexCoord + vec2(offset_x, offset_y));
    finalColor = texture(texture0, uv) * colDiffuse * fragColor;
}
)";

// The browser's dialect of a desktop shader: GLSL ES 1.00 has no default
// float precision, names its inputs varying, samples with texture2D and
// writes gl_FragColor instead of a declared output.
std::string glsl_es100(std::string source) {
    const auto replace_all = [&source](const std::string &from, const std::string &to) {
        for (size_t at = source.find(from); at != std::string::npos; at = source.find(from, at + to.size())) {
            source.replace(at, from.size(), to);
        }
    };
    replace_all("#version 330\n", R"(#version 100

// GLSL ES 1.00 fragment shaders have no default float precision; take high
// precision where the device has it (a time may grow without bound).
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)");
    replace_all("\nin vec", "\nvarying vec");
    replace_all("out vec4 finalColor;\n\n", "");
    replace_all("texture(", "texture2D(");
    replace_all("finalColor =", "gl_FragColor =");
    return source;
}

bool write_text(const std::string &path, const std::string &text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    if (!f) {
        std::printf("asset_gen: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool make_shaders(const std::string &assets) {
    bool ok = write_text(assets + "/shaders/wave.fs", wave_fs);
    ok &= write_text(assets + "/shaders/scroll_xy.fs", scroll_fs);
    ok &= write_text(assets + "/shaders/wave_es100.fs", glsl_es100(wave_fs));
    ok &= write_text(assets + "/shaders/scroll_xy_es100.fs", glsl_es100(scroll_fs));
    return ok;
}

}  // namespace gen
