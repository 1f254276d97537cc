#include "frames.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "draw/world_draw.h"
#include "raylib.h"
#include "scenes.h"
#include "shell/assets.h"
#include "shell/frame.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ROUNDS = 7;
constexpr int FRAMES_PER_ROUND = 30;
constexpr int BARE_PICTURE = 256;

// The least a frame of this window costs: a 256 x 256 picture cleared and
// drawn 4 times as large over the whole window, unblended through raylib's
// own shader, then shown.
void bare_frame(const RenderTexture2D &picture) {
    BeginDrawing();
    BeginTextureMode(picture);
    ClearBackground(BLACK);
    EndTextureMode();
    begin_unblended();
    DrawTexturePro(picture.texture, Rectangle{0, 0, BARE_PICTURE, -BARE_PICTURE}, Rectangle{0, 0, SCREEN_PIXELS, SCREEN_PIXELS},
                   Vector2{0, 0}, 0.0f, WHITE);
    end_unblended();
    EndDrawing();
}

template <typename Frame>
double seconds_per_frame(Frame frame) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < FRAMES_PER_ROUND; ++i) frame();
    return std::chrono::duration<double>(Clock::now() - start).count() / FRAMES_PER_ROUND;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The scene's frames and bare frames in turns, round by round, so that a
// change in the machine's speed touches both; the ratio is taken per round.
void bench_scene(const char *name, const RenderTexture2D &picture) {
    std::vector<double> scene, bare, ratio;
    for (int r = 0; r < ROUNDS; ++r) {
        const double b = seconds_per_frame([&] { bare_frame(picture); });
        const double s = seconds_per_frame(draw_world);
        bare.push_back(b);
        scene.push_back(s);
        ratio.push_back(s / b);
    }
    const auto [low, high] = std::minmax_element(ratio.begin(), ratio.end());
    printf("%-26s %9.2f ms   bare frame %6.2f ms   %5.2f x bare (%.2f..%.2f)\n", name, median(scene) * 1e3,
           median(bare) * 1e3, median(ratio), *low, *high);
}

}  // namespace

void bench_frames() {
    drawing_enabled = true;
    start_up();
    finish_loading_catalogue();
    SetTargetFPS(0);
    ClearWindowState(FLAG_VSYNC_HINT);
    const RenderTexture2D picture = LoadRenderTexture(BARE_PICTURE, BARE_PICTURE);
    printf("pictures of %dx%d shown in a %dx%d window, medians of %d rounds of %d frames; the ratio per round "
           "(lowest..highest)\n",
           SCREEN_PIXELS, SCREEN_PIXELS, GetScreenWidth(), GetScreenHeight(), ROUNDS, FRAMES_PER_ROUND);
    build_title_scene();
    bench_scene("title frame", picture);
    build_full_pool_scene();
    bench_scene("full-scene frame", picture);
    UnloadRenderTexture(picture);
}
