#version 330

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
