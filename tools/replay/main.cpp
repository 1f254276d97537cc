// vornash-replay: runs the real game from a replay file, or records one.
//
//   vornash-replay REPLAY [--stage MAP.png] [--shot N:FILE.png]... [--data-dir DIR]
//   vornash-replay --record FILE [--shot N:FILE.png]... [--data-dir DIR]
//   vornash-replay --bot ENTRY[,ENTRY...] [--frames N] [--frame-time S]
//                  [--seed N] [--record FILE] [--shot N:FILE.png]... [--data-dir DIR]
//
// ENTRY is tutorial, start or exit: the title-menu entries the scripted
// player picks, one per visit of the title screen.
//
// --stage MAP.png (in any mode) plays that custom stage first, as
// `vornash --stage` does; a recording names it with the checksum of its
// files, and replaying it checks that they are still the same.
//
// Prints a summary line of the game's state when the replay runs out, the
// game is left, or the window is closed. Each shot is named on standard error
// with the kind of view it shows: whole-pixel (every world pixel lands on
// whole screen pixels) or fractional. A recording is written as the game
// goes, so it holds every frame played up to its last second whatever ends
// the run; a failed write is reported and ends the run with status 1. Bad
// arguments and replays that cannot be read end it with status 2 before the
// window opens.
//
// The settings and progress files are read from and written to DIR only;
// without --data-dir the run starts from the defaults and saves nothing, so
// a player's own files are never touched. A replay's keys are those it
// recorded, whatever DIR's settings say.
#include <sys/time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "raylib.h"
#include "replay/recording_file.h"
#include "shell/replay.h"
#include "replay/runner_options.h"
#include "replay/summary.h"
#include "shell/assets.h"
#include "shell/data_folder.h"
#include "shell/process.h"
#include "shell/progress.h"
#include "shell/saved_files.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "sim/game_record.h"
#include "sim/rng.h"
#include "world/custom_stage.h"

namespace {

RunnerOptions options;
// Frames the seam has recorded and the file has not been given yet.
Replay recorded;
RecordingFile recording_file;
bool (*source_should_close)() = nullptr;

[[noreturn]] void refuse(const std::string &why) {
    fprintf(stderr, "vornash-replay: %s\n%s", why.c_str(), RUNNER_USAGE);
    std::exit(2);
}

// Whether every world pixel's edge fell on a screen pixel's edge in the
// frame drawn: a whole zoom and a view moved by whole pixels. A faster draw
// must give such frames the very same pixels; at other views it may sample
// a neighbouring texel.
bool whole_pixel_view() {
    const float zoom = camera.zoom;
    const float left = camera.offset.x - camera.target.x * zoom;
    const float top = camera.offset.y - camera.target.y * zoom;
    return camera.rotation == 0.0f && zoom == std::floor(zoom) && left == std::floor(left) && top == std::floor(top);
}

void take_shots() {
    const auto shot = options.shots.find(replay_frames_started());
    if (shot == options.shots.end()) return;
    fprintf(stderr, "vornash-replay: shot of frame %lld at a %s view\n", static_cast<long long>(shot->first),
            whole_pixel_view() ? "whole-pixel" : "fractional");
    Image picture = LoadImageFromTexture(render_target.texture);
    ImageFlipVertical(&picture);
    // The window shows the picture's colours only; its alpha is not part of it.
    ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    if (!ExportImage(picture, shot->second.c_str())) fprintf(stderr, "could not write %s\n", shot->second.c_str());
    UnloadImage(picture);
}

void write_recorded_frames() {
    for (const ReplayFrame &frame : recorded.frames) record_frame(&recording_file, frame);
    recorded.frames.clear();
}

void after_frame() {
    take_shots();
    write_recorded_frames();
}

// Completes the recording; true when every write went through.
bool close_recording_file() {
    write_recorded_frames();
    std::string error;
    if (close_recording(&recording_file, &error)) return true;
    fprintf(stderr, "vornash-replay: %s\n", error.c_str());
    return false;
}

// Any other way out of the process (the display connection lost, exit
// called from a library) still completes the recording.
void close_recording_at_exit() { close_recording_file(); }

[[noreturn]] void finish(int status) {
    printf("%s\n", game_summary(replay_frames_started()).c_str());
    fflush(stdout);
    if (!close_recording_file() && status == 0) status = 1;
    std::exit(status);
}

// A replay or the bot also ends when the window is closed; SDL turns SIGTERM
// and SIGINT into the same request.
bool source_or_window_should_close() {
    return source_should_close() || (IsWindowReady() && WindowShouldClose());
}

// Installs the custom stage a run plays, the one given, else the one the
// replay names, and names it in the recording's header. A replay of a stage
// whose files have changed since it was recorded would drift, so it is
// refused. Returns false after saying why.
bool prepare_stage(const std::string &given, const Replay &replay, bool replaying, Replay *header) {
    const std::string path = given.empty() ? replay.stage_path : given;
    if (path.empty()) return true;
    if (path.find_first_of("\r\n") != std::string::npos) {
        fprintf(stderr, "vornash-replay: a stage path cannot hold a line break\n");
        return false;
    }
    if (replaying && replay.stage_path.empty()) {
        fprintf(stderr, "vornash-replay: the replay was not recorded on a custom stage; leave out --stage\n");
        return false;
    }
    uint32_t checksum = 0;
    if (!prepare_stage_to_play(path, &checksum)) return false;
    if (replaying && checksum != replay.stage_checksum) {
        fprintf(stderr,
                "vornash-replay: %s has checksum %08x, but the replay was recorded with %s at checksum %08x: a "
                "different stage file or map would not replay the same\n",
                path.c_str(), checksum, replay.stage_path.c_str(), replay.stage_checksum);
        return false;
    }
    header->stage_path = path;
    header->stage_checksum = checksum;
    return true;
}

uint64_t clock_seed() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<uint64_t>(now.tv_sec) * 1000000ull + static_cast<uint64_t>(now.tv_usec);
}

}  // namespace

