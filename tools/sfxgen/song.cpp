/*
 * Lays out a song bar by bar as a list of timed voices for the renderer; no sound is computed
 * here. Each bar adds its parts from the bar's start time, the pitched ones taking their notes
 * from the bar's chord. Three things carry over between bars: the last melody note, the random
 * generator that moves it, and the running noise seed. The same song therefore gives the same
 * score.
 */
#include "tools/sfxgen/song.h"

#include <algorithm>
#include <cstdlib>

#include "tools/sfxgen/dsp_math.h"

namespace sfxgen {

double songSeconds(const Song& song) {
    return static_cast<double>(song.bars.size()) * song.beatsPerBar * 60.0 / song.bpm;
}

Score compose(const Song& song) {
    Score score;
    score.sampleRate = song.sampleRate;
    // Eight bars of four beats at 90 bpm last 21.333 s, which at 22050 Hz is 470400 frames.
    // Rounding happens once, for the whole loop; voice times stay in seconds.
    score.loopFrames = roundToLong(songSeconds(song) * song.sampleRate);
    score.room = song.room;
    if (score.room.echoSeconds <= 0.0) score.room.echoSeconds = 0.75 * 60.0 / song.bpm;  // a dotted eighth
    score.loudnessDb = song.loudnessDb;

    const double beat = 60.0 / song.bpm;
    const double barLength = beat * song.beatsPerBar;
    Rng rng(song.seed);
    // Kept apart from rng, so switching the hats on or off doesn't change the melody. It goes up
    // by one per hat so that the bursts differ.
    std::uint32_t noiseSeed = song.seed * 7919u + 13u;
    int melody = 0;  // last melody note, 0 = none yet

    for (std::size_t bar = 0; bar < song.bars.size(); ++bar) {
        const Chord& chord = song.bars[bar];
        const double t0 = static_cast<double>(bar) * barLength;

        // Pad: two slightly detuned triangles per tone, swelling over the bar into the next.
        for (int note : chord.tones)
            for (double detune : {-0.06, 0.06})
                score.add(tone(Wave::Triangle, noteHz(note + detune), t0, barLength)
                              .adsr(0.45, 0.6, 0.75, 0.9)
                              .lowpass(song.padCutoffHz)
                              .vibrato(0.04, 4.3)
                              .level(song.padLevel / chord.tones.size() * 2.0));

        // Bass: a round sine with a touch of phase modulation for warmth.
        for (std::size_t i = 0; i < song.bassBeats.size(); ++i) {
            double from = song.bassBeats[i];
            // With onsets 0 and 2 in a four-beat bar the notes span 0 to 2 and 2 to 4. The onsets
            // must ascend, or a length turns negative.
            double to = i + 1 < song.bassBeats.size() ? song.bassBeats[i + 1] : song.beatsPerBar;
            score.add(tone(Wave::Sine, noteHz(chord.bass), t0 + from * beat, (to - from) * beat * 0.85)
                          .adsr(0.008, 0.35, 0.55, 0.12)
                          .pm(1.0, 0.18, 0.2)
                          .level(song.bassLevel));
        }

        // Arpeggio: soft mallet tones.
        if (!song.arpPattern.empty()) {
            const int steps = song.beatsPerBar * song.arpStepsPerBeat;
            const double step = beat / song.arpStepsPerBeat;
            for (int s = 0; s < steps; ++s) {
                // The step counts from the bar's start, so the pattern begins again in each bar.
                // Entry 12 on tones 60, 64, 67 means octave 1, tone 2: 67 + 12 + 12 (the default
                // transpose) = 91.
                int idx = song.arpPattern[static_cast<std::size_t>(s) % song.arpPattern.size()];
                if (idx < 0) continue;
                int octave = idx / 10;
                int which = idx % 10;
                int n = chord.tones[static_cast<std::size_t>(which) % chord.tones.size()] + 12 * octave +
                        song.arpTranspose;
                double accent = (s % song.arpStepsPerBeat == 0) ? 1.0 : 0.75;
                score.add(tone(Wave::Sine, noteHz(n), t0 + s * step, 0.05)
                              .adsr(0.003, 0.5, 0.0, 0.35)
                              .pm(2.0, 0.55, 0.12)
                              .level(song.arpLevel * accent));
            }
        }

        // Hats on the off-beats, kicks on the strong beats.
        for (int b = 0; b < song.beatsPerBar; ++b) {
            if (song.hatLevel > 0.0)
                score.add(tone(Wave::Noise, 0.0, t0 + (b + 0.5) * beat)
                              .hit(0.001, 0.04)
                              .highpass(7500.0)
                              .noiseSeed(noiseSeed++)
                              .level(song.hatLevel));
            if (song.kickLevel > 0.0 && b % 2 == 0)
                score.add(tone(Wave::Sine, 110.0, t0 + b * beat)
                              .sweep(-16.0, 0.09)
                              .hit(0.002, 0.22)
                              .level(song.kickLevel));
        }

        // Melody: bell notes near the previous one, always a chord tone.
        if (song.bellLevel > 0.0 && (!song.melodyOnOddBarsOnly || bar % 2 == 1)) {
            for (double at : song.melodyBeats) {
                std::vector<int> options;
                for (int octave = 0; octave < 2; ++octave)
                    for (int n : chord.tones) options.push_back(n + song.melodyTranspose + 12 * (octave - 1));
                // Tones that span more than an octave make the two octaves overlap, and the steps
                // below need pitch order. Tones 60, 64, 67 with transpose 24 give 72, 76, 79, 84,
                // 88, 91, so the first melody note is sought around 84.
                std::sort(options.begin(), options.end());
                if (melody == 0) melody = options[options.size() / 2];
                // Take the nearest option, then move by at most one option either way.
                std::size_t nearest = 0;
                for (std::size_t i = 1; i < options.size(); ++i)
                    if (std::abs(options[i] - melody) < std::abs(options[nearest] - melody)) nearest = i;
                int move = rng.below(3) - 1;
                // Leaves out the lowest and highest option: of six, indices 1 to 4 remain. The
                // chord needs at least two tones, since clamp requires its lower bound not to
                // exceed the upper.
                std::size_t pick = std::clamp<long>(static_cast<long>(nearest) + move, 1,
                                                    static_cast<long>(options.size()) - 2);
                melody = options[pick];
                score.add(tone(Wave::Sine, noteHz(melody), t0 + at * beat, 0.05)
                              .adsr(0.002, 1.4, 0.0, 0.6)
                              .pm(1.0, 0.35, 0.25)
                              .level(song.bellLevel));
                score.add(tone(Wave::Sine, noteHz(melody + 12), t0 + at * beat, 0.05)
                              .adsr(0.002, 0.5, 0.0, 0.3)
                              .level(song.bellLevel * 0.25));
            }
        }
    }
    return score;
}

}  // namespace sfxgen
