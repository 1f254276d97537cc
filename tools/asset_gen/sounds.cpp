// The sound effects, synthesised from oscillators, filtered noise and
// envelopes. Every sound is normalised below full scale and faded in and out
// over a few milliseconds so it starts and ends without a click. The meow is
// made by additive synthesis through moving vowel formants and written as
// Ogg Vorbis; the rest are 16-bit WAV files.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "gen.h"

namespace gen {
namespace {

// Each recipe function below builds a mono float buffer by handing render a lambda that computes
// one sample at a time. Oscillator phases, filter memories and noise generators are locals of the
// recipe which the lambda changes through references, so samples must be computed once each and in
// order. Recipes may leave any level; make_sounds passes every buffer through finish, which sets
// the peak and the fades, and only then to write_wav or write_ogg. Noise seeds are fixed, so
// adding or moving a noise draw changes the rest of that sound.
constexpr int RATE = 44100;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

struct Noise {
    art::Rng rng;
    explicit Noise(uint64_t seed) : rng(seed) {}
    float operator()() { return rng.uniform() * 2.0f - 1.0f; }
};

// The coefficient is worked out afresh on each call, so the cutoff may glide while y carries on
// without a jump. A cutoff of 1800 Hz gives a = 1 - exp(-0.256), about 0.23: each sample closes
// 23% of the gap to the input.
struct OnePole {   // simple low-pass; high-pass = input - low-pass
    float y = 0;
    float run(float x, float cutoff) {
        float a = 1.0f - std::exp(-2.0f * kPi * cutoff / RATE);
        y += a * (x - y);
        return y;
    }
};

// With b0 = alpha the gain at the centre f is 1 whatever q is, so q sets only the width. The
// middle input coefficient is zero, which is why x1 is missing from the sum and serves only to
// feed x2. q must not be zero.
struct BandPass {   // RBJ biquad, constant skirt gain
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    float run(float x, float f, float q) {
        float w = 2 * kPi * f / RATE, alpha = std::sin(w) / (2 * q), cw = std::cos(w);
        float b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        float y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        // The older value moves first; the other way round both slots would hold the same sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The length is cut to whole samples, so 0.2 s gives 8820, and t stops one sample short of the
// full length. The lambda is used only during this call, which keeps its references to the
// caller's locals valid.
Buffer render(float seconds, const std::function<float(float t, int i)> &f) {
    Buffer b((size_t)(seconds * RATE));
    for (size_t i = 0; i < b.size(); ++i) b[i] = f((float)i / RATE, (int)i);
    return b;
}

// Peak-normalise, then raised-cosine fades at both ends.
void finish(Buffer &b, float peak, float fade_in, float fade_out) {
    // The tiny starting value keeps the division below defined for a silent buffer.
    float m = 1e-9f;
    for (float v : b) m = std::max(m, std::fabs(v));
    for (float &v : b) v *= peak / m;
    // A fade of 0.003 s is 132 samples; halfway, at i = 66, the gain is 0.5. The products with kPi
    // come first, so i / fi is never an integer division.
    size_t fi = (size_t)(fade_in * RATE), fo = (size_t)(fade_out * RATE);
    for (size_t i = 0; i < fi && i < b.size(); ++i) b[i] *= 0.5f - 0.5f * std::cos(kPi * i / fi);
    for (size_t i = 0; i < fo && i < b.size(); ++i) b[b.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * i / fo);
    // Covers a fade of zero samples, where the loops above do nothing. The buffer must not be
    // empty.
    b.front() = 0;
    b.back() = 0;
}

bool write_wav(const Buffer &b, const std::string &path) {
    std::vector<short> pcm(b.size());
    // Clamping comes before scaling, so the result stays within -32767 to 32767 and cannot
    // overflow a short.
    for (size_t i = 0; i < b.size(); ++i) pcm[i] = (short)std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f);
    Wave w{};
    w.frameCount = (unsigned int)pcm.size();
    w.sampleRate = RATE;
    w.sampleSize = 16;
    w.channels = 1;
    // The wave only borrows pcm's memory, so it must not be unloaded, and pcm has to outlive the
    // export.
    w.data = pcm.data();
    if (!ExportWave(w, path.c_str())) {
        std::printf("asset_gen: could not write %s\n", path.c_str());
        return false;
    }
    return true;
}

// The page points into memory held by the ogg stream, so it is written out before the stream takes
// more packets. A failed write shows up in the ferror check at the end of write_ogg.
void write_page(FILE *f, const ogg_page &og) {
    std::fwrite(og.header, 1, (size_t)og.header_len, f);
    std::fwrite(og.body, 1, (size_t)og.body_len, f);
}

bool write_ogg(const Buffer &b, const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::printf("asset_gen: could not write %s\n", path.c_str());
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, RATE, 0.5f) != 0) {
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    // Set-up order matters: the analysis state is built from vi, and the block from the analysis
    // state.
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4d454f57);   // a fixed stream serial keeps the file reproducible
    ogg_packet hdr, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &hdr, &comm, &code);
    // The three header packets must come first and in this order, or a decoder cannot set itself
    // up.
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    // Flushing, unlike pageout, forces out partly filled pages, so the audio starts on a fresh
    // page after the headers.
    while (ogg_stream_flush(&os, &og)) {
        write_page(f, og);
    }
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // A buffer of 34398 samples goes in as 33 chunks of 1024 and one of 606; the next round
        // finds n == 0.
        size_t n = std::min<size_t>(1024, b.size() - pos);
        if (n == 0) {
            // Zero samples tells the encoder that the input has ended, so it can release its last
            // blocks and mark the final packet.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            // The encoder owns this memory, and it has to be asked for again for each chunk.
            float **buf = vorbis_analysis_buffer(&vd, (int)n);
            std::memcpy(buf[0], b.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        // Blocks overlap and vary in size, so one chunk may yield none or several; drain them
        // before feeding more.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    write_page(f, og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Flush whatever is left once the encoder has seen the end.
            while (ogg_stream_flush(&os, &og)) {
                write_page(f, og);
            }
            // Ends the loop even if no page carried the end mark; otherwise it would go round with
            // n == 0 for ever.
            eos = true;
        }
    }
    // Torn down in reverse: the block before the analysis state it belongs to, and vi last because
    // that state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Read before fclose, after which f may no longer be used.
    bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

// t is clamped, so the result never runs past a or b.
float lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Piecewise-linear curve through (time, value) points.
float curve(const std::vector<std::pair<float, float>> &pts, float t) {
    // Points must be non-empty and in rising time order; outside them the end values hold. For the
    // meow's pitch at t = 0.165, halfway between (0.09, 560) and (0.24, 760), the result is 660.
    if (t <= pts.front().first) return pts.front().second;
    for (size_t i = 1; i < pts.size(); ++i)
        if (t <= pts[i].first)
            return lerp(pts[i - 1].second, pts[i].second, (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first));
    return pts.back().second;
}

// ---- the meow ---------------------------------------------------------------

Buffer meow() {
    const float len = 0.78f;
    Noise noise(0x3e0);
    BandPass breath;
    float phase = 0;
    return render(len, [&](float t, int) {
        float f0 = curve({{0.0f, 430}, {0.09f, 560}, {0.24f, 760}, {0.45f, 690}, {0.78f, 470}}, t);
        // Vibrato: 1.2% either way, 5.5 times a second.
        f0 *= 1.0f + 0.012f * std::sin(2 * kPi * 5.5f * t);
        // Phase is summed step by step because the pitch moves; computing it as f0 * t would bend
        // the pitch wrongly.
        phase += 2 * kPi * f0 / RATE;
        // Takes off 64 whole turns, which leaves sin(k * phase) unchanged for every whole k while
        // keeping the float small enough to stay precise.
        if (phase > 2 * kPi * 64) phase -= 2 * kPi * 64;
        // Vowel formants moving from a closed "m" through "ee-a" to "ow".
        float F1 = curve({{0.0f, 320}, {0.08f, 520}, {0.22f, 980}, {0.42f, 900}, {0.78f, 480}}, t);
        float F2 = curve({{0.0f, 1300}, {0.1f, 2300}, {0.25f, 1900}, {0.5f, 1300}, {0.78f, 900}}, t);
        float F3 = 3100.0f;
        float open = curve({{0.0f, 0.25f}, {0.1f, 1.0f}, {0.6f, 0.9f}, {0.78f, 0.5f}}, t);
        float s = 0;
        // Stopping at 9000 Hz keeps every harmonic far below half the sample rate, so none folds
        // back. At 760 Hz that means k = 1 to 11.
        for (int k = 1; k * f0 < 9000.0f; ++k) {
            float f = k * f0;
            // A resonance curve: 1 at the formant F and 0.5 at bw Hz to either side.
            auto peak = [f](float F, float bw) { float d = (f - F) / bw; return 1.0f / (1.0f + d * d); };
            // The 0.02 floor keeps harmonics between formants from vanishing.
            float g = 1.0f * peak(F1, 160) + 0.7f * open * peak(F2, 220) + 0.25f * open * peak(F3, 300) + 0.02f;
            s += std::sin(k * phase) * g / std::pow((float)k, 0.7f);
        }
        float amp = curve({{0.0f, 0.0f}, {0.06f, 0.55f}, {0.16f, 1.0f}, {0.5f, 0.85f}, {0.78f, 0.0f}}, t);
        // Breath noise follows the second formant, so it changes vowel with the voice.
        float air = breath.run(noise(), F2, 2.0f) * 0.35f;
        return (s * 0.22f + air) * amp;
    });
}

// ---- the rest ---------------------------------------------------------------

Buffer blip(float f_start, float f_end, float len, float harmonics) {
    float phase = 0;
    return render(len, [&](float t, int) {
        float f = lerp(f_start, f_end, t / len);
        phase += 2 * kPi * f / RATE;
        float s = std::sin(phase) + harmonics * std::sin(3 * phase) / 3 + harmonics * std::sin(5 * phase) / 5;
        // The decay is tied to the length: whatever len is, the level ends near exp(-2.86), about
        // 0.06, and the fade in finish takes it to zero.
        return s * std::exp(-t / (len * 0.35f));
    });
}

Buffer confirm() {
    float phase = 0;
    return render(0.34f, [&](float t, int) {
        // Two notes, the second 1.5 times the first. The phase runs on across the step, so the
        // wave itself does not break.
        float f = t < 0.07f ? 660.0f : 990.0f;
        phase += 2 * kPi * f / RATE;
        // The arcsine of a sine is a triangle wave; 2 / kPi scales it to -1..1.
        float tri = std::asin(std::sin(phase)) * (2 / kPi);
        // The envelope restarts with the second note: it has fallen to about 0.25 at 0.07 s and
        // jumps back to 1.
        float env = t < 0.07f ? std::exp(-t / 0.05f) : std::exp(-(t - 0.07f) / 0.09f);
        return tri * env + 0.3f * std::sin(2 * phase) * env;
    });
}

Buffer attractor_drop() {
    float p1 = 0, p2 = 0;
    return render(0.42f, [&](float t, int) {
        // The pitch climbs from 260 Hz towards 820, reaching about 614 at 0.07 s.
        float f = 260.0f + 560.0f * (1 - std::exp(-t / 0.07f));
        p1 += 2 * kPi * f / RATE;
        // The ratio is just off 3, so this partial drifts against the main tone instead of locking
        // to it.
        p2 += 2 * kPi * (f * 3.01f) / RATE;
        float sparkle = std::sin(p2) * 0.25f * (0.5f + 0.5f * std::sin(2 * kPi * 28 * t));
        return (std::sin(p1) + sparkle) * std::exp(-t / 0.16f);
    });
}

Buffer repulser_drop() {
    float phase = 0;
    return render(0.36f, [&](float t, int) {
        // Falls from 1020 Hz towards 200, passing about 502 at 0.16 s; the next line wobbles it by
        // 8%.
        float f = 820.0f * std::exp(-t / 0.16f) + 200.0f;
        f *= 1.0f + 0.08f * std::sin(2 * kPi * 18 * t);
        phase += 2 * kPi * f / RATE;
        // The first three terms of a square wave, for a hollow tone.
        float sq = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        return sq * std::exp(-t / 0.14f);
    });
}

Buffer bomb_drop() {
    // A heavy thunk on the ground, then the fuse fizzing.
    Noise n(0x33);
    OnePole lp, fizz;
    float phase = 0;
    return render(0.62f, [&](float t, int) {
        float f = 70.0f + 110.0f * std::exp(-t / 0.04f);
        phase += 2 * kPi * f / RATE;
        float thunk = std::sin(phase) * std::exp(-t / 0.09f);
        float click = lp.run(n(), 1800) * std::exp(-t / 0.012f) * 2.0f;
        // Kept in a variable because the high-pass needs the very same sample on both sides of the
        // subtraction.
        float x = n();
        // Steady hiss plus rare loud crackles, when a draw lands above 0.985.
        float hiss = (x - fizz.run(x, 3000)) * 0.12f + (n() > 0.985f ? n() * 0.5f : 0.0f);
        // Fades in over 0.12 s, so the fuse emerges as the thunk dies away.
        hiss *= std::min(1.0f, t / 0.12f) * std::exp(-t / 0.3f);
        return thunk + click + hiss;
    });
}

Buffer boom() {
    Noise n(0x10);
    OnePole lp1, lp2;
    float phase = 0;
    return render(1.7f, [&](float t, int) {
        float cutoff = 150.0f + 1300.0f * std::exp(-t / 0.25f);
        // Two low-passes in a row cut the highs more steeply than one. The factor of 3 makes up
        // for the level they take away.
        float rumble = lp2.run(lp1.run(n(), cutoff), cutoff) * 3.0f;
        float f = 34.0f + 40.0f * std::exp(-t / 0.2f);
        phase += 2 * kPi * f / RATE;
        float sub = std::sin(phase) * 0.8f;
        float env = std::min(1.0f, t / 0.008f) * std::exp(-t / 0.42f);
        return (rumble + sub) * env;
    });
}

Buffer debris() {
    Noise n(0x17);
    BandPass bp;
    OnePole lp;
    float grain = 0;
    return render(1.3f, [&](float t, int) {
        // The chance per sample that a new crack starts, thinning out as the rubble settles.
        float density = 0.004f * std::exp(-t / 0.45f);
        // Undoes the scaling in Noise to compare a 0..1 draw. The grain is set, not added to, so
        // cracks close together do not pile up.
        if (n() * 0.5f + 0.5f < density) grain = 1.0f;
        // Halves the grain about every 277 samples, or 6 ms.
        grain *= 0.9975f;
        float crack = bp.run(n(), 2600, 1.4f) * grain * 3.0f;
        float burst = lp.run(n(), 2200) * std::exp(-t / 0.12f) * 1.5f;
        return crack + burst;
    });
}

Buffer thwack() {
    Noise n(0x70);
    OnePole lp;
    float phase = 0;
    return render(0.2f, [&](float t, int) {
        float x = n();
        // Input minus low-pass leaves the highs, a snap gone within a few hundredths of a second.
        float snap = (x - lp.run(x, 1200)) * std::exp(-t / 0.018f);
        float f = 90.0f + 120.0f * std::exp(-t / 0.03f);
        phase += 2 * kPi * f / RATE;
        return snap * 0.8f + std::sin(phase) * std::exp(-t / 0.06f);
    });
}

Buffer gulp() {
    float phase = 0;
    return render(0.3f, [&](float t, int) {
        // Two quick bubbles: a fast downward then upward swoop each.
        float local = t < 0.13f ? t : t - 0.13f;
        // Each bubble starts at 480 Hz and drops fast; the linear term then lifts the pitch again
        // once the exponential has died down.
        float f = 150.0f + 330.0f * std::exp(-local / 0.035f) + 400.0f * local;
        phase += 2 * kPi * f / RATE;
        float env = std::exp(-local / 0.05f) * (t < 0.13f ? 1.0f : 0.7f);
        return (std::sin(phase) + 0.35f * std::sin(2 * phase)) * env;
    });
}

Buffer bonk() {
    Noise n(0x72);
    OnePole lp;
    float p1 = 0, p2 = 0;
    return render(0.24f, [&](float t, int) {
        float f = 260.0f + 260.0f * std::exp(-t / 0.03f);
        p1 += 2 * kPi * f / RATE;
        // A ratio of 1.52 is not a whole number, which gives the knock a struck, woody clash. It
        // needs its own phase, as a multiple of p1 would jump if p1 were ever wrapped.
        p2 += 2 * kPi * f * 1.52f / RATE;
        float tone = (std::sin(p1) + 0.4f * std::sin(p2)) * std::exp(-t / 0.07f);
        return tone + lp.run(n(), 3000) * std::exp(-t / 0.01f);
    });
}

}  // namespace

