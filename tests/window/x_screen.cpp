// Reads what the X display shows into RGB bytes (kept apart from raylib,
// whose names clash with Xlib's).
#include "window/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The byte of a pixel value that a channel mask selects, scaled to 8 bits.
unsigned char channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool grab_x_screen(ScreenPixels *out) {
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage *shot = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (shot == nullptr) {
        XCloseDisplay(display);
        return false;
    }
    out->width = attributes.width;
    out->height = attributes.height;
    out->rgb.resize(static_cast<size_t>(out->width) * out->height * 3);
    for (int y = 0; y < out->height; ++y) {
        for (int x = 0; x < out->width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            unsigned char *rgb = &out->rgb[(static_cast<size_t>(y) * out->width + x) * 3];
            rgb[0] = channel(pixel, shot->red_mask);
            rgb[1] = channel(pixel, shot->green_mask);
            rgb[2] = channel(pixel, shot->blue_mask);
        }
    }
    XDestroyImage(shot);
    XCloseDisplay(display);
    return true;
}
