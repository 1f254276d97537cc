#version 100

// GLSL ES 1.00 fragment shaders have no default float precision; take high
// precision where the device has it (a time may grow without bound).
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

// Ripples the picture like heat haze or water: each texel is read from a
// point displaced by two sine waves that travel over time.

varying vec2 fragTexCoord;
varying vec4 fragColor;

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

void main()
{
    vec2 pixel = 1.0 / max(size, vec2(1.0));
    float dx = sin(fragTexCoord.y * freqY + secondes * speedY) * ampX * pixel.x;
    float dy = sin(fragTexCoord.x * freqX + secondes * speedX) * ampY * pixel.y;
    vec4 texel = texture2D(texture0, fragTexCoord + vec2(dx, dy));
    gl_FragColor = texel * colDiffuse * fragColor;
}