// A failed file does not stop the others; the result is false if any failed. The sfx folder must
// exist beforehand, since fopen does not create folders.
bool make_sounds(const std::string &assets) {
    struct Item {
        const char *name;
        Buffer b;
        float peak;
    };
    std::vector<Item> items;
    items.push_back({"200.wav", blip(700, 560, 0.07f, 0.5f), 0.85f});
    items.push_back({"081.wav", confirm(), 0.85f});
    items.push_back({"201.wav", blip(1320, 1180, 0.05f, 0.1f), 0.8f});
    items.push_back({"041.wav", attractor_drop(), 0.85f});
    items.push_back({"014.wav", repulser_drop(), 0.8f});
    items.push_back({"033.wav", bomb_drop(), 0.85f});
    items.push_back({"010.wav", boom(), 0.9f});
    items.push_back({"017.wav", debris(), 0.6f});
    items.push_back({"070.wav", thwack(), 0.85f});
    items.push_back({"071.wav", gulp(), 0.85f});
    items.push_back({"072.wav", bonk(), 0.85f});
    bool ok = true;
    for (Item &it : items) {
        // The fades take 132 and 882 samples, which fit without overlapping even in the shortest
        // sound, 0.05 s or about 2205 samples.
        finish(it.b, it.peak, 0.003f, 0.02f);
        ok &= write_wav(it.b, assets + "/sfx/" + it.name);
    }
    Buffer m = meow();
    finish(m, 0.85f, 0.005f, 0.03f);
    ok &= write_ogg(m, assets + "/sfx/666.ogg");
    return ok;
}

}  // namespace gen
