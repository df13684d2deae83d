#pragma once
// Elementary functions built from + - * / only, so that the synthesiser gives the same bits in every
// build (optimised or not, any libm): the shipped sound bank is compared byte for byte with a fresh render.
#include <cmath>
#include <cstdint>

namespace sfxgen {

inline constexpr double kPi = 3.14159265358979323846;

inline double floorOf(double x) { return std::floor(x); }  // exact in IEEE arithmetic
// sin(2 pi cycles); |error| < 1e-7.
double sineCycles(double cycles);
// 2^x; relative error < 1e-9.
double exp2Of(double x);
// log2(x) for x > 0.
double log2Of(double x);
// tanh(x).
double tanhOf(double x);
// The MIDI note's frequency in Hz (69 = A4 = 440 Hz); fractional notes are detuned.
double noteHz(double midi);
// Round half away from zero to an integer.
long roundToLong(double x);
// 20 log10(x) for x > 0 (for reports; not used when rendering).
double decibels(double x);

// A seeded xorshift generator: the only source of noise and of random choices.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [-1, 1).
    double bipolar() { return static_cast<double>(next()) / 2147483648.0 - 1.0; }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next()) / 4294967296.0; }
    // Uniform integer in [0, n).
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

}  // namespace sfxgen
