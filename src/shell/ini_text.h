// The text of the saved files: one `key = value` per line, blank lines and
// lines starting with # ignored. A person can read and edit it.
#pragma once

#include <string>
#include <vector>

struct IniEntry {
    std::string key;
    std::string value;
    int line;
};

struct IniText {
    std::vector<IniEntry> entries;
    // What could not be used, one description per problem ("line 3: no '='").
    std::vector<std::string> problems;
};

constexpr size_t INI_LINE_LIMIT = 200;

// Keys are lower-case letters, digits and '_'; a line that is not text, too
// long, without '=' or with an odd key is a problem and gives no entry.
IniText parse_ini(const std::string &text);

// The one line that tells the player a file could not be used in full.
std::string ini_warning(const std::string &path, const std::vector<std::string> &problems);

// Values of the saved files.
bool parse_switch(const std::string &value, bool *out);   // on/off, yes/no, true/false, 1/0
bool parse_whole_number(const std::string &value, long long low, long long high, long long *out);
