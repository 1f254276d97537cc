// Software OpenGL (what players without a working graphics driver have)
// fills a textured rectangle several times faster on its fast path, which it
// takes only into a framebuffer without a depth buffer stored blue first,
// as the window is, from a picture stored blue first too, and with a
// fragment shader that does nothing but sample the picture. The picture the
// game draws into is made that way, and the pictures drawn untinted (blocks,
// crossings, sprites and the HUD's pictures at full opacity, the shades, the
// finished picture) go through such a shader, from blue-first twins of their
// sheets. The fast path steps texture coordinates in fixed point, so a
// picture standing between pixels may take a neighbouring texel's colour at
// a few pixels; a GL without it draws as before.
#pragma once

#include "raylib.h"

// Whether picture targets are stored blue first: on OpenGL 3.3, not on the
// browser's WebGL.
bool pictures_blue_first();
// A square render target of `side` pixels with no depth buffer, stored blue
// first where pictures_blue_first().
RenderTexture2D load_picture_target(int side);
// A picture target as load_picture_target makes it, holding the pixels of
// `swapped` (as load_blue_first_texture takes them) from the start: one
// upload, where copying them in would need a texture of their own first.
// False, and `target` untouched, where the pixels cannot be taken so.
bool load_picture_target_holding(const Image &swapped, RenderTexture2D &target);
// The texture of an R8G8B8A8 image whose red and blue were swapped, stored
// blue first so that it is copied into a picture target as it is; an empty
// texture where targets are not blue first or the image is not of that kind.
Texture2D load_blue_first_texture(const Image &swapped);
// Keeps `twin`, a blue-first copy of `picture` (load_blue_first_texture),
// to draw the picture from through the sampling-only shader.
void keep_plain_twin(const Texture2D &picture, const Texture2D &twin);
// A picture drawn only between begin_plain_pictures and end_plain_pictures,
// stored blue first as load_blue_first_texture stores it and sampled as a
// twin is: it needs no twin, being one.
Texture2D load_plain_only_texture(const Image &swapped);
// The blue-first twin of a picture, or the picture itself when it has none.
// Only for drawing between begin_plain_pictures and end_plain_pictures:
// software OpenGL draws a blue-first picture through a tinting shader wrongly.
const Texture2D &plain_twin(const Texture2D &picture);
// Forgets the twins, as before any was kept; their textures are not unloaded.
void forget_plain_twins();
// Whether a tint leaves a picture as it is, so that it may be drawn plain.
bool untinted(Color tint);
// Between these two, pictures are drawn through the sampling-only shader:
// the tint they are given is not applied, so only untinted (WHITE) pictures
// may be drawn there. Outside a window, or on a GL without the fast path,
// they change nothing.
void begin_plain_pictures();
void end_plain_pictures();
