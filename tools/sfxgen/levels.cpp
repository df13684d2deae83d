/*
 * Measures peak, overall RMS and the loudest short stretch of a sound. The 16-bit overload scales
 * its input to -1..1 and hands over to the floating-point one; an empty sound gives zeros.
 */
#include "tools/sfxgen/levels.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

Levels measure(const std::vector<double>& s, int sampleRate) {
    Levels l;
    if (s.empty()) return l;
    double sum = 0.0;
    for (double x : s) {
        l.peak = std::max(l.peak, std::fabs(x));
        sum += x * x;
    }
    l.rms = std::sqrt(sum / static_cast<double>(s.size()));
    // At 44100 Hz the window is 2205 samples and the hop 220, so neighbouring windows overlap by
    // about nine tenths.
    const std::size_t window = std::min<std::size_t>(s.size(), static_cast<std::size_t>(sampleRate / 20));
    const std::size_t hop = std::max<std::size_t>(1, static_cast<std::size_t>(sampleRate / 200));
    // Fresh sums per window: no drift from a running total.
    for (std::size_t begin = 0; begin + window <= s.size(); begin += hop) {
        double w = 0.0;
        for (std::size_t i = begin; i < begin + window; ++i) w += s[i] * s[i];
        l.loudestRms = std::max(l.loudestRms, std::sqrt(w / static_cast<double>(window)));
    }
    return l;
}

Levels measure(const std::vector<std::int16_t>& samples, int sampleRate) {
    std::vector<double> s(samples.size());
    std::transform(samples.begin(), samples.end(), s.begin(), [](std::int16_t v) { return v / 32768.0; });
    return measure(s, sampleRate);
}

}  // namespace sfxgen
