// vornash-bench: how fast the fixed step, a catch-up after a stall and the
// draw-list sort run, each beside a reference loop timed in the same run.
// Run it from the build folder (it reads gfx/map_*.png).
//
//   vornash-bench              every figure, medians over several runs
//   vornash-bench --frames     the frame figures, in a window
//   vornash-bench --play [--fullscreen]
//                              the real game's title and main-stage frames
//   vornash-bench --count WHAT one pass of a figure only, for an
//                              instruction counter (step, worst, sort-title,
//                              sort-stage)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "draw/world_draw.h"
#include "frames.h"
#include "play.h"
#include "raylib.h"
#include "scenes.h"
#include "shell/assets.h"
#include "shell/frame.h"
#include "shell/seam.h"
#include "sim/entity.h"
#include "sim/rng.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RUNS = 7;
constexpr int STEPS_PER_RUN = 300;
constexpr int CATCH_UP_STEPS = 150;
constexpr int SORTS_PER_RUN = 200;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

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

struct Spread {
    double median, low, high;
};

Spread spread_of(std::vector<double> runs) {
    std::sort(runs.begin(), runs.end());
    return Spread{runs[runs.size() / 2], runs.front(), runs.back()};
}

template <typename Work>
double seconds_for(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The reference: one plain pass over the pool reading every slot, the least
// any per-step work over all entities costs.
volatile float pool_pass_sink;
void pool_pass() {
    float sum = 0.0f;
    for (const Entity &e : entities) {
        if (e.active) sum += e.x + e.y;
    }
    pool_pass_sink = sum;
}

double pool_pass_seconds() {
    constexpr int PASSES = 2000;
    return seconds_for([] {
               for (int i = 0; i < PASSES; ++i) pool_pass();
           }) /
           PASSES;
}

void print_row(const char *name, Spread figure, Spread reference, const char *reference_name) {
    printf("%-26s %9.1f us (%.1f..%.1f)   %7.1f x %s\n", name, figure.median * 1e6, figure.low * 1e6,
           figure.high * 1e6, figure.median / reference.median, reference_name);
}

// Steps of a scene, timed run by run beside the pool pass. The scene is
// rebuilt for every run so each run measures the same stretch of play.
template <typename Build, typename Step>
void bench_steps(const char *name, Build build, Step step) {
    std::vector<double> per_step, reference;
    int32_t live = 0;
    for (int r = 0; r < RUNS; ++r) {
        build();
        live = live_entities();
        reference.push_back(pool_pass_seconds());
        per_step.push_back(seconds_for([&] {
                               for (int i = 0; i < STEPS_PER_RUN; ++i) step(i);
                           }) /
                           STEPS_PER_RUN);
    }
    print_row(name, spread_of(per_step), spread_of(reference), "pool pass");
    printf("%-26s %d live entities at the start\n", "", live);
}

// 150 steps in one go, as after a 2.5 s stall, against the 60 Hz frame.
void bench_catch_up() {
    std::vector<double> catch_up, reference;
    for (int r = 0; r < RUNS; ++r) {
        build_full_pool_scene();
        reference.push_back(pool_pass_seconds());
        catch_up.push_back(seconds_for([] {
            for (int i = 0; i < CATCH_UP_STEPS; ++i) fixed_step();
        }));
    }
    const Spread figure = spread_of(catch_up);
    print_row("150-step catch-up", figure, spread_of(reference), "pool pass");
    printf("%-26s %.2f of one 60 Hz frame\n", "", figure.median / FRAME_SECONDS);
}

// The draw list the scene's next frame sorts, sorted as the frame sorts it,
// beside a copy of the same list (the least a sort of it can cost).
void bench_sort(const char *name) {
    build_draw_list();
    DrawListEntry unsorted[ENTITY_COUNT];
    std::memcpy(unsorted, draw_list, sizeof unsorted);
    std::vector<double> sort, reference;
    for (int r = 0; r < RUNS; ++r) {
        reference.push_back(seconds_for([&] {
                                for (int i = 0; i < SORTS_PER_RUN; ++i) std::memcpy(draw_list, unsorted, sizeof unsorted);
                            }) /
                            SORTS_PER_RUN);
        sort.push_back(seconds_for([&] {
                           for (int i = 0; i < SORTS_PER_RUN; ++i) {
                               std::memcpy(draw_list, unsorted, sizeof unsorted);
                               sort_draw_list(0, ENTITY_COUNT - 1);
                           }
                       }) /
                       SORTS_PER_RUN);
    }
    print_row(name, spread_of(sort), spread_of(reference), "list copy");
}

void run_all() {
    printf("medians of %d runs (lowest..highest); each figure beside its reference loop in the same run\n", RUNS);
    bench_steps("full-pool step", build_full_pool_scene, [](int) { fixed_step(); });
    bench_steps("worst-case step", build_worst_case_scene, [](int i) { worst_case_step(i); });
    bench_catch_up();
    build_title_scene();
    bench_sort("draw-list sort, title");
    build_full_pool_scene();
    bench_sort("draw-list sort, full stage");
}

// The part of a --count run that is counted: `valgrind --tool=callgrind
// --collect-atstart=no --toggle-collect=counted_work` counts only this.
template <typename Work>
[[gnu::noinline]] void counted_work(Work work) {
    work();
}

// One pass of a figure, for an instruction counter.
int count_one(const char *what) {
    if (std::strcmp(what, "step") == 0) {
        build_full_pool_scene();
        counted_work([] {
            for (int i = 0; i < STEPS_PER_RUN; ++i) fixed_step();
        });
    } else if (std::strcmp(what, "worst") == 0) {
        build_worst_case_scene();
        counted_work([] {
            for (int i = 0; i < STEPS_PER_RUN; ++i) worst_case_step(i);
        });
    } else if (std::strcmp(what, "sort-title") == 0 || std::strcmp(what, "sort-stage") == 0) {
        if (std::strcmp(what, "sort-title") == 0) {
            build_title_scene();
        } else {
            build_full_pool_scene();
        }
        build_draw_list();
        counted_work([] { sort_draw_list(0, ENTITY_COUNT - 1); });
    } else {
        fprintf(stderr, "unknown figure %s\n", what);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    SetTraceLogLevel(LOG_WARNING);
    if (argc >= 2 && std::strcmp(argv[1], "--play") == 0)
        bench_play(argc == 3 && std::strcmp(argv[2], "--fullscreen") == 0);
    seam = silent_seam();
    seed_rng_with(2024);
    drawing_enabled = false;
    map_images[0] = LoadImage("gfx/map_0.png");
    map_images[1] = LoadImage("gfx/map_1.png");
    if (argc == 3 && std::strcmp(argv[1], "--count") == 0) return count_one(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--frames") == 0) {
        bench_frames();
        return 0;
    }
    run_all();
    return 0;
}
