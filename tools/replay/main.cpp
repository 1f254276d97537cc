// vornash-replay: runs the real game from a replay file, or records one.
//
//   vornash-replay REPLAY [--shot N:FILE.png]... [--data-dir DIR]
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
// game is left, or the window is closed.
//
// The settings and progress files are read from and written to DIR only;
// without --data-dir the run starts from the defaults and saves nothing, so
// a player's own files are never touched. A replay's keys are those it
// recorded, whatever DIR's settings say.
#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "replay/bot.h"
#include "raylib.h"
#include "shell/assets.h"
#include "replay/replay.h"
#include "replay/summary.h"
#include "shell/progress.h"
#include "shell/saved_files.h"
#include "shell/screen_flow.h"
#include "shell/seam.h"
#include "shell/settings.h"
#include "shell/stage_files.h"
#include "sim/rng.h"
#include "world/custom_stage.h"

namespace {

std::map<int64_t, std::string> shots;
Replay recording;
std::string record_path;

void usage() {
    fprintf(stderr, "usage: vornash-replay REPLAY [--stage MAP.png] [--shot N:FILE.png]... [--data-dir DIR]\n"
                    "       vornash-replay --record FILE [--shot N:FILE.png]... [--data-dir DIR]\n"
                    "       vornash-replay --bot ENTRY[,ENTRY...] [--frames N] [--frame-time S] [--seed N]\n"
                    "                      [--record FILE] [--shot N:FILE.png]... [--data-dir DIR]\n");
    std::exit(2);
}

bool parse_menu_choices(const std::string &list, std::vector<int32_t> *choices) {
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = std::min(list.find(',', start), list.size());
        const std::string entry = list.substr(start, comma - start);
        if (entry == "tutorial") {
            choices->push_back(MENU_TUTORIAL);
        } else if (entry == "start") {
            choices->push_back(MENU_START);
        } else if (entry == "exit") {
            choices->push_back(MENU_EXIT);
        } else {
            return false;
        }
        start = comma + 1;
    }
    return !choices->empty();
}

void take_shots() {
    const auto shot = shots.find(replay_frames_started());
    if (shot == shots.end()) return;
    Image picture = LoadImageFromTexture(render_target.texture);
    ImageFlipVertical(&picture);
    // The window shows the picture's colours only; its alpha is not part of it.
    ImageFormat(&picture, PIXELFORMAT_UNCOMPRESSED_R8G8B8);
    if (!ExportImage(picture, shot->second.c_str())) fprintf(stderr, "could not write %s\n", shot->second.c_str());
    UnloadImage(picture);
}

void finish(int status) {
    printf("%s\n", game_summary(replay_frames_started()).c_str());
    fflush(stdout);
    if (!record_path.empty()) {
        std::ofstream out(record_path);
        out << format_replay(recording);
    }
    std::exit(status);
}

// Installs the custom stage a run plays: the one given, else the one the
// replay names. A replay of a stage whose files have changed since it was
// recorded would drift, so it is refused. Returns false after saying why.
bool prepare_stage(const std::string &given, const Replay &replay, bool replaying) {
    const std::string path = given.empty() ? replay.stage_path : given;
    if (path.empty()) return true;
    if (path.find_first_of("\r\n") != std::string::npos) {
        fprintf(stderr, "a stage path cannot hold a line break\n");
        return false;
    }
    if (replaying && replay.stage_path.empty()) {
        fprintf(stderr, "the replay was not recorded on a custom stage; leave out --stage\n");
        return false;
    }
    uint32_t checksum = 0;
    if (!prepare_stage_to_play(path, &checksum)) return false;
    if (replaying && checksum != replay.stage_checksum) {
        fprintf(stderr,
                "%s has checksum %08x, but the replay was recorded with %s at checksum %08x: a different stage "
                "file or map would not replay the same\n",
                path.c_str(), checksum, replay.stage_path.c_str(), replay.stage_checksum);
        return false;
    }
    recording.stage_path = path;
    recording.stage_checksum = checksum;
    return true;
}

uint64_t clock_seed() {
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<uint64_t>(now.tv_sec) * 1000000ull + static_cast<uint64_t>(now.tv_usec);
}

}  // namespace

int main(int argc, char **argv) {
    std::string replay_path;
    bool use_bot = false;
    bool seed_given = false;
    uint64_t seed = 0;
    std::string stage_path;
    std::string data_dir;
    BotPlan bot;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--bot" && i + 1 < argc) {
            use_bot = true;
            if (!parse_menu_choices(argv[++i], &bot.menu_choices)) usage();
        } else if (arg == "--frames" && i + 1 < argc) {
            bot.frame_limit = std::atoll(argv[++i]);
        } else if (arg == "--frame-time" && i + 1 < argc) {
            bot.frame_time = static_cast<float>(std::atof(argv[++i]));
            if (!(bot.frame_time > 0.0f && bot.frame_time <= 1.0f)) usage();
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
            seed_given = true;
        } else if (arg == "--stage" && i + 1 < argc) {
            stage_path = argv[++i];
        } else if (arg == "--data-dir" && i + 1 < argc) {
            data_dir = argv[++i];
            if (data_dir.empty()) usage();
        } else if (arg == "--record" && i + 1 < argc) {
            record_path = argv[++i];
        } else if (arg == "--shot" && i + 1 < argc) {
            const std::string shot = argv[++i];
            const size_t colon = shot.find(':');
            if (colon == std::string::npos) usage();
            shots[std::atoll(shot.substr(0, colon).c_str())] = shot.substr(colon + 1);
        } else if (!arg.empty() && arg[0] != '-' && replay_path.empty()) {
            replay_path = arg;
        } else {
            usage();
        }
    }
    Replay replay;
    const bool replaying = !use_bot && record_path.empty();
    if (use_bot) {
        if (!replay_path.empty()) usage();
        replay.seed = seed_given ? seed : clock_seed();
        recording.seed = replay.seed;
        install_bot_seam(bot, record_path.empty() ? nullptr : &recording);
    } else if (replay_path.empty() == record_path.empty()) {
        usage();
    } else if (record_path.empty()) {
        std::ifstream in(replay_path);
        if (!in) {
            fprintf(stderr, "cannot read %s\n", replay_path.c_str());
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!parse_replay(text.str(), &replay, &error)) {
            fprintf(stderr, "%s: %s\n", replay_path.c_str(), error.c_str());
            return 2;
        }
        install_replay_seam(&replay);
    } else {
        replay.seed = clock_seed();
        recording.seed = replay.seed;
        install_recording_seam(&recording);
    }
    if (!prepare_stage(stage_path, replay, replaying)) return 2;
    const int32_t opening_stage = custom_stage_installed() ? CUSTOM_STAGE : -1;
    seam.exit_process = finish;
    seam.frame_drawn = take_shots;

    use_saved_files_folder(data_dir);
    load_settings();
    load_progress();
    if (replaying) saved_settings.keys = replay.keys;
    settings_override.fullscreen = 0;   // runs keep to their window
    recording.keys = saved_settings.keys;

    seed_rng_with(replay.seed);
    start_up();
    apply_settings();
    SetRandomSeed(static_cast<unsigned int>(replay.seed));
    // A replay runs as fast as the machine allows.
    if (use_bot || record_path.empty()) ClearWindowState(FLAG_VSYNC_HINT);
    finish(run_screen_flow(opening_stage));
}
