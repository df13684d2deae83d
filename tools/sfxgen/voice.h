#pragma once
// One note of a sound: an oscillator through an envelope, a pitch sweep and a filter. Recipes build voices
// with the fluent setters, which read top to bottom like a patch sheet.
#include <cstdint>

namespace sfxgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// Times in seconds; the sustain level is a fraction of the peak. Decay and release fall on a cubic curve,
// which sounds close to exponential and ends exactly at its target.
struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.02;
};

struct Voice {
    Wave wave = Wave::Sine;
    double start = 0.0;   // s from the start of the sound
    double length = 0.1;  // gate time, s; the release follows it
    double hz = 440.0;
    double sweepSemis = 0.0;    // pitch glide over sweepSeconds (0 = the whole gate)
    double sweepSeconds = 0.0;
    double sweepCurve = 1.0;    // exponent on the glide's progress: > 1 starts slowly
    double pulseWidth = 0.5;    // square only
    double vibratoSemis = 0.0;
    double vibratoHz = 0.0;
    double pmRatio = 0.0;       // phase modulator at pmRatio x the pitch; 0 = none
    double pmIndex = 0.0;       // modulation depth in cycles at the start
    double pmDecay = 0.0;       // the depth halves every pmDecay s (0 = constant)
    Envelope env;
    double gain = 1.0;
    FilterKind filter = FilterKind::None;
    double cutoffHz = 1000.0;
    double cutoffOctaves = 0.0;  // cutoff glide over the voice's whole duration
    double q = 0.707;
    std::uint32_t seed = 1;      // noise only

    Voice& at(double s) { start = s; return *this; }
    Voice& len(double s) { length = s; return *this; }
    Voice& freq(double h) { hz = h; return *this; }
    Voice& sweep(double semis, double seconds = 0.0, double curve = 1.0) {
        sweepSemis = semis; sweepSeconds = seconds; sweepCurve = curve; return *this;
    }
    Voice& pulse(double w) { pulseWidth = w; return *this; }
    Voice& vibrato(double semis, double rate) { vibratoSemis = semis; vibratoHz = rate; return *this; }
    Voice& pm(double ratio, double index, double halfLife = 0.0) {
        pmRatio = ratio; pmIndex = index; pmDecay = halfLife; return *this;
    }
    Voice& adsr(double a, double d, double s, double r) { env = {a, d, s, r}; return *this; }
    // A struck sound: rises over `a`, falls to silence over `d`; the gate ends when it does.
    Voice& hit(double a, double d) { env = {a, d, 0.0, 0.004}; length = a + d; return *this; }
    Voice& level(double g) { gain = g; return *this; }
    Voice& lowpass(double hzCut, double res = 0.707) { return filt(FilterKind::LowPass, hzCut, res); }
    Voice& highpass(double hzCut, double res = 0.707) { return filt(FilterKind::HighPass, hzCut, res); }
    Voice& bandpass(double hzCut, double res = 1.0) { return filt(FilterKind::BandPass, hzCut, res); }
    Voice& cutoffSweep(double octaves) { cutoffOctaves = octaves; return *this; }
    Voice& noiseSeed(std::uint32_t s) { seed = s; return *this; }

    // Gate plus release, in seconds.
    double duration() const { return length + env.release; }

private:
    Voice& filt(FilterKind k, double hzCut, double res) { filter = k; cutoffHz = hzCut; q = res; return *this; }
};

// A voice of the given wave, pitch and gate start time.
inline Voice tone(Wave w, double hz, double start = 0.0, double length = 0.1) {
    Voice v;
    v.wave = w;
    v.hz = hz;
    v.start = start;
    v.length = length;
    return v;
}

}  // namespace sfxgen
