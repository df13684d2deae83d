/*
 * Renders a score to 16-bit samples. Voices are added one after another into a dry buffer at the
 * oversampled rate; the sum runs through the room, is filtered down to the output rate, scaled to
 * the loudness target and limited. A one-shot is then trimmed and faded, while a loop keeps its
 * exact length because voices, room and decimating filter all carry on across its end. Gain has to
 * follow the room and the decimation, as both can change the level being measured.
 */
#include "tools/sfxgen/synth.h"

#include <algorithm>
#include <cmath>

#include "tools/sfxgen/dsp_math.h"
#include "tools/sfxgen/levels.h"

namespace sfxgen {
namespace {

double cubicFall(double u) {
    double r = 1.0 - u;
    return r * r * r;
}

// After the gate the release starts from whatever level was reached, so a note let go halfway
// through its attack fades from 0.5 rather than jumping to the sustain level. A zero attack, decay
// or release skips its branch, so none of the divisions sees a zero.
double envelopeAt(const Envelope& e, double gate, double t) {
    auto held = [&](double time) {
        if (time < e.attack) return time / e.attack;
        double d = time - e.attack;
        if (d < e.decay) return e.sustain + (1.0 - e.sustain) * cubicFall(d / e.decay);
        return e.sustain;
    };
    if (t < gate) return held(t);
    double r = t - gate;
    if (r >= e.release) return 0.0;
    return held(gate) * cubicFall(r / e.release);
}

// Band-limits the steps of square and saw waves, which would otherwise alias into a hiss.
double polyBlep(double t, double dt) {
    // Phase t runs from 0 to 1 and dt is its step per sample. The correction is -1 just after the
    // wrap, near +1 just before it and 0 one step away, which bends the jump into a short curve
    // through the middle.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A state-variable filter in trapezoidal form: stable under fast cutoff sweeps.
class Svf {
public:
    void tune(double hz, double q, int sampleRate) {
        // The upper limit keeps c at 0.225 or less, short of the quarter cycle where the cosine is
        // zero and the tangent has no bound.
        double c = std::clamp(hz, 10.0, 0.45 * sampleRate) / (2.0 * sampleRate);  // theta / (2 pi)
        double g = sineCycles(c) / sineCycles(c + 0.25);                         // tan(theta)
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double process(double x, FilterKind kind) {
        double v3 = x - ic2_;
        double v1 = a1_ * ic1_ + a2_ * v3;
        double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (kind) {
            case FilterKind::LowPass: return v2;
            case FilterKind::HighPass: return x - k_ * v1 - v2;
            case FilterKind::BandPass: return v1;
            case FilterKind::None: break;
        }
        return x;
    }

private:
    double k_ = 1.4, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// A lowpassed feedback comb and an allpass: the two halves of a small Schroeder reverberator.
class Comb {
public:
    explicit Comb(std::size_t n) : buf_(n, 0.0) {}
    double process(double x, double feedback, double damp) {
        double y = buf_[i_];
        // Higher damp makes the stored value follow more slowly, so the treble dies sooner. The
        // old entry is read before it is overwritten, which makes the delay equal to the buffer's
        // length.
        store_ = y * (1.0 - damp) + store_ * damp;
        buf_[i_] = x + store_ * feedback;
        i_ = (i_ + 1) % buf_.size();
        return y;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
    double store_ = 0.0;
};

class Allpass {
public:
    explicit Allpass(std::size_t n) : buf_(n, 0.0) {}
    double process(double x) {
        double b = buf_[i_];
        buf_[i_] = x + b * 0.5;
        i_ = (i_ + 1) % buf_.size();
        return b - x;
    }

private:
    std::vector<double> buf_;
    std::size_t i_ = 0;
};

// The room and a DC blocker as one stateful chain, so that a loop can run it until it settles.
class RoomChain {
public:
    RoomChain(const Room& room, int sampleRate) : room_(room) {
        const double scale = sampleRate / 44100.0;
        // Lengths are samples at 44100 Hz, scaled so that the delays last as long at other rates:
        // 1116 becomes 2232 at 88200 Hz.
        for (int n : {1116, 1188, 1277, 1356}) combs_.emplace_back(static_cast<std::size_t>(n * scale));
        for (int n : {556, 441}) allpasses_.emplace_back(static_cast<std::size_t>(n * scale));
        echo_.assign(std::max<std::size_t>(1, static_cast<std::size_t>(room.echoSeconds * sampleRate)), 0.0);
        dcCoeff_ = 1.0 - 2.0 * kPi * 20.0 / sampleRate;
    }
    double process(double x) {
        double y = x;
        if (room_.echoMix > 0.0) {
            double d = echo_[echoAt_];
            echoLow_ = echoLow_ * 0.35 + d * 0.65;  // each repeat a little darker
            echo_[echoAt_] = x + echoLow_ * room_.echoFeedback;
            echoAt_ = (echoAt_ + 1) % echo_.size();
            y += d * room_.echoMix;
        }
        if (room_.reverbMix > 0.0) {
            // Size 0 to 1 gives 0.70 to 0.97, below 1 so that the combs die away. The quarter gain
            // makes up for summing four of them.
            const double feedback = 0.70 + 0.27 * room_.reverbSize;
            double wet = 0.0;
            for (auto& c : combs_) wet += c.process(y * 0.25, feedback, room_.reverbDamp);
            for (auto& a : allpasses_) wet = a.process(wet);
            y += wet * room_.reverbMix;
        }
        double out = y - dcIn_ + dcCoeff_ * dcOut_;
        dcIn_ = y;
        dcOut_ = out;
        return out;
    }

private:
    Room room_;
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    std::vector<double> echo_;
    std::size_t echoAt_ = 0;
    double echoLow_ = 0.0;
    double dcCoeff_ = 0.0, dcIn_ = 0.0, dcOut_ = 0.0;
};

// Counts echoes until they drop to 3% or twelve are reached; the cap also ends the loop for
// feedback of 1 or more. Feedback 0.3 gives 0.3, 0.09, 0.027: three repeats, or 1.5 s when they
// are 0.5 s apart. The longer of echo and reverb wins.
double tailSeconds(const Room& room) {
    double tail = 0.0;
    if (room.echoMix > 0.0 && room.echoFeedback > 0.0) {
        int repeats = 1;
        for (double f = room.echoFeedback; f > 0.03 && repeats < 12; f *= room.echoFeedback) ++repeats;
        tail = room.echoSeconds * repeats;
    } else if (room.echoMix > 0.0) {
        tail = room.echoSeconds;
    }
    if (room.reverbMix > 0.0) tail = std::max(tail, 0.3 + 1.2 * room.reverbSize);
    return tail;
}

// Where the decimating filter's passband ends, as a fraction of the lower rate's Nyquist frequency; its
// stopband starts at that frequency.
constexpr double kPassband = 0.86;

// Blackman-Harris windowed sinc, normalised to unit gain at DC: sidelobes 92 dB down, main lobe 8 / taps wide.
std::vector<double> lowPassTaps(int factor) {
    const double stop = 0.5 / factor;             // cycles per sample at the high rate
    const double width = stop * (1.0 - kPassband);
    const double cutoff = stop - width / 2.0;
    // For factor 2 the stop edge is 0.25, the width 0.035 and the cutoff midway at 0.2325; half is
    // then 115 and the filter has 231 taps. The odd count puts a tap exactly on the centre, so
    // decimation adds no delay.
    const int half = static_cast<int>(4.0 / width) + 1;
    const int n = 2 * half + 1;
    std::vector<double> taps(static_cast<std::size_t>(n));
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        const double u = static_cast<double>(k) / (n - 1);  // cos(2 pi m u) = sineCycles(m u + 1/4)
        const double window = 0.35875 - 0.48829 * sineCycles(u + 0.25) + 0.14128 * sineCycles(2.0 * u + 0.25) -
                              0.01168 * sineCycles(3.0 * u + 0.25);
        const double x = k - half;
        const double sinc = x == 0.0 ? 2.0 * cutoff : sineCycles(cutoff * x) / (kPi * x);
        taps[static_cast<std::size_t>(k)] = sinc * window;
        sum += taps[static_cast<std::size_t>(k)];
    }
    for (double& t : taps) t /= sum;
    return taps;
}

}  // namespace

std::vector<double> decimate(const std::vector<double>& in, int factor, bool wrap) {
    if (factor <= 1 || in.empty()) return in;
    const std::vector<double> taps = lowPassTaps(factor);
    const long half = static_cast<long>(taps.size() / 2);
    const long n = static_cast<long>(in.size());
    std::vector<double> out(static_cast<std::size_t>((n + factor - 1) / factor));
    for (std::size_t j = 0; j < out.size(); ++j) {
        const long centre = static_cast<long>(j) * factor;
        double acc = 0.0;
        for (long k = 0; k < static_cast<long>(taps.size()); ++k) {
            // The filter can reach past the start, and % keeps the sign in C++: -115 in a buffer
            // of 100 becomes -15, then 85. Without wrap, samples outside count as zero.
            long at = centre + k - half;
            if (wrap) {
                at %= n;
                if (at < 0) at += n;
            } else if (at < 0 || at >= n) {
                continue;
            }
            acc += taps[static_cast<std::size_t>(k)] * in[static_cast<std::size_t>(at)];
        }
        out[j] = acc;
    }
    return out;
}

double softLimit(double x) {
    double a = std::fabs(x);
    if (a <= kLimiterKnee) return x;
    const double span = kLimiterCeiling - kLimiterKnee;
    // The slope is 1 at the knee, so the curve joins the untouched range without a corner.
    double y = kLimiterKnee + span * tanhOf((a - kLimiterKnee) / span);
    y = std::min(y, kLimiterCeiling);
    return x < 0 ? -y : y;
}

void renderVoice(const Voice& v, int sampleRate, std::vector<double>& out, bool wrap) {
    if (out.empty()) return;
    const double fs = sampleRate;
    const long first = roundToLong(v.start * fs);
    const long count = roundToLong(v.duration() * fs);
    const double sweepTime = v.sweepSeconds > 0.0 ? v.sweepSeconds : v.length;
    const double total = std::max(v.duration(), 1e-9);
    const bool sweepsCutoff = v.cutoffOctaves != 0.0;
    const long n = static_cast<long>(out.size());

    Rng rng(v.seed);
    Svf svf;
    if (v.filter != FilterKind::None) svf.tune(v.cutoffHz, v.q, sampleRate);
    double phase = 0.0;
    double modPhase = 0.0;
    double hz = v.hz, dt = hz / fs, index = v.pmIndex;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (wrap) {
            at %= n;
            if (at < 0) at += n;
        } else if (at < 0 || at >= n) {
            continue;
        }
        const double t = i / fs;
        // Pitch and modulation depth move at a control rate of one update per 8 samples.
        if ((i & 7) == 0) {
            double semis = 0.0;
            if (v.sweepSemis != 0.0) {
                double u = std::min(1.0, t / sweepTime);
                // The logarithm needs a positive argument, so 0 is handled apart. A curve of 2
                // turns the halfway point into 0.25, a slower start.
                if (v.sweepCurve != 1.0) u = u > 0.0 ? exp2Of(v.sweepCurve * log2Of(u)) : 0.0;
                semis += v.sweepSemis * u;
            }
            if (v.vibratoSemis != 0.0) semis += v.vibratoSemis * sineCycles(v.vibratoHz * t);
            hz = semis != 0.0 ? v.hz * exp2Of(semis / 12.0) : v.hz;
            dt = hz / fs;
            // A positive pmDecay is a half-life in seconds.
            index = v.pmDecay > 0.0 ? v.pmIndex * exp2Of(-t / v.pmDecay) : v.pmIndex;
        }

        double s = 0.0;
        switch (v.wave) {
            case Wave::Sine: {
                double mod = v.pmRatio > 0.0 ? index * sineCycles(modPhase) : 0.0;
                s = sineCycles(phase + mod);
                break;
            }
            case Wave::Square: {
                s = phase < v.pulseWidth ? 1.0 : -1.0;
                // Phase measured from the falling edge at pulseWidth: with 0.25, phase 0.30
                // becomes 0.05. The rising edge's correction is added and this one's subtracted,
                // as the jumps go opposite ways.
                double shifted = phase + 1.0 - v.pulseWidth;
                shifted -= floorOf(shifted);
                s += polyBlep(phase, dt) - polyBlep(shifted, dt);
                break;
            }
            case Wave::Triangle: s = 1.0 - 4.0 * std::fabs(phase - 0.5); break;
            case Wave::Saw: s = 2.0 * phase - 1.0 - polyBlep(phase, dt); break;
            case Wave::Noise: s = rng.bipolar(); break;
        }
        // Adding steps, rather than computing the phase from t, keeps the wave unbroken when the
        // pitch moves.
        phase += dt;
        phase -= floorOf(phase);
        modPhase += dt * v.pmRatio;
        modPhase -= floorOf(modPhase);

        if (v.filter != FilterKind::None) {
            if (sweepsCutoff && (i & 7) == 0) svf.tune(v.cutoffHz * exp2Of(v.cutoffOctaves * t / total), v.q, sampleRate);
            s = svf.process(s, v.filter);
        }
        // The envelope comes after the filter, so a ringing filter is silenced too. Adding lets
        // voices overlap and lets a wrapped tail land on the loop's start.
        out[static_cast<std::size_t>(at)] += s * v.gain * envelopeAt(v.env, v.length, t);
    }
}

std::vector<std::int16_t> render(const Score& score) {
    const int fs = score.sampleRate;
    const int over = std::max(1, score.oversample);
    const int synthRate = fs * over;
    const bool loop = score.loopFrames > 0;
    std::size_t frames = static_cast<std::size_t>(score.loopFrames) * static_cast<std::size_t>(over);
    if (!loop) {
        double end = 0.0;
        for (const Voice& v : score.voices) end = std::max(end, v.start + v.duration());
        // The extra frame keeps the buffer non-empty even for a score without voices.
        frames = static_cast<std::size_t>(roundToLong((end + tailSeconds(score.room)) * synthRate)) + 1;
    }
    std::vector<double> dry(frames, 0.0);
    for (const Voice& v : score.voices) renderVoice(v, synthRate, dry, loop);

    std::vector<double> wet(frames, 0.0);
    RoomChain chain(score.room, synthRate);
    // A loop goes round the chain three times and keeps the last lap: its tails then carry over the seam.
    const int laps = loop ? 3 : 1;
    for (int lap = 0; lap < laps; ++lap)
        for (std::size_t i = 0; i < frames; ++i) wet[i] = chain.process(dry[i]);
    wet = decimate(wet, over, loop);

    const Levels before = measure(wet, fs);
    // Silence has no level to scale and would divide by zero. The limiter follows the gain, so
    // peaks above the knee can leave the result slightly under the target.
    if (before.loudestRms > 0.0) {
        const double target = exp2Of(score.loudnessDb * 0.16609640474436813);  // 10^(dB/20)
        const double gain = target / before.loudestRms;
        for (double& x : wet) x = softLimit(x * gain);
    }

    if (!loop) {
        // Cut the tail where it stays 40 dB under the sound's loudest 50 ms (5 ms windows), then fade the
        // last 20 ms so the cut never clicks.
        const double floor = measure(wet, fs).loudestRms * 0.01;
        const std::size_t window = static_cast<std::size_t>(fs / 200);
        std::size_t last = wet.size();
        // Steps back window by window until one is loud enough, and keeps that one whole. In
        // silence the floor is 0, the first test succeeds and nothing is cut.
        while (last > window) {
            double sum = 0.0;
            for (std::size_t i = last - window; i < last; ++i) sum += wet[i] * wet[i];
            if (std::sqrt(sum / static_cast<double>(window)) >= floor) break;
            last -= window;
        }
        wet.resize(last);
        // At most a quarter of a very short sound, so the fade leaves its start alone. The last
        // sample is multiplied by 0, the ones before it by rising fractions.
        const std::size_t fade = std::min<std::size_t>(wet.size() / 4, static_cast<std::size_t>(fs / 50));
        for (std::size_t i = 0; i < fade; ++i) wet[wet.size() - 1 - i] *= static_cast<double>(i) / fade;
    }

    std::vector<std::int16_t> pcm(wet.size());
    // Scaling by 32767 and clamping to the same size either way leaves -32768 unused.
    for (std::size_t i = 0; i < wet.size(); ++i)
        pcm[i] = static_cast<std::int16_t>(std::clamp(roundToLong(wet[i] * 32767.0), -32767L, 32767L));
    return pcm;
}

}  // namespace sfxgen
