// Kept apart from raylib's header, whose Font and Color clash with Xlib's.
#include "x11_capture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>

namespace {

// Xlib reports a missing window through an error handler, not a return value.
bool x_error = false;
// Takes the place of Xlib's default handler, which would end the process; Xlib ignores the value
// returned.
int note_error(Display *, XErrorEvent *) {
    x_error = true;
    return 0;
}

// Shifts the masked bits down to bit 0 and scales them to 0..255: mask 0xf800 gives shift 11 and
// max 31, so a field of 16 becomes 16 * 255 / 31 = 131.
uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A zero mask has no set bit for the loop below to stop at.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    const unsigned long max = mask >> shift;
    return static_cast<uint8_t>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool capture_window(const std::string &window_id, Capture *capture) {
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) return false;
    XSetErrorHandler(note_error);
    // Base 0 reads hex with 0x as well as decimal; text that is no number gives 0.
    const Window window = std::strtoul(window_id.c_str(), nullptr, 0);
    XWindowAttributes attributes{};
    XImage *image = nullptr;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && !x_error) {
        image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    }
    // Waits for the server to handle what was sent, so a late error reaches note_error before
    // x_error is read.
    XSync(display, False);
    // On failure the caller's capture keeps its old contents.
    if (image != nullptr && !x_error) {
        capture->width = attributes.width;
        capture->height = attributes.height;
        capture->rgb.resize(static_cast<size_t>(capture->width) * capture->height * 3);
        uint8_t *out = capture->rgb.data();
        for (int y = 0; y < capture->height; ++y) {
            for (int x = 0; x < capture->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                *out++ = channel(pixel, image->red_mask);
                *out++ = channel(pixel, image->green_mask);
                *out++ = channel(pixel, image->blue_mask);
            }
        }
    }
    const bool captured = image != nullptr && !x_error;
    if (image != nullptr) XDestroyImage(image);
    XCloseDisplay(display);
    return captured;
}
