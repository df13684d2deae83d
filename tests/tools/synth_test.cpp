// The synthesiser's building blocks: its own elementary functions, the limiter, loop wrapping, the rate
// halving filter and WAV I/O.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sfxgen/dsp_math.h"
#include "tools/sfxgen/levels.h"
#include "tools/sfxgen/synth.h"
#include "tools/sfxgen/wav.h"

namespace {

using namespace sfxgen;

TEST(DspMath, ElementaryFunctionsMatchTheLibraryAcrossTheirRange) {
    for (double c = -3.0; c <= 3.0; c += 0.000731) ASSERT_NEAR(sineCycles(c), std::sin(2.0 * kPi * c), 2e-7) << c;
    for (double x = -40.0; x <= 40.0; x += 0.0173) ASSERT_NEAR(exp2Of(x) / std::exp2(x), 1.0, 1e-9) << x;
    for (double x = 1e-6; x < 1e6; x *= 1.37) ASSERT_NEAR(log2Of(x), std::log2(x), 1e-9) << x;
    for (double x = -6.0; x <= 6.0; x += 0.011) ASSERT_NEAR(tanhOf(x), std::tanh(x), 1e-9) << x;
    EXPECT_NEAR(noteHz(69), 440.0, 1e-9);
    EXPECT_NEAR(noteHz(81), 880.0, 1e-9);
    for (double x : {0.5, 1.5, -0.5, -1.5, 2.4999, -2.5001}) EXPECT_EQ(roundToLong(x), std::lround(x)) << x;
}

TEST(SoftLimiter, PassesQuietSamplesAndNeverReachesTheCeiling) {
    for (double x : {0.0, 0.1, -0.5, kLimiterKnee, -kLimiterKnee}) EXPECT_EQ(softLimit(x), x);
    double last = softLimit(kLimiterKnee);
    for (double x = kLimiterKnee + 0.001; x < 50.0; x *= 1.01) {
        const double y = softLimit(x);
        ASSERT_GE(y, last) << "not monotonic at " << x;
        ASSERT_LE(y, kLimiterCeiling) << x;
        ASSERT_EQ(softLimit(-x), -y) << "not symmetric at " << x;
        last = y;
    }
    // No kink at the knee: the slope just above it is still about 1.
    EXPECT_NEAR((softLimit(kLimiterKnee + 1e-6) - kLimiterKnee) / 1e-6, 1.0, 1e-3);
}

TEST(RenderVoice, WrapsTheTailOfALoopToItsStart) {
    const int rate = 1000;
    Voice v = tone(Wave::Triangle, 50.0, 0.09, 0.03).adsr(0.001, 0.01, 0.8, 0.005);
    std::vector<double> flat(200, 0.0), loop(100, 0.0);
    renderVoice(v, rate, flat, false);
    renderVoice(v, rate, loop, true);
    for (int i = 0; i < 100; ++i) {
        const double expected = flat[i] + flat[i + 100];
        ASSERT_DOUBLE_EQ(loop[i], expected) << i;
    }
    EXPECT_NE(loop[5], 0.0);
}

TEST(Render, TheSameScoreGivesTheSameSamplesAndAOneShotEndsSilent) {
    Score s;
    s.add(tone(Wave::Noise, 0.0).hit(0.001, 0.05).bandpass(2000).noiseSeed(9));
    s.add(tone(Wave::Saw, 220.0, 0.02, 0.1).lowpass(1500).cutoffSweep(1.0).sweep(5.0));
    s.room = Room{0.03, 0.4, 0.3, 0.2, 0.3, 0.5};
    const auto a = render(s);
    const auto b = render(s);
    EXPECT_EQ(a, b);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a.back(), 0);
    s.voices[0].seed = 10;
    EXPECT_NE(render(s), a) << "the noise seed is ignored";
}

// RMS of a steady sine after halving the rate, measured away from the edges, relative to its RMS before.
double gainAfterHalving(double hz, bool wrap) {
    const int highRate = 44100;
    std::vector<double> in(static_cast<std::size_t>(highRate / 2));
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = sineCycles(hz * static_cast<double>(i) / highRate);
    const auto out = decimate(in, 2, wrap);
    EXPECT_EQ(out.size(), in.size() / 2);
    const std::size_t edge = wrap ? 0 : 500;
    double sum = 0.0;
    for (std::size_t i = edge; i < out.size() - edge; ++i) sum += out[i] * out[i];
    return std::sqrt(sum / static_cast<double>(out.size() - 2 * edge)) / std::sqrt(0.5);
}

