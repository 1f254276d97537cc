// Stage maps swapped for a test's own while the object lives.
#pragma once

#include "raylib.h"
#include "shell/assets.h"

// Empties every entry of map_images; on destruction frees what the test put
// there and brings the previous images back.
struct ScopedMapImages {
    Image saved[MAP_IMAGE_COUNT];

    ScopedMapImages() {
        for (int i = 0; i < MAP_IMAGE_COUNT; ++i) {
            saved[i] = map_images[i];
            map_images[i] = Image{};
        }
    }
    ~ScopedMapImages() {
        for (int i = 0; i < MAP_IMAGE_COUNT; ++i) {
            UnloadImage(map_images[i]);
            map_images[i] = saved[i];
        }
    }
    ScopedMapImages(const ScopedMapImages &) = delete;
    ScopedMapImages &operator=(const ScopedMapImages &) = delete;
};
