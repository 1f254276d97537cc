/*
 * Reads a custom stage from disk, a PNG map and the optional stage file beside it, and decides
 * whether it can be played. read_stage_files loads and decodes both, check_stage_files adds the
 * rules of check_stage and turns the findings into lines, and the functions below it print those
 * lines for the command line. Errors are collected in a list instead of stopping at the first, so
 * one run reports as much as it can. The checksum of the last stage that passed is kept in
 * custom_stage_checksum.
 */
#include "shell/stage_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "shell/native_path.h"
#include "world/custom_stage.h"
#include "stage/stage_check.h"

namespace {

// A map is one pixel per block, so a real one is tiny; this bound only keeps
// a wrong file from taking all memory before it is refused.
constexpr uint32_t MAP_MAX_PIXELS_ACROSS = 4096;

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// MISSING is apart from FAILED because it adds no error: the caller decides whether the file was
// needed.
enum class Read { OK, MISSING, FAILED };

// The size is compared with the bound before the buffer is allocated, so an oversized file costs
// no memory. A path whose status cannot be read counts as missing; a folder is a failure.
Read read_file(const std::string &path, uintmax_t max_bytes, std::string *bytes, std::vector<std::string> *errors) {
    std::error_code ec;
    const auto status = std::filesystem::status(native_path(path), ec);
    if (ec || !std::filesystem::exists(status)) return Read::MISSING;
    if (!std::filesystem::is_regular_file(status)) {
        errors->push_back(path + ": not a file");
        return Read::FAILED;
    }
    const uintmax_t size = std::filesystem::file_size(native_path(path), ec);
    if (ec) {
        errors->push_back(path + ": cannot read it");
        return Read::FAILED;
    }
    if (size > max_bytes) {
        errors->push_back(path + ": " + std::to_string(size) + " bytes, more than the " + std::to_string(max_bytes) +
                          " a stage may hold");
        return Read::FAILED;
    }
    std::ifstream in(path, std::ios::binary);
    bytes->assign(static_cast<size_t>(size), '\0');
    if (!in || !in.read(bytes->data(), static_cast<std::streamsize>(size))) {
        errors->push_back(path + ": cannot read it");
        return Read::FAILED;
    }
    return Read::OK;
}

// PNG stores its numbers highest byte first. The caller makes sure that four bytes exist from
// `at`.
uint32_t big_endian(const std::string &bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Decodes a PNG after checking its signature and its stated size, so that a
// picture claiming millions of pixels is refused before anything is allocated.
bool decode_png(const std::string &path, const std::string &bytes, Image *out, std::vector<std::string> *errors) {
    // 8 + 4 + 4 + 4 + 4 bytes, which puts the width at 16 and the height at 20.
    constexpr size_t HEADER_END = 24;   // signature, IHDR length and type, width, height
    // The length test has to come first, since the comparisons after it and the two reads below
    // rely on those 24 bytes.
    if (bytes.size() < HEADER_END || std::memcmp(bytes.data(), PNG_SIGNATURE, sizeof PNG_SIGNATURE) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0) {
        errors->push_back(path + ": not a PNG picture");
        return false;
    }
    const uint32_t w = big_endian(bytes, 16), h = big_endian(bytes, 20);
    if (w > MAP_MAX_PIXELS_ACROSS || h > MAP_MAX_PIXELS_ACROSS) {
        errors->push_back(path + ": the map is " + std::to_string(w) + " x " + std::to_string(h) +
                          " blocks, far larger than the 32 x 32 the game holds");
        return false;
    }
    *out = LoadImageFromMemory(".png", reinterpret_cast<const unsigned char *>(bytes.data()),
                               static_cast<int>(bytes.size()));
    if (!IsImageValid(*out)) {
        errors->push_back(path + ": a damaged PNG picture that cannot be read");
        return false;
    }
    return true;
}

}  // namespace

// The map comes first, then the stage file, with nothing between them; a missing stage file counts
// as an empty one. A change to this order changes the checksum of existing stages.
uint32_t stage_checksum(const std::string &map_bytes, const std::string &stage_bytes) {
    std::string both = map_bytes + stage_bytes;
    return ComputeCRC32(reinterpret_cast<unsigned char *>(both.data()), static_cast<int>(both.size()));
}

// Swaps only the extension: maps/cave.png gives maps/cave.stage in the same folder.
std::string stage_file_path(const std::string &map_path) {
    return path_text(native_path(map_path).replace_extension(".stage"));
}

// On success the caller owns out->map and has to unload it. `out->map` must come in empty or as a
// valid image, because a failure unloads it even when no picture was decoded here.
bool read_stage_files(const std::string &map_path, StageOnDisk *out, std::vector<std::string> *errors) {
    // The list may already hold entries from the caller, so success means that it has not grown,
    // not that it is empty.
    const size_t errors_before = errors->size();
    out->map_path = map_path;
    out->stage_path = stage_file_path(map_path);
    out->file = default_stage_file();
    std::string map_bytes, stage_bytes;
    const Read map_read = read_file(map_path, MAP_FILE_MAX_BYTES, &map_bytes, errors);
    if (map_read == Read::MISSING) errors->push_back(map_path + ": no such file");
    if (map_read == Read::OK) decode_png(map_path, map_bytes, &out->map, errors);
    // Without a stage file the defaults set above stay in place, and no error is added.
    if (read_file(out->stage_path, STAGE_FILE_MAX_BYTES, &stage_bytes, errors) == Read::OK) {
        parse_stage_file(stage_bytes, out->stage_path, &out->file, errors);
    }
    out->checksum = stage_checksum(map_bytes, stage_bytes);
    if (errors->size() == errors_before) return true;
    UnloadImage(out->map);
    // Cleared so that the caller is not left with a pointer to freed pixels.
    out->map = Image{};
    return false;
}

uint32_t custom_stage_checksum = 0;

void forget_custom_stage_checksum() { custom_stage_checksum = 0; }

// Only problems make a stage unplayable; warnings are listed after them and do not change the
// result. `checksum` is filled in whenever the files could be read, even for a stage with
// problems, and is left alone when they could not.
bool check_stage_files(const std::string &map_path, ProblemNames names, std::vector<std::string> *lines,
                       uint32_t *checksum) {
    StageOnDisk stage;
    if (!read_stage_files(map_path, &stage, lines)) return false;
    std::vector<StageProblem> warnings;
    const std::vector<StageProblem> problems = check_stage(stage.map, stage.file, &warnings);
    UnloadImage(stage.map);
    const bool whole = names == ProblemNames::PATHS;
    const std::string map_name = whole ? stage.map_path : path_text(native_path(stage.map_path).filename());
    const std::string stage_name =
        whole ? stage.stage_path : path_text(native_path(stage.stage_path).filename());
    for (const StageProblem &p : problems) lines->push_back(format_problem(p, map_name, stage_name));
    for (const StageProblem &p : warnings) lines->push_back(format_problem(p, map_name, stage_name));
    if (checksum) *checksum = stage.checksum;
    if (!problems.empty()) return false;
    // Reached only by a stage that passed, so a failed check leaves the checksum of the one before
    // it.
    custom_stage_checksum = stage.checksum;
    return true;
}

bool read_and_check_stage(const std::string &map_path, FILE *out, uint32_t *checksum) {
    std::vector<std::string> lines;
    const bool playable = check_stage_files(map_path, ProblemNames::PATHS, &lines, checksum);
    for (const std::string &line : lines) std::fprintf(out, "%s\n", line.c_str());
    return playable;
}

// For starting a stage: findings go to stderr and nothing to standard output, which
// share_link_command needs for its link.
bool prepare_stage_to_play(const std::string &map_path, uint32_t *checksum) {
    SetTraceLogLevel(LOG_ERROR);
    if (read_and_check_stage(map_path, stderr, checksum)) return true;
    std::fprintf(stderr, "%s: the stage cannot be played until these are mended\n", map_path.c_str());
    return false;
}

int check_stage_command(const std::string &map_path) {
    // Keeps raylib's information messages out of the report, which shares standard output with
    // them.
    SetTraceLogLevel(LOG_ERROR);
    if (read_and_check_stage(map_path, stdout, nullptr)) {
        std::printf("%s: no problems found\n", map_path.c_str());
        return 0;
    }
    std::printf("%s: the stage has problems\n", map_path.c_str());
    return 1;
}
