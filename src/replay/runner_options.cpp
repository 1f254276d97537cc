/*
 * Turns the command line into a RunnerOptions, or into one message saying what is wrong. Arguments
 * are read from left to right into a local copy; the rules about which options go together are
 * checked only after the loop, so their order does not matter. Three kinds of run come out:
 * playing a replay, recording live input, or the bot, which may record as well.
 */
#include "replay/runner_options.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <vector>

#include "shell/screen_state.h"

namespace {

// The whole of `text` as a number from `low` to `high`.
template <typename Number>
bool parse_number(const std::string &text, Number low, Number high, Number *value) {
    const char *end = text.data() + text.size();
    // from_chars reads as far as it can, so stop must be at the end: "12x" is refused. It takes no
    // leading space or plus sign. The number is stored before the range check, so value may change
    // even when the result is false.
    const auto [stop, failure] = std::from_chars(text.data(), end, *value);
    return failure == std::errc() && stop == end && !text.empty() && *value >= low && *value <= high;
}

// Appends to choices, so a repeated --bot adds its entries after the earlier ones.
bool parse_menu_choices(const std::string &list, std::vector<int32_t> *choices) {
    size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma the entry runs to the end of the list, and start then passes the
        // size and ends the loop. In "start," the start index equals the size, so an empty last
        // entry is read and refused.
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

}  // namespace

bool parse_runner_options(int argc, const char *const *argv, RunnerOptions *out, std::string *error) {
    RunnerOptions options;
    bool bot_setting_given = false;
    auto fail = [&](const std::string &why) {
        *error = why;
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takes_value = arg == "--bot" || arg == "--frames" || arg == "--frame-time" || arg == "--seed" ||
                                 arg == "--record" || arg == "--shot" || arg == "--stage" || arg == "--data-dir";
        if (takes_value && i + 1 >= argc) return fail(arg + " needs a value");
        // Steps past the value so the loop does not read it as an argument. The value is taken as
        // it stands, even when it begins with a dash.
        const std::string value = takes_value ? argv[++i] : "";
        if (arg == "--bot") {
            options.use_bot = true;
            if (!parse_menu_choices(value, &options.bot.menu_choices))
                return fail("--bot takes menu entries tutorial, start or exit, separated by commas, not \"" + value +
                            "\"");
        } else if (arg == "--frames") {
            if (!parse_number<int64_t>(value, 1, INT64_MAX, &options.bot.frame_limit))
                return fail("--frames takes a whole number of frames from 1 up, not \"" + value + "\"");
            bot_setting_given = true;
        } else if (arg == "--frame-time") {
            // parse_number includes its lower limit, so zero needs its own test.
            if (!parse_number(value, 0.0f, 1.0f, &options.bot.frame_time) || options.bot.frame_time <= 0.0f)
                return fail("--frame-time takes seconds above 0 and at most 1, not \"" + value + "\"");
            bot_setting_given = true;
        } else if (arg == "--seed") {
            if (!parse_number<uint64_t>(value, 0, UINT64_MAX, &options.seed))
                return fail("--seed takes a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not \"" +
                            value + "\"");
            options.seed_given = true;
            bot_setting_given = true;
        } else if (arg == "--record") {
            if (value.empty()) return fail("--record needs a file name");
            options.record_path = value;
        } else if (arg == "--stage") {
            if (value.empty()) return fail("--stage needs a map picture");
            options.stage_path = value;
        } else if (arg == "--data-dir") {
            if (value.empty()) return fail("--data-dir needs a folder");
            options.data_dir = value;
        } else if (arg == "--shot") {
            // Splits at the first colon, so the file name may contain more: "120:out.png" is frame
            // 120 and out.png. With nothing before the colon, the number fails to parse.
            const size_t colon = value.find(':');
            int64_t frame = 0;
            if (colon == std::string::npos || colon + 1 == value.size() ||
                !parse_number<int64_t>(value.substr(0, colon), 1, INT64_MAX, &frame))
                return fail("--shot takes FRAME:FILE.png with a frame number from 1 up, not \"" + value + "\"");
            options.shots[frame] = value.substr(colon + 1);
        } else if (!arg.empty() && arg[0] != '-' && options.replay_path.empty()) {
            options.replay_path = arg;
        } else if (!arg.empty() && arg[0] != '-') {
            return fail("one replay at a time, not \"" + options.replay_path + "\" and \"" + arg + "\"");
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    if (options.use_bot && !options.replay_path.empty()) return fail("give either a replay or --bot, not both");
    // These settings are stored in the bot's plan or seed, so they are refused without --bot
    // instead of being ignored.
    if (!options.use_bot && bot_setting_given) return fail("--frames, --frame-time and --seed go with --bot");
    if (!options.use_bot && options.replay_path.empty() && options.record_path.empty())
        return fail("give a replay to play, --record FILE or --bot");
    if (!options.use_bot && !options.replay_path.empty() && !options.record_path.empty())
        return fail("a replay is played or recorded, not both");
    *out = std::move(options);
    return true;
}
