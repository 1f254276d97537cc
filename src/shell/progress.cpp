/*
 * Keeps the best times in memory and turns them into "key = steps" text and back. Loading replaces
 * the shared progress with what parse_progress accepts; the two record functions then go through
 * keep_if_best, which changes one time and writes the text of the whole of progress. Load before
 * recording, since a record made earlier would write out text that lacks the times still in the
 * file.
 */
#include "shell/progress.h"

#include <cstdio>
#include <string>

#include "shell/ini_text.h"
#include "shell/saved_files.h"

Progress progress{};

void reset_progress() { progress = Progress{}; }

namespace {

const char *const BEST_ENTRIES[PROGRESS_STAGES] = {"best_steps_tutorial", "best_steps_main"};
// Ten hours of play; anything longer is not a time the game can have measured.
constexpr long long LONGEST_TIME = 10LL * 60 * 60 * 60;

// A stage known by its checksum keeps its best as best_steps_<8 hex digits>.
constexpr const char *CHECKSUM_ENTRY = "best_steps_";
constexpr size_t CHECKSUM_DIGITS = 8;

// The index of a named stage, or -1, which sends parse_progress on to try the key as a checksum.
int best_entry(const std::string &key) {
    for (int i = 0; i < PROGRESS_STAGES; ++i) {
        if (key == BEST_ENTRIES[i]) return i;
    }
    return -1;
}

// Takes just the form checksum_key writes, eight lower-case digits, so a checksum has one
// spelling. "best_steps_tutorial" has the right length too, but its "t" is no hex digit.
bool checksum_entry(const std::string &key, uint32_t *checksum) {
    const size_t prefix = std::char_traits<char>::length(CHECKSUM_ENTRY);
    if (key.size() != prefix + CHECKSUM_DIGITS || key.compare(0, prefix, CHECKSUM_ENTRY) != 0) return false;
    uint32_t value = 0;
    for (size_t i = prefix; i < key.size(); ++i) {
        const char c = key[i];
        const bool digit = c >= '0' && c <= '9';
        if (!digit && !(c >= 'a' && c <= 'f')) return false;
        // Each digit moves the earlier ones up four bits: "2a" gives 2, then 2 * 16 + 10 = 42.
        // Eight digits just fill the 32 bits.
        value = value << 4 | static_cast<uint32_t>(digit ? c - '0' : c - 'a' + 10);
    }
    *checksum = value;
    return true;
}

std::string checksum_key(uint32_t checksum) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%08x", CHECKSUM_ENTRY, checksum);
    return key;
}

// A new best replaces the old one and the file is written at once.
bool keep_if_best(int32_t &best, int32_t steps) {
    // A best of 0 means no win yet, so it must not count as a time to beat; an equal time is no
    // new best.
    if (steps <= 0 || (best != 0 && best <= steps)) return false;
    // best refers to a number inside progress, so it has to change before format_progress reads
    // progress below.
    best = steps;
    const std::string path = saved_file_path(SAVED_PROGRESS);
    std::string error;
    if (!path.empty() && !write_saved_file(path, format_progress(progress), &error)) {
        std::printf("Progress not saved: %s\n", error.c_str());
        std::fflush(stdout);
    }
    // Still true when the file could not be written: the new best holds in memory.
    return true;
}

}  // namespace

Progress parse_progress(const std::string &text, std::vector<std::string> *problems) {
    const IniText ini = parse_ini(text);
    problems->insert(problems->end(), ini.problems.begin(), ini.problems.end());
    Progress p{};
    for (const IniEntry &entry : ini.entries) {
        const std::string where = "line " + std::to_string(entry.line) + ": ";
        const int stage = best_entry(entry.key);
        uint32_t checksum = 0;
        const bool by_checksum = stage < 0 && checksum_entry(entry.key, &checksum);
        if (stage < 0 && !by_checksum) {
            problems->push_back(where + "unknown entry \"" + entry.key + "\"");
            continue;
        }
        long long steps = 0;
        if (parse_whole_number(entry.value, 1, LONGEST_TIME, &steps)) {
            // The map entry is made only once the value is accepted, so a bad value leaves no
            // empty entry behind.
            int32_t &best = by_checksum ? p.stage_best_steps[checksum] : p.best_steps[stage];
            best = static_cast<int32_t>(steps);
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
    for (const auto &[checksum, steps] : p.stage_best_steps) {
        if (steps > 0) text += checksum_key(checksum) + " = " + std::to_string(steps) + "\n";
    }
    return text;
}

void load_progress() {
    LoadedText loaded = load_saved_text(SAVED_PROGRESS);
    progress = parse_progress(loaded.text, &loaded.problems);
    report_problems(loaded);
}

int32_t best_stage_time(int32_t stage) {
    // The cast turns a negative stage into a huge number (-1 becomes 4294967295), so one
    // comparison refuses both ends.
    return static_cast<uint32_t>(stage) < PROGRESS_STAGES ? progress.best_steps[stage] : 0;
}

bool record_stage_time(int32_t stage, int32_t steps) {
    if (static_cast<uint32_t>(stage) >= PROGRESS_STAGES) return false;
    return keep_if_best(progress.best_steps[stage], steps);
}

int32_t best_checksum_time(uint32_t checksum) {
    // Looked up with find, since [] would add an entry for a stage that was only asked about.
    const auto found = progress.stage_best_steps.find(checksum);
    return found == progress.stage_best_steps.end() ? 0 : found->second;
}

bool record_checksum_time(uint32_t checksum, int32_t steps) {
    // Refused before [] below can add an entry of 0 for the checksum.
    if (steps <= 0) return false;
    return keep_if_best(progress.stage_best_steps[checksum], steps);
}
