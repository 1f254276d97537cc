// assets_compare <committed assets> <regenerated assets>: exit 0 when the
// generator's fresh output matches what is committed (in gfx/, shaders/,
// sfx/, pack/ and, for the example stages, examples/). Pictures are compared
// by decoded pixels and WAV files by decoded samples, so a different PNG
// encoder or header layout does not matter. The Ogg meow is compared by its
// decoded length and by how close its decoded samples are (Vorbis encoders
// may round differently from machine to machine).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "raylib.h"

namespace fs = std::filesystem;

namespace {

int failures = 0;

void fail(const std::string &what) {
    std::printf("MISMATCH %s\n", what.c_str());
    ++failures;
}

std::set<std::string> files_below(const fs::path &root) {
    std::set<std::string> out;
    for (const char *sub : {"gfx", "shaders", "sfx", "pack", "examples", "icons"}) {
        if (!fs::exists(root / sub)) continue;
        for (const auto &e : fs::directory_iterator(root / sub))
            if (e.is_regular_file() && e.path().filename().string()[0] != '.')
                out.insert(std::string(sub) + "/" + e.path().filename().string());
    }
    return out;
}

void compare_png(const std::string &name, const fs::path &a, const fs::path &b) {
    Image x = LoadImage(a.c_str()), y = LoadImage(b.c_str());
    ImageFormat(&x, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    ImageFormat(&y, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    if (!x.data || !y.data) fail(name + ": does not decode");
    else if (x.width != y.width || x.height != y.height) fail(name + ": size differs");
    else if (std::memcmp(x.data, y.data, (size_t)x.width * x.height * 4) != 0) fail(name + ": pixels differ");
    UnloadImage(x);
    UnloadImage(y);
}

void compare_wave(const std::string &name, const fs::path &a, const fs::path &b, bool lossy) {
    Wave x = LoadWave(a.c_str()), y = LoadWave(b.c_str());
    if (!IsWaveValid(x) || !IsWaveValid(y)) {
        fail(name + ": does not decode");
    } else if (x.frameCount != y.frameCount || x.sampleRate != y.sampleRate || x.channels != y.channels) {
        fail(name + ": length or format differs");
    } else {
        float *sx = LoadWaveSamples(x), *sy = LoadWaveSamples(y);
        size_t n = (size_t)x.frameCount * x.channels;
        double err = 0, max = 0;
        for (size_t i = 0; i < n; ++i) {
            double d = std::fabs(sx[i] - sy[i]);
            err += d * d;
            max = std::max(max, d);
        }
        double rms = std::sqrt(err / (double)n);
        if (lossy ? rms > 0.01 : max > 0.0) {
            std::ostringstream m;
            m << name << ": samples differ (rms " << rms << ", max " << max << ")";
            fail(m.str());
        }
        UnloadWaveSamples(sx);
        UnloadWaveSamples(sy);
    }
    UnloadWave(x);
    UnloadWave(y);
}

std::string slurp(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 3) {
        std::printf("usage: assets_compare <committed assets> <regenerated assets>\n");
        return 2;
    }
    SetTraceLogLevel(LOG_WARNING);
    fs::path committed = argv[1], fresh = argv[2];
    std::set<std::string> have = files_below(committed), made = files_below(fresh);
    for (const std::string &f : made)
        if (!have.count(f)) fail(f + ": made by the generator but not committed");
    for (const std::string &f : have) {
        if (!made.count(f)) {
            fail(f + ": committed but no longer made by the generator");
            continue;
        }
        std::string ext = fs::path(f).extension().string();
        if (ext == ".png") compare_png(f, committed / f, fresh / f);
        else if (ext == ".wav") compare_wave(f, committed / f, fresh / f, false);
        else if (ext == ".ogg") compare_wave(f, committed / f, fresh / f, true);
        else if (slurp(committed / f) != slurp(fresh / f)) fail(f + ": text differs");
    }
    std::printf("%zu files compared, %d mismatches\n", have.size(), failures);
    return failures ? 1 : 0;
}
