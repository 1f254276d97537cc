#version 100

// GLSL ES 1.00 fragment shaders have no default float precision; take high
// precision where the device has it (a time may grow without bound).
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

// Scrolls a repeating picture by an offset given in texture coordinates.

varying vec2 fragTexCoord;
varying vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

uniform float offset_x;
uniform float offset_y;

void main()
{
    vec2 uv = fract(fragTexCoord + vec2(offset_x, offset_y));
    gl_FragColor = texture2D(texture0, uv) * colDiffuse * fragColor;
}
