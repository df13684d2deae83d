#pragma once
// Renders a score to 16-bit samples: voices mixed (wrapped round for loops), the room, a DC blocker,
// loudness normalisation, a soft limiter, and for one-shots a trimmed, faded tail.
#include <cstdint>
#include <vector>

#include "tools/sfxgen/score.h"

namespace sfxgen {

// Highest sample magnitude the limiter lets through, as a fraction of full scale.
inline constexpr double kLimiterCeiling = 0.97;
// Where the limiter starts to bend the waveform.
inline constexpr double kLimiterKnee = 0.80;

// The soft limiter: identity up to the knee, then a tanh curve that never reaches the ceiling.
double softLimit(double x);

// Adds one voice into `out` at the score's rate; with wrap, samples past the end wrap to the start.
void renderVoice(const Voice& v, int sampleRate, std::vector<double>& out, bool wrap);

// Every factor-th sample of `in` after a windowed-sinc low-pass whose stopband starts at the lower rate's
// Nyquist frequency (at least 90 dB down there); the passband, flat within 0.01 dB, ends at 0.86 of it. With
// wrap, `in` is one period of a loop and the filter reads round its ends; else it reads zeros past them.
// Factor 1 returns `in`.
std::vector<double> decimate(const std::vector<double>& in, int factor, bool wrap);

// The finished mono samples of the score. Deterministic: the same score gives the same samples.
std::vector<std::int16_t> render(const Score& score);

}  // namespace sfxgen
