// vornash-picture-diff: how far a picture the game shows has moved from a
// reference picture of the same frame.
//
//   vornash-picture-diff REFERENCE.png PICTURE.png [--exact] [--most PERCENT] [--reach N]
//   vornash-picture-diff --checksum PICTURE.png
//
// Prints the pixels that differ and how many of them take a colour outside
// the range of the reference's colours within N pixels (one texel of the
// world at the zoom the frame was drawn at; 8 unless given): a texel sampled
// one step to the side gives a colour inside it, also under a translucent
// layer. A few may take the colour of a texel the picture does not show
// (the next cell of a sheet, at a block's edge). Exit status 0 when the
// pictures are the same, or (without --exact) when at most PERCENT % of the
// pixels differ (1 unless given) and at most 0.01 % of them take a colour
// outside that range; 1 otherwise; 2 when a picture cannot be read or the
// sizes differ. --checksum prints a checksum of a picture's size and colours
// (FNV-1a, 64 bits), which stands for a reference that must be matched
// exactly.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "raylib.h"

namespace {

constexpr double DEFAULT_MOST_DIFFERING_PERCENT = 1.0;
// Of all pixels, the share that may take a colour the picture does not show
// nearby.
constexpr double MOST_FAR_COLOUR_SHARE = 0.0001;
constexpr int DEFAULT_REACH = 8;

struct Picture {
    Color *pixels = nullptr;
    int width = 0;
    int height = 0;
};

bool load(const char *file, Picture *out) {
    Image image = LoadImage(file);
    if (!IsImageValid(image)) return false;
    out->pixels = LoadImageColors(image);
    out->width = image.width;
    out->height = image.height;
    UnloadImage(image);
    return out->pixels != nullptr;
}

// Only the colours are shown: alpha is not compared.
bool same_colour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Whether `wanted` lies, channel by channel, within the colours the
// reference has within `reach` pixels of (x, y): what a texel sampled one
// step to the side gives, also under a translucent layer blended over it.
bool between_nearby_colours(const Picture &reference, int x, int y, int reach, Color wanted) {
    Color low = {255, 255, 255, 255};
    Color high = {0, 0, 0, 255};
    for (int ny = std::max(0, y - reach); ny <= std::min(reference.height - 1, y + reach); ++ny) {
        for (int nx = std::max(0, x - reach); nx <= std::min(reference.width - 1, x + reach); ++nx) {
            const Color c = reference.pixels[ny * reference.width + nx];
            low = {std::min(low.r, c.r), std::min(low.g, c.g), std::min(low.b, c.b), 255};
            high = {std::max(high.r, c.r), std::max(high.g, c.g), std::max(high.b, c.b), 255};
        }
    }
    return low.r <= wanted.r && wanted.r <= high.r && low.g <= wanted.g && wanted.g <= high.g && low.b <= wanted.b &&
           wanted.b <= high.b;
}

uint64_t checksum(const Picture &picture) {
    uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](uint32_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (int shift = 0; shift < 32; shift += 8) add((static_cast<uint32_t>(picture.width) >> shift) & 0xff);
    for (int shift = 0; shift < 32; shift += 8) add((static_cast<uint32_t>(picture.height) >> shift) & 0xff);
    const long count = static_cast<long>(picture.width) * picture.height;
    for (long i = 0; i < count; ++i) {
        add(picture.pixels[i].r);
        add(picture.pixels[i].g);
        add(picture.pixels[i].b);
    }
    return hash;
}

int usage() {
    fprintf(stderr,
            "usage: vornash-picture-diff REFERENCE.png PICTURE.png [--exact] [--most PERCENT] [--reach N]\n"
            "       vornash-picture-diff --checksum PICTURE.png\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) return usage();
    SetTraceLogLevel(LOG_ERROR);
    if (argc == 3 && std::strcmp(argv[1], "--checksum") == 0) {
        Picture picture;
        if (!load(argv[2], &picture)) {
            fprintf(stderr, "vornash-picture-diff: cannot read %s\n", argv[2]);
            return 2;
        }
        printf("%016llx\n", static_cast<unsigned long long>(checksum(picture)));
        UnloadImageColors(picture.pixels);
        return 0;
    }
    bool exact = false;
    double most_percent = DEFAULT_MOST_DIFFERING_PERCENT;
    int reach = DEFAULT_REACH;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--exact") == 0) {
            exact = true;
        } else if (std::strcmp(argv[i], "--most") == 0 && i + 1 < argc) {
            most_percent = std::atof(argv[++i]);
            if (!(most_percent >= 0.0 && most_percent <= 100.0)) return usage();
        } else if (std::strcmp(argv[i], "--reach") == 0 && i + 1 < argc) {
            reach = std::atoi(argv[++i]);
            if (reach < 1) return usage();
        } else {
            return usage();
        }
    }
    Picture reference, picture;
    if (!load(argv[1], &reference) || !load(argv[2], &picture)) {
        fprintf(stderr, "vornash-picture-diff: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    if (reference.width != picture.width || reference.height != picture.height) {
        fprintf(stderr, "vornash-picture-diff: %dx%d against %dx%d\n", reference.width, reference.height,
                picture.width, picture.height);
        return 2;
    }
    long differing = 0;
    long far_colours = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color shown = picture.pixels[y * picture.width + x];
            if (same_colour(reference.pixels[y * picture.width + x], shown)) continue;
            ++differing;
            if (!between_nearby_colours(reference, x, y, reach, shown)) ++far_colours;
        }
    }
    const double pixels = static_cast<double>(picture.width) * picture.height;
    const double share = static_cast<double>(differing) / pixels;
    printf("%ld pixels differ (%.3f %%), %ld of them outside the colours within %d pixels\n", differing, share * 100.0,
           far_colours, reach);
    UnloadImageColors(reference.pixels);
    UnloadImageColors(picture.pixels);
    if (differing == 0) return 0;
    const bool within = share * 100.0 <= most_percent && static_cast<double>(far_colours) <= MOST_FAR_COLOUR_SHARE * pixels;
    return !exact && within ? 0 : 1;
}
