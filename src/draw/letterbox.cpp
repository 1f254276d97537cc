/*
 * Works out where the square picture sits on the window and how its texture is sampled,
 * remembering the last filter set so that unchanged frames skip the call.
 */
#include "draw/letterbox.h"

#include <algorithm>

namespace {

// The filter last set, and on which texture.
unsigned int filtered_texture = 0;
int current_filter = -1;

}  // namespace

Rectangle letterbox(int window_width, int window_height) {
    // A window of 1920 by 1080 gives side 1080 at x 420, y 0.
    const int side = std::max(0, std::min(window_width, window_height));
    return Rectangle{static_cast<float>((window_width - side) / 2), static_cast<float>((window_height - side) / 2),
                     static_cast<float>(side), static_cast<float>(side)};
}

int picture_filter(int shown_side, int picture_side) {
    // A picture of 1024 shown at 2048 is point sampled, at 1536 bilinear; a picture side of 0
    // never reaches the remainder.
    const bool whole_multiple = picture_side > 0 && shown_side >= picture_side && shown_side % picture_side == 0;
    return whole_multiple ? TEXTURE_FILTER_POINT : TEXTURE_FILTER_BILINEAR;
}

void use_picture_filter(const Texture2D &picture, int shown_side) {
    const int wanted = picture_filter(shown_side, picture.width);
    if (wanted == current_filter && picture.id == filtered_texture) return;
    SetTextureFilter(picture, wanted);
    current_filter = wanted;
    filtered_texture = picture.id;
}
