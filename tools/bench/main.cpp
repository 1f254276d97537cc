// vornash-bench: prints how fast the simulation and the draw-list sort run,
// without a window. Run it from the build folder (it reads gfx/map_*.png).
#include <chrono>
#include <cstdio>

#include "draw/world_draw.h"
#include "raylib.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"
#include "sim/entity.h"
#include "sim/rng.h"
#include "world/stage.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// No window, no sound, no keys: only the simulation runs.
Seam silent_seam() {
    Seam s = raylib_seam();
    s.key_down = [](int) { return false; };
    s.key_pressed = [](int) { return false; };
    s.gamepad_button_down = [](int, int) { return false; };
    s.play_sound = [](int) {};
    s.set_sound_volume = [](int, float) {};
    s.set_sound_pitch = [](int, float) {};
    return s;
}

void bench_stage(int32_t stage, int steps) {
    new_game_reset();
    reset_stage(stage);
    screen_state = SCREEN_PLAYING;
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < steps; ++i) fixed_step();
    const double elapsed = seconds_since(start);
    int live = 0;
    for (const Entity &e : entities) live += e.active;
    printf("stage %d: %d steps in %.3f s, %.0f steps/s (%.1f x real time), %d live entities at the end\n", stage,
           steps, elapsed, steps / elapsed, steps / elapsed / 60.0, live);
}

void bench_sort(int rounds) {
    double total = 0;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < 720; ++i) draw_list[i] = DrawListEntry{random_below(4096) - 1, i};
        const Clock::time_point start = Clock::now();
        sort_draw_list(0, 719);
        total += seconds_since(start);
    }
    printf("draw-list sort: %.2f us per sort of 720 entries\n", total / rounds * 1e6);
}

}  // namespace

int main() {
    SetTraceLogLevel(LOG_WARNING);
    seam = silent_seam();
    seed_rng_with(2024);
    drawing_enabled = false;
    map_images[0] = LoadImage("gfx/map_0.png");
    map_images[1] = LoadImage("gfx/map_1.png");
    bench_stage(0, 36000);
    bench_stage(1, 36000);
    bench_sort(2000);
    return 0;
}
