#pragma once
// A small step sequencer for the music loops: one chord per bar, played by a pad, a bass, an
// arpeggio, soft hats and kicks and a sparse bell melody drawn (seeded) from the chord tones.
#include <cstdint>
#include <vector>

#include "tools/sfxgen/score.h"

namespace sfxgen {

struct Chord {
    int bass = 48;           // MIDI note
    std::vector<int> tones;  // MIDI notes, low to high
};

struct Song {
    int sampleRate = 22050;
    double bpm = 90.0;
    int beatsPerBar = 4;
    std::vector<Chord> bars;
    // Arpeggio: per step an index into the chord's tones (>= 10 adds an octave: 12 = tone 2 up), -1 rests.
    std::vector<int> arpPattern;
    int arpStepsPerBeat = 2;
    int arpTranspose = 12;
    // The bass's onsets within a bar, in beats, each held until the next (or the bar's end).
    std::vector<double> bassBeats{0.0, 2.0};
    // Melody onsets within a bar, in beats; one bell note each, chosen near the last one.
    std::vector<double> melodyBeats{0.0, 2.5};
    int melodyTranspose = 24;
    bool melodyOnOddBarsOnly = false;
    double padLevel = 0.10;
    double bassLevel = 0.32;
    double arpLevel = 0.16;
    double hatLevel = 0.035;
    double kickLevel = 0.0;
    double bellLevel = 0.12;
    double padCutoffHz = 1100.0;
    std::uint32_t seed = 1;
    Room room{0.0, 0.3, 0.18, 0.25, 0.6, 0.45};
    double loudnessDb = -20.0;
};

// The song as a looping score: its length is a whole number of bars, and every tail wraps to the start.
Score compose(const Song& song);

// The loop's length in seconds.
double songSeconds(const Song& song);

}  // namespace sfxgen
