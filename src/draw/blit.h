// Copies between framebuffers. Where the GL has them (OpenGL 3.3 and ES 3;
// not the browser's WebGL 1), software OpenGL does an unscaled one far
// faster than it draws the picture as a textured quad, and with the same
// pixels; between pictures of the same layout it is a plain memory copy.
#pragma once

#include "raylib.h"

// Whether this GL copies between framebuffers.
bool framebuffer_blit_available();
// Copies the render target's picture unscaled onto the window, its top-left
// corner at (left, top) counted from the window's top-left corner.
void blit_to_window(const RenderTexture2D &picture, int left, int top, int window_height);
// Copies `picture`, as large as `target` and with its rows bottom first as
// the target keeps them, over the whole of `target`, which is being drawn
// into; false (nothing drawn) when the GL cannot or the sizes differ.
bool blit_over_target(const Texture2D &picture, const RenderTexture2D &target);