TEST(Decimate, KeepsThePassbandAndRemovesWhatWouldFoldBack) {
    // Output Nyquist is 11025 Hz: up to about 9.5 kHz passes as it is, from 11025 Hz on nothing is left that
    // would alias into the audible band.
    for (double hz : {100.0, 1000.0, 4000.0, 8000.0, 9400.0})
        EXPECT_NEAR(20.0 * std::log10(gainAfterHalving(hz, false)), 0.0, 0.01) << hz;
    for (double hz : {11025.0, 12000.0, 15000.0, 19000.0, 21500.0})
        EXPECT_LT(20.0 * std::log10(gainAfterHalving(hz, false)), -90.0) << hz;
    // A loop is filtered round its seam: a whole number of cycles per period stays a clean sine throughout.
    EXPECT_NEAR(20.0 * std::log10(gainAfterHalving(1000.0, true)), 0.0, 0.01);
    EXPECT_LT(20.0 * std::log10(gainAfterHalving(15000.0, true)), -90.0);
    const std::vector<double> same = {0.5, -0.25, 1.0};
    EXPECT_EQ(decimate(same, 1, false), same);
}

// Level of one frequency in the first `count` samples (a Goertzel filter), in dB of full scale.
double toneDb(const std::vector<std::int16_t>& s, std::size_t count, double hz, int rate) {
    const double c = 2.0 * sineCycles(hz / rate + 0.25);
    double a = 0.0, b = 0.0;
    for (std::size_t i = 0; i < count && i < s.size(); ++i) {
        const double next = s[i] / 32768.0 + c * a - b;
        b = a;
        a = next;
    }
    const double power = a * a + b * b - c * a * b;
    return 10.0 * std::log10(std::max(power, 1e-30) / (count * count / 4.0));
}

TEST(Render, AnOversampledScoreComesOutAtItsRateWithoutFoldedSidebands) {
    // A bright phase-modulated chime on C7: partials at odd multiples of 2093 Hz. At 22.05 kHz the ones above
    // 11025 Hz fold back to 7399, 3213 and 973 Hz, out of tune with it; rendered at twice the rate and
    // filtered down they are gone, while the length and loudness stay.
    Score s;
    s.sampleRate = 22050;
    s.add(tone(Wave::Sine, 2093.0).pm(2.0, 0.9, 0.04).hit(0.002, 0.3));
    const auto plain = render(s);
    s.oversample = 2;
    const auto over = render(s);
    EXPECT_NEAR(static_cast<double>(over.size()), static_cast<double>(plain.size()), 22050 * 0.01);
    const Levels a = measure(plain, 22050), b = measure(over, 22050);
    EXPECT_NEAR(20.0 * std::log10(b.loudestRms / a.loudestRms), 0.0, 0.1);
    EXPECT_EQ(over.back(), 0);
    const std::size_t attack = 2205;  // the first 0.1 s, where the modulation is deepest
    const double fundamental = toneDb(over, attack, 2093.0, 22050);
    for (double folded : {7399.0, 3213.0, 973.0}) {
        EXPECT_GT(toneDb(plain, attack, folded, 22050), fundamental - 20.0) << folded << " Hz: the fault shown";
        EXPECT_LT(toneDb(over, attack, folded, 22050), fundamental - 40.0) << folded << " Hz";
    }
}

std::vector<std::uint8_t> sampleFile() { return encodeWav({0, 1000, -1000, 32767, -32767, 7}, 44100, 1); }

TEST(Wav, RoundTripsAndReadsPastUnknownChunks) {
    auto bytes = sampleFile();
    auto wav = parseWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32767, 7}));

    // An odd-sized "LIST" chunk between fmt and data, padded to even length.
    std::vector<std::uint8_t> extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, extra.begin(), extra.end());
    const std::uint32_t riff = static_cast<std::uint32_t>(bytes.size() - 8);
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
    wav = parseWav(bytes);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->samples.size(), 6u);
}

TEST(Wav, RejectsMalformedFiles) {
    struct Case {
        const char* name;
        std::size_t at;      // byte to overwrite (or the length to truncate to)
        std::uint8_t value;
        bool truncate;
    };
    const Case cases[] = {
        {"empty", 0, 0, true},
        {"header cut short", 20, 0, true},
        {"data cut short", 50, 0, true},
        {"not RIFF", 0, 'X', false},
        {"not WAVE", 8, 'X', false},
        {"not PCM", 20, 3, false},
        {"8-bit", 34, 8, false},
        {"no channels", 22, 0, false},
        {"wrong block align", 32, 4, false},
        {"data size past the end", 41, 0x10, false},
        {"odd data size", 40, 13, false},
        {"fmt renamed", 12, 'x', false},
    };
    for (const Case& c : cases) {
        auto bytes = sampleFile();
        if (c.truncate) bytes.resize(c.at);
        else bytes[c.at] = c.value;
        std::string error;
        EXPECT_FALSE(parseWav(bytes, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

}  // namespace
