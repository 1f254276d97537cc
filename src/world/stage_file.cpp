/*
 * Parses a custom stage's text into a StageFile and collects readable errors on the way.
 * parse_stage_file splits the text into lines and hands them to one StageFileParser, which cleans
 * a line, picks the reader for its key and stores the result. A LineReader made for that line
 * checks numbers and names and adds the file name and line number to messages. A bad line is
 * reported and skipped while parsing goes on, so a single run can report several mistakes, and the
 * output may be partly filled when the parse fails.
 */
#include "world/stage_file.h"

#include <charconv>
#include <map>
#include <sstream>

#include "world/grid.h"
#include "world/stage_table.h"

// Adding an entry is enough to make a key known: lookup, range check and storing all work from
// this table. The start position is absent because the start key sets it in blocks.
const StageSetting stage_settings[] = {
    {"drain_interval", &StageRow::drain_interval, 1, 99999},
    {"house_spawn_range", &StageRow::house_spawn_range, 2, 100000},
    {"shack_spawn_range", &StageRow::shack_spawn_range, 2, 100000},
    {"cop_roll_range", &StageRow::cop_roll_range, 1, 10000},
    {"people_cap", &StageRow::people_cap, 1, 600},
    {"thug_cap", &StageRow::thug_cap, 0, 50},
    {"cop_cap", &StageRow::cop_cap, 0, 50},
    {"bomb_crowd", &StageRow::bomb_crowd, 1, 100},
    {"meter_food", &StageRow::meter_food, 1, 10000},
};
// Counted here because the header declares the array without a size, so other files cannot use
// sizeof on it.
const int stage_setting_count = sizeof stage_settings / sizeof stage_settings[0];

namespace {

constexpr size_t LINE_MAX_CHARS = 256;
constexpr int32_t CROSSINGS_PER_BLOCK = 4;

struct NamedValue {
    const char *name;
    int32_t value;
};

// named() also accepts plain numbers from 0 to the entry count minus 1, so the values in such a
// table must be exactly that range.
const NamedValue corner_names[] = {
    {"top-left", CORNER_TL}, {"top-right", CORNER_TR}, {"bottom-right", CORNER_BR}, {"bottom-left", CORNER_BL}};
const NamedValue direction_names[] = {{"left-right", 0}, {"up-down", 1}};

// One line being read: its words after the key, and where errors go.
class LineReader {
public:
    LineReader(const std::string &name, int line, std::vector<std::string> *errors)
        : name_(name), line_(line), errors_(errors) {}

    // Returns false so that a check can report and fail in one return statement.
    bool fail(const std::string &why) {
        errors_->push_back(name_ + ":" + std::to_string(line_) + ": " + why);
        return false;
    }

    // A whole number from min to max.
    bool number(const std::string &word, const char *what, int32_t min, int32_t max, int32_t *out) {
        // Wider than the result, so 5000000000 is still read and then turned away by the range
        // check before the cast could cut it down.
        int64_t value = 0;
        const char *end = word.data() + word.size();
        const auto [stop, ec] = std::from_chars(word.data(), end, value);
        if (ec == std::errc::result_out_of_range) return range_fail(what, min, max);
        // Stopping before the end of the word means trailing characters, so "12x" is refused
        // rather than read as 12.
        if (ec != std::errc() || stop != end) return fail(std::string(what) + " \"" + word + "\" is not a whole number");
        if (value < min || value > max) return range_fail(what, min, max);
        *out = static_cast<int32_t>(value);
        return true;
    }

    // A number from min to max, or one of the names.
    template <size_t N>
    bool named(const std::string &word, const char *what, const NamedValue (&names)[N], int32_t *out) {
        for (const NamedValue &n : names) {
            if (word == n.name) {
                *out = n.value;
                return true;
            }
        }
        std::string accepted;
        for (const NamedValue &n : names) accepted += std::string(accepted.empty() ? "" : ", ") + n.name;
        // A word of digits and minus signs goes on to number(), so corner "7" is told the range 0
        // to 3, while "left" gets the list of names.
        if (word.empty() || word.find_first_not_of("-0123456789") != std::string::npos) {
            return fail(std::string(what) + " \"" + word + "\" is none of " + accepted);
        }
        return number(word, what, 0, static_cast<int32_t>(N) - 1, out);
    }

private:
    bool range_fail(const char *what, int32_t min, int32_t max) {
        return fail(std::string(what) + " must be from " + std::to_string(min) + " to " + std::to_string(max));
    }

