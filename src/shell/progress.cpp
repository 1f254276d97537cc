#include "shell/progress.h"

#include <cstdio>

#include "shell/ini_text.h"
#include "shell/saved_files.h"

Progress progress{};

void reset_progress() { progress = Progress{}; }

namespace {

const char *const BEST_ENTRIES[PROGRESS_STAGES] = {"best_steps_tutorial", "best_steps_main"};
// Ten hours of play; anything longer is not a time the game can have measured.
constexpr long long LONGEST_TIME = 10LL * 60 * 60 * 60;

int best_entry(const std::string &key) {
    for (int i = 0; i < PROGRESS_STAGES; ++i) {
        if (key == BEST_ENTRIES[i]) return i;
    }
    return -1;
}

}  // namespace

Progress parse_progress(const std::string &text, std::vector<std::string> *problems) {
    const IniText ini = parse_ini(text);
    problems->insert(problems->end(), ini.problems.begin(), ini.problems.end());
    Progress p{};
    for (const IniEntry &entry : ini.entries) {
        const std::string where = "line " + std::to_string(entry.line) + ": ";
        const int stage = best_entry(entry.key);
        if (stage < 0) {
            problems->push_back(where + "unknown entry \"" + entry.key + "\"");
            continue;
        }
        long long steps = 0;
        if (parse_whole_number(entry.value, 1, LONGEST_TIME, &steps)) {
            p.best_steps[stage] = static_cast<int32_t>(steps);
        } else {
            problems->push_back(where + "bad value \"" + entry.value + "\" for " + entry.key);
        }
    }
    return p;
}

std::string format_progress(const Progress &p) {
    std::string text = "# VORNASH progress: the best time of each stage won, in steps of 1/60 s.\n";
    for (int i = 0; i < PROGRESS_STAGES; ++i) {
        if (p.best_steps[i] > 0) text += std::string(BEST_ENTRIES[i]) + " = " + std::to_string(p.best_steps[i]) + "\n";
    }
    return text;
}

void load_progress() {
    LoadedText loaded = load_saved_text(SAVED_PROGRESS);
    progress = parse_progress(loaded.text, &loaded.problems);
    report_problems(loaded);
}

int32_t best_stage_time(int32_t stage) {
    return static_cast<uint32_t>(stage) < PROGRESS_STAGES ? progress.best_steps[stage] : 0;
}

bool record_stage_time(int32_t stage, int32_t steps) {
    if (static_cast<uint32_t>(stage) >= PROGRESS_STAGES || steps <= 0) return false;
    int32_t &best = progress.best_steps[stage];
    if (best != 0 && best <= steps) return false;
    best = steps;
    const std::string path = saved_file_path(SAVED_PROGRESS);
    std::string error;
    if (!path.empty() && !write_saved_file(path, format_progress(progress), &error)) {
        std::printf("Progress not saved: %s\n", error.c_str());
        std::fflush(stdout);
    }
    return true;
}
