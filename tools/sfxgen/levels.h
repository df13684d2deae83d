#pragma once
// Loudness figures of rendered samples, for the manifest and the checks.
#include <cstdint>
#include <vector>

namespace sfxgen {

struct Levels {
    double peak = 0.0;       // highest |sample| / full scale
    double rms = 0.0;        // over the whole sound
    double loudestRms = 0.0; // RMS of the loudest 50 ms window (the whole sound when shorter)
};

Levels measure(const std::vector<double>& samples, int sampleRate);
Levels measure(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace sfxgen
