// The picture on the window: the square picture shown as large as the window
// allows, centred, with black bars on the sides it does not fill.
#pragma once

#include "raylib.h"

// The largest centred square of a window, in whole pixels.
Rectangle letterbox(int window_width, int window_height);
// Nearest-pixel sampling keeps the picture crisp at whole multiples of its
// size; between them it would double or drop every n-th pixel column, which
// shimmers as the view scrolls, so the picture is filtered there.
int picture_filter(int shown_side, int picture_side);
// Sets the picture's filter for the size it is shown at (only on a change).
void use_picture_filter(const Texture2D &picture, int shown_side);