    // A reference, so the name passed to parse_stage_file must outlive the reader; it does, as
    // both helpers live inside that call.
    const std::string &name_;
    int line_;
    std::vector<std::string> *errors_;
};

// Accepts tab and the codes 32 to 126, so a tab inside a title gets through.
bool printable(const std::string &text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 32 && c != '\t') || u >= 127) return false;
    }
    return true;
}

std::string trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // For " a b " first is 1 and the last non-blank is 3, giving 3 characters, "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> words_of(const std::string &text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

const StageSetting *setting_named(const std::string &key) {
    for (int i = 0; i < stage_setting_count; ++i) {
        if (key == stage_settings[i].key) return &stage_settings[i];
    }
    return nullptr;
}

// The parse of one file: keys seen so far (a key may be given once, except
// crossings and rocks) and the file's content.
class StageFileParser {
public:
    StageFileParser(const std::string &name, StageFile *out, std::vector<std::string> *errors)
        : name_(name), out_(out), errors_(errors) {}

    void read_line(const std::string &raw, int line) {
        LineReader reader(name_, line, errors_);
        // Measured on the raw line, so a long comment counts towards the limit too.
        if (raw.size() > LINE_MAX_CHARS) {
            reader.fail("line longer than " + std::to_string(LINE_MAX_CHARS) + " characters");
            return;
        }
        // A # starts a comment wherever it stands: "title Level #2" gives the title "Level".
        // Cutting before the character check lets comments hold non-ASCII text.
        std::string text = raw.substr(0, raw.find('#'));
        // getline leaves the carriage return of a CRLF line in place, and printable() would refuse
        // it.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (!printable(text)) {
            reader.fail("not a line of text (control or non-ASCII characters)");
            return;
        }
        text = trimmed(text);
        if (text.empty()) return;
        const size_t key_end = text.find_first_of(" \t");
        const std::string key = text.substr(0, key_end);
        const std::string rest = key_end == std::string::npos ? "" : trimmed(text.substr(key_end));
        // Crossings and rocks leave before the duplicate check below, since these keys may repeat.
        if (key == "crossing") {
            read_crossing(reader, words_of(rest), line);
            return;
        }
        if (key == "rock") {
            read_rock(reader, words_of(rest), line);
            return;
        }
        const bool known = key == "title" || key == "start" || setting_named(key) != nullptr;
        if (!known) {
            reader.fail("unknown key \"" + key + "\"");
            return;
        }
        if (const auto seen = first_line_.find(key); seen != first_line_.end()) {
            reader.fail("\"" + key + "\" is given twice (first on line " + std::to_string(seen->second) + ")");
            return;
        }
        // Recorded before the value is read, so a key with a bad value still counts as given and a
        // second attempt is reported as a duplicate.
        first_line_[key] = line;
        if (key == "title") {
            read_title(reader, rest);
        } else if (key == "start") {
            read_start(reader, words_of(rest), line);
        } else {
            // The lookup cannot be null here: known was true and the key is neither title nor
            // start.
            read_setting(reader, *setting_named(key), words_of(rest));
        }
    }

