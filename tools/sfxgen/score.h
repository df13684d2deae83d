#pragma once
// A whole sound before rendering: its voices, the room they play in and the level it is mastered to.
#include <vector>

#include "tools/sfxgen/voice.h"

namespace sfxgen {

// A feedback echo and a small reverberator, shared by all voices of a sound.
struct Room {
    double echoSeconds = 0.0;
    double echoFeedback = 0.0;
    double echoMix = 0.0;
    double reverbMix = 0.0;
    double reverbSize = 0.5;  // 0..1, longer decay
    double reverbDamp = 0.4;  // 0..1, darker tail
};

struct Score {
    int sampleRate = 44100;  // of the finished samples
    // Voices and the room run at sampleRate x oversample, then a low-pass filter takes the sum down to
    // sampleRate: bright attacks, noise and modulation sidebands above the output's Nyquist frequency are
    // filtered out instead of folding back as inharmonic whistles.
    int oversample = 1;
    std::vector<Voice> voices;
    Room room;
    // A loop wraps every tail round to its start so that it plays seamlessly; 0 frames = a one-shot.
    // Frames at sampleRate.
    long loopFrames = 0;
    // Loudness target: the loudest 50 ms window's RMS, in dBFS.
    double loudnessDb = -16.0;

    Score& add(const Voice& v) { voices.push_back(v); return *this; }
};

}  // namespace sfxgen