int main(int argc, char **argv) {
    ignore_broken_pipe();
    std::string error;
    if (!parse_runner_options(argc, argv, &options, &error)) refuse(error);
    Replay replay;
    if (!options.replay_path.empty()) {
        std::string text;
        if (!read_replay_file(options.replay_path, &text, &error) || !parse_replay(text, &replay, &error)) {
            fprintf(stderr, "vornash-replay: %s: %s\n", options.replay_path.c_str(), error.c_str());
            return 2;
        }
    } else {
        replay.seed = options.seed_given ? options.seed : clock_seed();
    }
    const bool recording = !options.record_path.empty();
    const bool replaying = !options.use_bot && !recording;
    Replay header;
    header.seed = replay.seed;
    if (!prepare_stage(options.stage_path, replay, replaying, &header)) return 2;
    const int32_t opening_stage = custom_stage_installed() ? CUSTOM_STAGE : -1;

    if (!find_data_folder()) return 1;
    use_saved_files_folder(options.data_dir);
    load_settings();
    load_progress();
    if (replaying) saved_settings.keys = replay.keys;
    settings_override.fullscreen = 0;   // runs keep to their window
    header.keys = saved_settings.keys;
    if (recording) {
        if (!open_recording(&recording_file, options.record_path, header, &error)) {
            fprintf(stderr, "vornash-replay: %s\n", error.c_str());
            return 2;
        }
        atexit(close_recording_at_exit);
    }
    if (options.use_bot) {
        install_bot_seam(options.bot, recording ? &recorded : nullptr);
    } else if (recording) {
        install_recording_seam(&recorded);
    } else {
        install_replay_seam(&replay);
    }
    source_should_close = seam.window_should_close;
    seam.window_should_close = source_or_window_should_close;
    seam.exit_process = finish;
    seam.frame_drawn = after_frame;

    seed_rng_with(replay.seed);
    start_up();
    apply_settings();
    SetRandomSeed(static_cast<unsigned int>(replay.seed));
    // A replay runs as fast as the machine allows.
    if (options.use_bot || !recording) ClearWindowState(FLAG_VSYNC_HINT);
    finish(run_screen_flow(opening_stage));
}