private:
    static bool count_is(LineReader &reader, const std::vector<std::string> &words, size_t n, const char *form) {
        if (words.size() == n) return true;
        return reader.fail(std::string("expected \"") + form + "\"");
    }

    // Reads words[0] and words[1] unchecked, so callers run count_is first. The limits are those
    // of the 32 x 32 grid, 0 to 31, not the size of the map picture. A bad column stops before the
    // row, which keeps it to one error per line.
    static bool block(LineReader &reader, const std::vector<std::string> &words, int32_t *column, int32_t *row) {
        return reader.number(words[0], "column", 0, GRID_SIZE - 1, column) &&
               reader.number(words[1], "row", 0, GRID_SIZE - 1, row);
    }

    void read_title(LineReader &reader, const std::string &rest) {
        if (rest.empty()) {
            reader.fail("expected \"title TEXT\"");
        } else if (rest.size() > STAGE_TITLE_MAX) {
            reader.fail("title longer than " + std::to_string(STAGE_TITLE_MAX) + " characters");
        } else {
            out_->title = rest;
        }
    }

    void read_start(LineReader &reader, const std::vector<std::string> &words, int line) {
        if (!count_is(reader, words, 2, "start COLUMN ROW")) return;
        // Parsed into locals so that a bad row does not leave half a start in the output.
        int32_t column = 0, row = 0;
        if (!block(reader, words, &column, &row)) return;
        out_->has_start = true;
        out_->start_column = column;
        out_->start_row = row;
        out_->start_line = line;
    }

    void read_setting(LineReader &reader, const StageSetting &setting, const std::vector<std::string> &words) {
        if (!count_is(reader, words, 1, (std::string(setting.key) + " NUMBER").c_str())) return;
        int32_t value = 0;
        // The member pointer picks the field of the row. A refused value leaves the number that
        // was there, normally the main stage's.
        if (reader.number(words[0], setting.key, setting.min, setting.max, &value)) out_->row.*setting.field = value;
    }

    void read_crossing(LineReader &reader, const std::vector<std::string> &words, int line) {
        if (!count_is(reader, words, 5, "crossing COLUMN ROW ENTRY CORNER DIRECTION")) return;
        StageCrossing c{};
        c.line = line;
        if (!block(reader, words, &c.column, &c.row)) return;
        if (!reader.number(words[2], "entry", 0, CROSSINGS_PER_BLOCK - 1, &c.entry)) return;
        if (!reader.named(words[3], "corner", corner_names, &c.corner)) return;
        if (!reader.named(words[4], "direction", direction_names, &c.vertical)) return;
        // Two crossings with the same block and entry would share one grid slot, and the later
        // would overwrite the earlier. Refused lines are not in the list, so they do not occupy an
        // entry.
        for (const StageCrossing &other : out_->crossings) {
            if (other.column == c.column && other.row == c.row && other.entry == c.entry) {
                reader.fail("block (" + std::to_string(c.column) + ", " + std::to_string(c.row) + ") entry " +
                            std::to_string(c.entry) + " already has a crossing (line " + std::to_string(other.line) +
                            ")");
                return;
            }
        }
        out_->crossings.push_back(c);
    }

    void read_rock(LineReader &reader, const std::vector<std::string> &words, int line) {
        if (!count_is(reader, words, 3, "rock COLUMN ROW CORNER")) return;
        StageRock r{};
        r.line = line;
        if (!block(reader, words, &r.column, &r.row)) return;
        if (!reader.named(words[2], "corner", corner_names, &r.corner)) return;
        // Matches the size of grid.rock_list: the 17th valid rock is an error here instead of
        // being left out when the stage is placed.
        if (out_->rocks.size() >= ROCK_LIST_SIZE) {
            reader.fail("more than " + std::to_string(ROCK_LIST_SIZE) + " rocks");
            return;
        }
        out_->rocks.push_back(r);
    }

    const std::string &name_;
    StageFile *out_;
    std::vector<std::string> *errors_;
    std::map<std::string, int> first_line_;
};

}  // namespace

const char *corner_name(int32_t corner) {
    for (const NamedValue &n : corner_names) {
        if (n.value == corner) return n.name;
    }
    // Reached for values outside 0 to 3, such as the -1 of an empty entry.
    return "no corner";
}

StageFile default_stage_file() {
    StageFile file;
    // Settings the file leaves out keep these values, and without a start line so does the start
    // position, (200, 600).
    file.row = MAIN_STAGE_ROW;
    return file;
}

bool parse_stage_file(const std::string &text, const std::string &name, StageFile *out,
                      std::vector<std::string> *errors) {
    // The caller's list may already hold errors, so success means that it did not grow, not that
    // it is empty.
    const size_t errors_before = errors->size();
    // Checked before parsing; a text that is too large leaves the output untouched, and its
    // message has no line number.
    if (text.size() > STAGE_FILE_MAX_BYTES) {
        errors->push_back(name + ": larger than " + std::to_string(STAGE_FILE_MAX_BYTES / 1024) + " KiB");
        return false;
    }
    StageFileParser parser(name, out, errors);
    std::istringstream in(text);
    int line = 0;
    // Incrementing before the call numbers lines from 1.
    for (std::string raw; std::getline(in, raw);) parser.read_line(raw, ++line);
    return errors->size() == errors_before;
}
