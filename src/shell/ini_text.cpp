/*
 * Splits a saved file's text into numbered lines and turns each into an entry, a problem or
 * nothing, so one bad line does not cost the others. Values stay text in the entries; parse_switch
 * and parse_whole_number convert them, and both leave the output untouched when they return false.
 * ini_warning condenses the collected problems into a single line.
 */
#include "shell/ini_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

std::string trimmed(const std::string &s) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && (s[begin] == ' ' || s[begin] == '\t')) ++begin;
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
    return s.substr(begin, end - begin);
}

bool printable(const std::string &s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u == '\t' || (u >= 0x20 && u < 0x7f);
    });
}

bool good_key(const std::string &key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// tolower is undefined for negative values other than EOF, so each char goes through unsigned char
// first.
std::string lower(std::string s) {
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

IniText parse_ini(const std::string &text) {
    IniText out;
    int number = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; start then lies past the size
        // and the loop ends.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Windows line endings lose their '\r' here, before printable would reject it as a control
        // character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string where = "line " + std::to_string(number) + ": ";
        // The length is taken before trimming, so surrounding spaces count towards the limit.
        if (line.size() > INI_LINE_LIMIT) {
            out.problems.push_back(where + "too long");
            continue;
        }
        if (!printable(line)) {
            out.problems.push_back(where + "not plain text");
            continue;
        }
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) {
            out.problems.push_back(where + "no '='");
            continue;
        }
        // Only the first '=' splits the line: "a = b=c" gives key "a" and value "b=c". An empty
        // value is accepted, and a repeated key gives one entry per line, in file order.
        IniEntry entry{trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), number};
        if (!good_key(entry.key)) {
            out.problems.push_back(where + "bad key \"" + entry.key + "\"");
            continue;
        }
        out.entries.push_back(entry);
    }
    return out;
}

std::string ini_warning(const std::string &path, const std::vector<std::string> &problems) {
    std::string line = path + ": " + (problems.empty() ? std::string("unusable") : problems.front());
    // Three problems show the first one followed by "(and 2 more)".
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    return line + "; defaults are used for what could not be read";
}

bool parse_switch(const std::string &value, bool *out) {
    const std::string v = lower(value);
    if (v == "on" || v == "yes" || v == "true" || v == "1") {
        *out = true;
        return true;
    }
    if (v == "off" || v == "no" || v == "false" || v == "0") {
        *out = false;
        return true;
    }
    return false;
}

bool parse_whole_number(const std::string &value, long long low, long long high, long long *out) {
    // Eighteen characters, sign included, stay below the 64-bit limit of about 9.2e18, so strtoll
    // cannot overflow on what passes.
    if (value.empty() || value.size() > 18) return false;
    const bool digits = std::all_of(value.begin() + (value[0] == '-' ? 1 : 0), value.end(),
                                    [](char c) { return c >= '0' && c <= '9'; });
    // A lone "-" leaves no characters for the digit test, which then succeeds, so it has to be
    // refused by name. A leading '+' or a space already fails that test.
    if (!digits || value == "-") return false;
    errno = 0;
    const long long n = std::strtoll(value.c_str(), nullptr, 10);
    if (errno != 0 || n < low || n > high) return false;
    *out = n;
    return true;
}
