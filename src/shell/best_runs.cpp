#include "shell/best_runs.h"

#include <cstdio>
#include <filesystem>

#include "player/key_bindings.h"
#include "shell/frame.h"
#include "shell/replay.h"
#include "shell/saved_files.h"
#include "shell/seam.h"
#include "sim/rng.h"
#include "sim/stage_results.h"

namespace {

// The platform's own seam while a run is recorded.
Seam live{};
Replay run;
bool recording = false;
bool pointer_used = false;

// Recording: what the player holds, as the recording keeps it; the pointer
// goes by unrecorded.
bool recorded_frame(ReplayFrame *frame) {
    if (live.window_should_close()) return false;
    PointerSample fingers[MAX_TOUCHES];
    if (live.mouse().down || live.touches(fingers) > 0) pointer_used = true;
    *frame = sample_frame(live);
    return true;
}

}  // namespace

std::string best_run_path(uint32_t checksum) {
    const std::string stages = player_stages_folder();
    if (stages.empty()) return "";
    char name[32];
    std::snprintf(name, sizeof name, "%08x.replay", checksum);
    return (std::filesystem::path(stages).parent_path() / "runs" / name).string();
}

bool has_best_run(uint32_t checksum) {
    std::error_code error;
    const std::string path = best_run_path(checksum);
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

void begin_stage_run(const std::string &map_path, uint32_t checksum) {
    run = Replay{};
    run.seed = static_cast<uint64_t>(random_below(1 << 30)) << 30 | static_cast<uint64_t>(random_below(1 << 30));
    run.keys = key_bindings;
    run.stage_path = map_path;
    run.stage_checksum = checksum;
    seed_rng_with(run.seed);
    restart_frame_steps();
    // Under the replay runner the run is already a recording or a replay.
    if (frame_source_installed()) return;
    live = seam;
    install_frame_source(recorded_frame, &run);
    // The pointer and the touch screen keep working; a run that uses them
    // is not kept.
    seam.mouse = live.mouse;
    seam.touches = live.touches;
    recording = true;
    pointer_used = false;
}

void end_stage_run() {
    if (!recording) return;
    recording = false;
    seam = live;
    forget_frame_source();
    const std::string path = best_run_path(run.stage_checksum);
    if (!won_stage.new_best || pointer_used || path.empty()) return;
    std::string error;
    if (!write_saved_file(path, format_replay(run), &error)) {
        std::printf("Best run not kept: %s\n", error.c_str());
        std::fflush(stdout);
    }
    run.frames.clear();
}

void reset_best_runs() {
    live = Seam{};
    run = Replay{};
    recording = false;
    pointer_used = false;
}
