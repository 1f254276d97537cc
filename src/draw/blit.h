// Copies between framebuffers. Where the GL has them (OpenGL 3.3 and ES 3;
// not the browser's WebGL 1), an unscaled copy between pictures of the same
// layout is a plain memory copy in software OpenGL, far faster than drawing
// the picture as a textured quad, and gives the same pixels. (A copy onto
// the window, whose layout differs, costs software OpenGL a shader compiled
// at the first frame, which is why the finished picture is still drawn.)
#pragma once

#include "raylib.h"

// Whether this GL copies between framebuffers.
bool framebuffer_blit_available();
// Copies `picture`, as large as `target` and with its rows bottom first as
// the target keeps them, over the whole of `target`, which is being drawn
// into; false (nothing drawn) when the GL cannot or the sizes differ.
bool blit_over_target(const Texture2D &picture, const RenderTexture2D &target);
