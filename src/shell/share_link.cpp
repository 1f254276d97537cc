/*
 * Packs a stage's map and stage file into text that fits in a web address, and unpacks such text
 * again. Writing runs from share_fragment through compression to link text; read_share_link undoes
 * those steps in reverse and checks each before trusting the next. The packed bytes are the map's
 * length, the map, the stage file and a CRC of all that comes before it. Apart from this, one
 * offered link is held until it is taken.
 */
#include "shell/share_link.h"

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "raylib.h"
#include "shell/saved_files.h"
#include "shell/stage_files.h"
#include "world/stage_file.h"

std::string page_address;

namespace {

constexpr const char *FRAGMENT_KEY = "stage=";
// Larger than any stage the game reads: the map and stage file bounds and
// the two numbers of the packing.
constexpr size_t MOST_PACKED_BYTES = MAP_FILE_MAX_BYTES + STAGE_FILE_MAX_BYTES + 8;

std::string offered_link;

// Lowest byte first, whatever the machine's own order: 258 is written as 2, 1, 0, 0. get_u32 reads
// the same order.
void put_u32(std::string *out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// The caller makes sure that four bytes exist from `at`. The cast to unsigned char keeps a byte
// above 127 from spreading its sign over the higher bits.
uint32_t get_u32(const std::string &bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Works on a copy because ComputeCRC32 takes a pointer to bytes it may write to.
uint32_t crc_of(const std::string &bytes) {
    std::vector<unsigned char> copy(bytes.begin(), bytes.end());
    return ComputeCRC32(copy.data(), static_cast<int>(copy.size()));
}

// Base64 with '-' and '_' for '+' and '/' and no padding, so the text needs
// no escaping in an address.
std::string to_link_text(const std::string &bytes) {
    int size = 0;
    char *text = EncodeDataBase64(reinterpret_cast<const unsigned char *>(bytes.data()), static_cast<int>(bytes.size()),
                                  &size);
    std::string out = text ? text : "";
    MemFree(text);
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char &c : out) c = c == '+' ? '-' : (c == '/' ? '_' : c);
    return out;
}

bool link_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The bytes of link text; false for text that is not whole base64.
bool from_link_text(std::string text, std::string *bytes) {
    // Four characters carry three bytes, so a remainder of 2 or 3 characters still holds one or
    // two whole bytes. A remainder of 1 holds only six bits, which no encoder produces.
    if (text.empty() || text.size() % 4 == 1) return false;
    for (char &c : text) {
        if (!link_char(c)) return false;
        c = c == '-' ? '+' : (c == '_' ? '/' : c);
    }
    while (text.size() % 4 != 0) text += '=';
    int size = 0;
    unsigned char *data = DecodeDataBase64(text.c_str(), &size);
    if (data == nullptr) return false;
    bytes->assign(reinterpret_cast<char *>(data), static_cast<size_t>(size));
    MemFree(data);
    return true;
}

std::string compressed(const std::string &bytes) {
    int size = 0;
    unsigned char *data = CompressData(reinterpret_cast<const unsigned char *>(bytes.data()),
                                       static_cast<int>(bytes.size()), &size);
    std::string out(reinterpret_cast<char *>(data), static_cast<size_t>(size));
    MemFree(data);
    return out;
}

bool decompressed(const std::string &bytes, std::string *out) {
    // Zeros after the end, in case the decoder reads ahead of what it uses.
    std::vector<unsigned char> padded(bytes.begin(), bytes.end());
    padded.resize(bytes.size() + 16, 0);
    int size = 0;
    // The length given is that of the real input, so the padding is there to be read but is not
    // counted as data.
    unsigned char *data = DecompressData(padded.data(), static_cast<int>(bytes.size()), &size);
    if (data == nullptr || size <= 0 || static_cast<size_t>(size) > MOST_PACKED_BYTES) {
        MemFree(data);
        return false;
    }
    out->assign(reinterpret_cast<char *>(data), static_cast<size_t>(size));
    MemFree(data);
    return true;
}

// The fragment's value from any of the forms a link comes in; "" for none.
std::string fragment_value(const std::string &link) {
    // Without a '#' the whole text is taken as the fragment, so "stage=1.abc" and "#stage=1.abc"
    // both give "1.abc".
    const size_t hash = link.find('#');
    const std::string fragment = hash == std::string::npos ? link : link.substr(hash + 1);
    if (fragment.compare(0, std::char_traits<char>::length(FRAGMENT_KEY), FRAGMENT_KEY) != 0) return "";
    return fragment.substr(std::char_traits<char>::length(FRAGMENT_KEY));
}

}  // namespace

// The order here is the format: read_share_link depends on it, and a change to it needs a new
// SHARE_LINK_VERSION. A map of 5 bytes and a stage file of 3 pack into 4 + 5 + 3 + 4 = 16 bytes
// before compression.
std::string share_fragment(const SharedStage &stage) {
    std::string packed;
    put_u32(&packed, static_cast<uint32_t>(stage.map_bytes.size()));
    packed += stage.map_bytes;
    packed += stage.stage_bytes;
    put_u32(&packed, crc_of(packed));
    return std::string(FRAGMENT_KEY) + std::to_string(SHARE_LINK_VERSION) + "." + to_link_text(compressed(packed));
}

std::string share_link(const SharedStage &stage, const std::string &address) {
    // When the address has no '#', find gives npos and substr keeps all of it.
    return address.substr(0, address.find('#')) + "#" + share_fragment(stage);
}

// `out` is written only once every check has passed, so any result but OK leaves it as it was.
LinkRead read_share_link(const std::string &link, SharedStage *out) {
    if (link.size() > SHARE_LINK_MAX_CHARS) return LinkRead::DAMAGED;
    const std::string value = fragment_value(link);
    const size_t dot = value.find('.');
    if (value.empty() || dot == 0 || dot == std::string::npos) return LinkRead::NO_STAGE;
    const std::string version = value.substr(0, dot);
    // At most six digits means std::stoi can neither throw nor overflow below. With version 1 in
    // use, "2." gives NEWER and "0." gives DAMAGED.
    if (version.size() > 6 || version.find_first_not_of("0123456789") != std::string::npos) return LinkRead::DAMAGED;
    if (std::stoi(version) != SHARE_LINK_VERSION) {
        return std::stoi(version) > SHARE_LINK_VERSION ? LinkRead::NEWER : LinkRead::DAMAGED;
    }
    std::string packed_text, packed;
    if (!from_link_text(value.substr(dot + 1), &packed_text) || !decompressed(packed_text, &packed)) {
        return LinkRead::DAMAGED;
    }
    // Eight bytes are the length and the checksum with nothing between them. From here on the body
    // has at least four bytes, so reading the length stays in range and body.size() - 4 cannot
    // wrap round.
    if (packed.size() < 8) return LinkRead::DAMAGED;
    const std::string body = packed.substr(0, packed.size() - 4);
    const uint32_t map_size = get_u32(body, 0);
    if (get_u32(packed, packed.size() - 4) != crc_of(body) || map_size > body.size() - 4) return LinkRead::DAMAGED;
    // The stage file is whatever follows the map, so its length is not stored. In a body of 12
    // bytes with a map size of 5, the map is bytes 4 to 8 and the stage file bytes 9 to 11.
    out->map_bytes = body.substr(4, map_size);
    out->stage_bytes = body.substr(4 + map_size);
    return LinkRead::OK;
}

const char *link_problem(LinkRead read) {
    switch (read) {
        case LinkRead::OK: return "";
        case LinkRead::NO_STAGE: return "the link holds no stage";
        case LinkRead::NEWER: return "the link was made by a newer version of the game, which this one cannot read";
        case LinkRead::DAMAGED: return "the link is cut short or changed: ask for it again";
    }
    return "";
}

bool stage_files_link(const std::string &map_path, const std::string &address, std::string *link, std::string *error) {
    const FileText map = read_saved_file(map_path, MAP_FILE_MAX_BYTES);
    const FileText stage = read_saved_file(stage_file_path(map_path), STAGE_FILE_MAX_BYTES);
    // A map without a stage file can still be shared, but a missing map is an error.
    if (map.status != ReadStatus::OK || (stage.status != ReadStatus::OK && stage.status != ReadStatus::MISSING)) {
        *error = map_path + ": the stage's files cannot be read";
        return false;
    }
    *link = share_link(SharedStage{map.text, stage.text}, address);
    return true;
}

int share_link_command(const std::string &map_path, const std::string &address) {
    SetTraceLogLevel(LOG_ERROR);
    // Problems go to stderr, so standard output carries the link alone and can be piped or copied.
    if (!prepare_stage_to_play(map_path, nullptr)) return 1;
    std::string link, error;
    if (!stage_files_link(map_path, address, &link, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", link.c_str());
    return 0;
}

// There is room for one link: a new offer replaces one not yet taken.
void offer_shared_link(const std::string &link) { offered_link = link; }

// The exchange empties the slot as it reads it, so a second call returns an empty string.
std::string take_offered_link() { return std::exchange(offered_link, ""); }

void forget_shared_link() {
    offered_link.clear();
    page_address.clear();
}
