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

// Xlib reports a window that has gone through an error handler, not a
// return value.
bool x_error = false;
int note_error(Display *, XErrorEvent *) {
    x_error = true;
    return 0;
}

bool grab(Display *display, Window window, ScreenPixels *out) {
    x_error = false;
    XSetErrorHandler(note_error);
    XWindowAttributes attributes{};
    XImage *shot = nullptr;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && !x_error) {
        shot = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    }
    XSync(display, False);
    const bool grabbed = shot != nullptr && !x_error;
    if (grabbed) {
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
    }
    if (shot != nullptr) XDestroyImage(shot);
    XCloseDisplay(display);
    return grabbed;
}

}  // namespace

bool grab_x_screen(ScreenPixels *out) {
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    return grab(display, DefaultRootWindow(display), out);
}

bool grab_x_window(unsigned long window, ScreenPixels *out) {
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    return grab(display, window, out);
}
