#include "tools/sfxgen/bank.h"

#include <algorithm>
#include <cstdio>

#include "tools/sfxgen/dsp_math.h"
#include "tools/sfxgen/levels.h"
#include "tools/sfxgen/ogg.h"
#include "tools/sfxgen/song.h"
#include "tools/sfxgen/synth.h"
#include "tools/sfxgen/wav.h"

namespace sfxgen {
namespace {

using W = Wave;

// The family's shared room: a little air, short enough that quick repeats stay clean.
constexpr Room kRoom{0.0, 0.0, 0.0, 0.12, 0.15, 0.5};
constexpr Room kDry{};

Score effect(double loudnessDb, Room room = kRoom) {
    Score s;
    s.loudnessDb = loudnessDb;
    s.room = room;
    return s;
}

// Glassy struck tone: bright attack from phase modulation, an octave and a twelfth above it.
void chime(Score& s, double midi, double at, double decay, double level) {
    s.add(tone(W::Sine, noteHz(midi), at).pm(2.0, 0.9, 0.04).hit(0.002, decay).level(level));
    s.add(tone(W::Sine, noteHz(midi + 12), at).hit(0.001, decay * 0.4).level(level * 0.3));
    s.add(tone(W::Sine, noteHz(midi + 19), at).hit(0.001, decay * 0.2).level(level * 0.12));
}

// Soft mallet / electric-piano tone for the melodic phrases.
void pluck(Score& s, double midi, double at, double decay, double level) {
    s.add(tone(W::Sine, noteHz(midi), at).pm(1.0, 0.45, 0.08).hit(0.003, decay).level(level));
    s.add(tone(W::Triangle, noteHz(midi - 12), at).hit(0.004, decay * 0.7).lowpass(1500).level(level * 0.3));
}

// Mellow brass: two detuned saws through a lowpass that opens on the attack.
void brass(Score& s, double midi, double at, double length, double level) {
    for (double detune : {-0.07, 0.07})
        s.add(tone(W::Saw, noteHz(midi + detune), at, length)
                  .adsr(0.025, 0.15, 0.7, 0.18)
                  .lowpass(2600, 0.8)
                  .cutoffSweep(-1.0)
                  .vibrato(0.06, 5.5)
                  .level(level));
}

// Quick high blips on a pentatonic scale above `base`, placed by a seeded generator.
void sparkles(Score& s, std::uint32_t seed, int count, double from, double span, int base, double level) {
    static constexpr int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        double at = from + span * i / count + rng.unit() * span / (2.0 * count);
        int n = base + kPentatonic[rng.below(10)];
        s.add(tone(W::Sine, noteHz(n), at).hit(0.001, 0.07).level(level * (0.7 + 0.3 * rng.unit())));
    }
}

// A wooden knock: a falling sine body, a short filtered noise burst and a resonant click.
void knock(Score& s, double bodyHz, double at, double level) {
    s.add(tone(W::Sine, bodyHz, at).sweep(-9, 0.07).hit(0.002, 0.1).level(level));
    s.add(tone(W::Triangle, bodyHz / 2, at).hit(0.002, 0.08).lowpass(400).level(level * 0.4));
    s.add(tone(W::Noise, 0, at).hit(0.001, 0.025).lowpass(1200).noiseSeed(11).level(level * 0.5));
    s.add(tone(W::Sine, bodyHz * 3.6, at).pm(1.5, 0.5, 0.01).hit(0.001, 0.035).level(level * 0.25));
}

// ---- home and block puzzle ----

Score buttonClick() {
    Score s = effect(-19, kDry);
    s.add(tone(W::Sine, 1250).sweep(-14, 0.03).hit(0.0015, 0.035));
    s.add(tone(W::Noise, 0).hit(0.0005, 0.006).bandpass(3500, 1.2).noiseSeed(3).level(0.25));
    return s;
}

Score touchTap() {
    Score s = effect(-22, kDry);
    s.add(tone(W::Triangle, 2600).sweep(-7, 0.02).hit(0.0005, 0.03).level(0.6));
    s.add(tone(W::Noise, 0).hit(0.0003, 0.004).highpass(5000).noiseSeed(5).level(0.3));
    return s;
}

Score blockPlace() {
    Score s = effect(-15, kDry);
    knock(s, 190, 0.0, 1.0);
    return s;
}

Score singleLine(int variant) {
    static constexpr int kNotes[] = {84, 86, 88};  // C6, D6, E6
    const int n = kNotes[variant];
    Score s = effect(-16);
    s.add(tone(W::Sine, noteHz(n - 12)).sweep(12, 0.08).hit(0.004, 0.09).level(0.25));
    chime(s, n, 0.05, 0.32, 0.8);
    if (variant == 2) chime(s, n + 7, 0.12, 0.2, 0.35);
    return s;
}

Score doubleLine(int variant) {
    const int n = variant == 0 ? 84 : 86;
    Score s = effect(-16);
    s.add(tone(W::Sine, noteHz(n - 12)).sweep(12, 0.08).hit(0.004, 0.09).level(0.25));
    chime(s, n, 0.04, 0.3, 0.75);
    chime(s, n + 7, 0.14, 0.34, 0.8);
    return s;
}

Score multiLine(int variant) {
    static constexpr int kUp[2][5] = {{84, 88, 91, 96, 0}, {77, 81, 84, 89, 93}};  // C major, F major
    Score s = effect(-15);
    double at = 0.0;
    int top = 0;
    for (int n : kUp[variant]) {
        if (n == 0) break;
        chime(s, n, at, 0.28, 0.6);
        top = n;
        at += 0.07;
    }
    // The arrival: the top note with its triad, ringing out.
    for (int d : {-12, -8, -5, 0}) chime(s, top + d, at, 0.55, 0.3);
    sparkles(s, 21, 5, at, 0.3, top + 12, 0.12);
    return s;
}

Score recordBreaking() {
    Score s = effect(-15);
    const double step = 0.12;
    brass(s, 79, 0.0, 0.09, 0.3);         // G5
    brass(s, 84, step, 0.09, 0.3);        // C6
    brass(s, 88, 2 * step, 0.09, 0.3);    // E6
    brass(s, 91, 3 * step, 0.75, 0.3);    // G6, held over the chord
    brass(s, 84, 3 * step, 0.75, 0.2);
    brass(s, 88, 3 * step, 0.75, 0.2);
    s.add(tone(W::Sine, noteHz(48), 3 * step, 0.7).adsr(0.01, 0.3, 0.5, 0.2).level(0.35));
    chime(s, 96, 3 * step, 0.5, 0.3);
    sparkles(s, 31, 7, 3 * step + 0.1, 0.6, 96, 0.12);
    return s;
}

Score gameOver() {
    Score s = effect(-16);
    const int notes[] = {79, 76, 72};  // G5 E5 C5
    for (int i = 0; i < 3; ++i) pluck(s, notes[i], i * 0.28, 0.35, 0.7);
    // A last low note that sags a semitone as it fades.
    s.add(tone(W::Sine, noteHz(71), 0.84, 0.45).sweep(-1.5, 0.45, 2.0).pm(1.0, 0.4, 0.2)
              .adsr(0.005, 0.3, 0.6, 0.3).level(0.7));
    s.add(tone(W::Triangle, noteHz(59), 0.84, 0.45).sweep(-1.5, 0.45, 2.0).adsr(0.01, 0.3, 0.6, 0.3)
              .lowpass(1200).level(0.25));
    return s;
}

Score singleLine1() { return singleLine(0); }
Score singleLine2() { return singleLine(1); }
Score singleLine3() { return singleLine(2); }
Score doubleLine1() { return doubleLine(0); }
Score doubleLine2() { return doubleLine(1); }
Score multiLine1() { return multiLine(0); }
Score multiLine2() { return multiLine(1); }

// ---- level games ----

Score move() {
    Score s = effect(-22, kDry);
    s.add(tone(W::Sine, 1900).sweep(-5, 0.02).hit(0.0005, 0.024));
    s.add(tone(W::Noise, 0).hit(0.0003, 0.003).bandpass(4000).noiseSeed(7).level(0.2));
    return s;
}

Score rotate() {
    Score s = effect(-19, kDry);
    s.add(tone(W::Square, 620).pulse(0.35).lowpass(2800).sweep(7, 0.05).hit(0.002, 0.065).level(0.5));
    s.add(tone(W::Sine, 620).sweep(7, 0.05).hit(0.002, 0.065).level(0.5));
    return s;
}

Score clearRow() {
    Score s = effect(-16);
    s.add(tone(W::Noise, 0, 0.0, 0.28).bandpass(900, 1.5).cutoffSweep(2.7).adsr(0.03, 0.25, 0.0, 0.05)
              .noiseSeed(17).level(0.5));
    chime(s, 91, 0.08, 0.3, 0.6);  // G6
    chime(s, 96, 0.16, 0.3, 0.6);  // C7
    return s;
}

Score fastMove() {
    Score s = effect(-17, kDry);
    s.add(tone(W::Noise, 0, 0.0, 0.2).bandpass(3500, 1.2).cutoffSweep(-2.5).adsr(0.04, 0.16, 0.0, 0.02)
              .noiseSeed(19).level(0.8));
    s.add(tone(W::Sine, 700).sweep(-19, 0.2).hit(0.01, 0.19).level(0.3));
    return s;
}

Score brickStop() {
    Score s = effect(-17, kDry);
    s.add(tone(W::Sine, 150).sweep(-8, 0.05).hit(0.002, 0.075));
    s.add(tone(W::Noise, 0).hit(0.001, 0.015).lowpass(700).noiseSeed(23).level(0.35));
    return s;
}

Score hold() {
    Score s = effect(-18);
    s.add(tone(W::Sine, noteHz(81)).pm(2.0, 0.3, 0.03).hit(0.002, 0.07).level(0.7));
    s.add(tone(W::Sine, noteHz(88), 0.05).pm(2.0, 0.3, 0.03).hit(0.002, 0.08).level(0.7));
    return s;
}

Score cantHold() {
    Score s = effect(-18, kDry);
    s.add(tone(W::Square, 98, 0.0, 0.13).lowpass(700).adsr(0.005, 0.05, 0.7, 0.04).level(0.6));
    s.add(tone(W::Saw, 103.8, 0.0, 0.13).lowpass(600).adsr(0.005, 0.05, 0.7, 0.04).level(0.4));
    return s;
}

Score endGame() {
    Score s = effect(-16);
    const int notes[] = {76, 72, 69};  // E5 C5 A4, settling on F major
    for (int i = 0; i < 3; ++i) pluck(s, notes[i], i * 0.2, 0.3, 0.7);
    for (int n : {65, 69, 72}) pluck(s, n, 0.6, 0.6, 0.4);
    s.add(tone(W::Sine, noteHz(41), 0.6, 0.3).adsr(0.01, 0.3, 0.4, 0.2).level(0.4));
    return s;
}

Score warningTime() {
    Score s = effect(-16, kDry);
    for (double at : {0.0, 0.25, 0.5}) {
        s.add(tone(W::Square, 1046, at, 0.11).lowpass(3500).adsr(0.003, 0.02, 0.8, 0.02).level(0.4));
        s.add(tone(W::Sine, 1046, at, 0.11).adsr(0.003, 0.02, 0.8, 0.02).level(0.5));
    }
    return s;
}

// The three stars share one sparkle, a major third apart.
Score star(int which) {
    const int base = 84 + 4 * which - (which == 2 ? 1 : 0);  // C6, E6, G6
    Score s = effect(-16);
    chime(s, base, 0.0, 0.28, 0.7);
    sparkles(s, 41, 4, 0.03, 0.18, base + 12, 0.18);
    return s;
}
Score star1() { return star(0); }
Score star2() { return star(1); }
Score star3() { return star(2); }

Score select() {
    Score s = effect(-18, kDry);
    s.add(tone(W::Sine, 480).sweep(12, 0.04, 0.7).hit(0.002, 0.055).level(0.9));
    s.add(tone(W::Noise, 0).hit(0.0005, 0.004).bandpass(2500).noiseSeed(29).level(0.2));
    return s;
}

Score onBoard() {
    Score s = effect(-17, kDry);
    s.add(tone(W::Sine, 420).sweep(-7, 0.04).hit(0.001, 0.06));
    s.add(tone(W::Sine, 1200).pm(1.5, 0.6, 0.008).hit(0.001, 0.02).level(0.35));
    s.add(tone(W::Noise, 0).hit(0.0005, 0.008).lowpass(2500).noiseSeed(31).level(0.3));
    return s;
}

Score onBottom() {
    Score s = effect(-20, kDry);
    s.add(tone(W::Noise, 0, 0.0, 0.15).bandpass(1800, 1.5).cutoffSweep(-1.0).adsr(0.03, 0.12, 0.0, 0.03)
              .noiseSeed(37).level(0.6));
    s.add(tone(W::Sine, 520, 0.0, 0.14).sweep(-5, 0.15).adsr(0.01, 0.13, 0.0, 0.02).level(0.25));
    return s;
}

Score replay() {
    Score s = effect(-17);
    s.add(tone(W::Noise, 0, 0.0, 0.27).bandpass(700, 2.0).cutoffSweep(2.5).adsr(0.05, 0.22, 0.0, 0.04)
              .noiseSeed(43).level(0.7));
    s.add(tone(W::Sine, 300).sweep(17, 0.28).vibrato(0.8, 18).hit(0.02, 0.26).level(0.25));
    return s;
}

Score complete() {
    Score s = effect(-15);
    const int run[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) pluck(s, run[i], i * 0.1, 0.25, 0.6);
    for (int n : {84, 88, 91}) chime(s, n, 0.45, 0.8, 0.35);
    s.add(tone(W::Sine, noteHz(48), 0.45, 0.4).adsr(0.01, 0.4, 0.4, 0.3).level(0.4));
    sparkles(s, 53, 6, 0.5, 0.5, 96, 0.1);
    return s;
}

Score gift() {
    Score s = effect(-16);
    s.add(tone(W::Sine, 300).sweep(12, 0.05, 0.7).hit(0.002, 0.07).level(0.7));
    s.add(tone(W::Noise, 0, 0.02, 0.25).bandpass(1500, 1.5).cutoffSweep(2.0).adsr(0.08, 0.17, 0.0, 0.03)
              .noiseSeed(59).level(0.35));
    static constexpr int kCascade[] = {84, 86, 88, 91, 93, 96, 98, 100};
    for (int i = 0; i < 8; ++i) s.add(tone(W::Sine, noteHz(kCascade[i]), 0.08 + i * 0.05).hit(0.001, 0.12).level(0.3));
    chime(s, 91, 0.5, 0.45, 0.5);
    sparkles(s, 61, 5, 0.5, 0.35, 100, 0.1);
    return s;
}

Score slide() {
    Score s = effect(-21, kDry);
    s.add(tone(W::Noise, 0, 0.0, 0.095).bandpass(2400, 1.8).adsr(0.015, 0.08, 0.0, 0.02).noiseSeed(67).level(0.8));
    s.add(tone(W::Noise, 0, 0.0, 0.095).lowpass(500).adsr(0.015, 0.08, 0.0, 0.02).noiseSeed(71).level(0.3));
    return s;
}

Score win() {
    Score s = effect(-15);
    const int run[] = {76, 79, 84, 86};  // E5 G5 C6 D6, then E6 over C major
    for (int i = 0; i < 4; ++i) pluck(s, run[i], i * 0.12, 0.22, 0.6);
    brass(s, 88, 0.48, 0.6, 0.22);
    brass(s, 84, 0.48, 0.6, 0.16);
    brass(s, 79, 0.48, 0.6, 0.16);
    chime(s, 100, 0.48, 0.5, 0.3);
    s.add(tone(W::Sine, noteHz(48), 0.48, 0.5).adsr(0.01, 0.3, 0.5, 0.25).level(0.35));
    sparkles(s, 73, 6, 0.55, 0.5, 96, 0.1);
    return s;
}

Score getStar() {
    Score s = effect(-16);
    chime(s, 88, 0.0, 0.25, 0.8);
    s.add(tone(W::Sine, noteHz(95)).hit(0.001, 0.15).level(0.2));
    return s;
}

Score ballEnd() {
    Score s = effect(-17);
    s.add(tone(W::Noise, 0, 0.0, 0.18).lowpass(400).adsr(0.05, 0.15, 0.0, 0.02).noiseSeed(79).level(0.4));
    s.add(tone(W::Sine, 240, 0.16).sweep(12, 0.05, 0.6).hit(0.002, 0.12).level(0.9));
    return s;
}

// ---- music ----

Chord ch(int bass, std::initializer_list<int> tones) { return Chord{bass, std::vector<int>(tones)}; }

Score homeMusic() {
    Song g;
    g.bpm = 84;
    const Chord F = ch(41, {53, 57, 60, 64}), Dm = ch(38, {53, 57, 60, 62}), Bb = ch(46, {53, 57, 58, 62}),
                C = ch(48, {52, 55, 60, 64}), Am = ch(45, {52, 55, 57, 60}), Gm = ch(43, {53, 55, 58, 62}),
                Csus = ch(48, {53, 55, 60, 65});
    g.bars = {F, Dm, Bb, C, F, Am, Bb, C, Dm, Bb, Gm, Csus};
    g.arpPattern = {0, 1, 2, 3, 12, 3, 2, 1};
    g.arpLevel = 0.12;
    g.melodyBeats = {0.0, 2.5};
    g.hatLevel = 0.018;
    g.seed = 101;
    return compose(g);
}

Score fallingBricksMusic() {
    Song g;
    g.bpm = 100;
    const Chord Am = ch(45, {57, 60, 64, 67}), F = ch(41, {57, 60, 64, 65}), C = ch(48, {55, 60, 64, 67}),
                G = ch(43, {55, 59, 62, 67}), E = ch(40, {56, 59, 62, 64}), Dm = ch(38, {57, 60, 62, 65});
    g.bars = {Am, F, C, G, Am, F, C, E, Dm, Am, F, E};
    g.arpPattern = {0, 1, 2, 1, 3, 2, 1, 2, 0, 2, 1, 3, 12, 3, 2, 1};
    g.arpStepsPerBeat = 4;
    g.arpLevel = 0.09;
    g.bassBeats = {0.0, 1.5, 2.5};
    g.melodyBeats = {0.0, 1.5, 3.0};
    g.melodyOnOddBarsOnly = true;
    g.bellLevel = 0.1;
    g.hatLevel = 0.04;
    g.kickLevel = 0.3;
    g.padLevel = 0.08;
    g.seed = 202;
    return compose(g);
}

Score sixSidedMusic() {
    Song g;
    g.bpm = 75;
    const Chord D = ch(38, {54, 57, 61, 62}), G = ch(43, {55, 59, 62, 66}), Bm = ch(47, {54, 57, 59, 62}),
                A = ch(45, {52, 57, 61, 64}), Em = ch(40, {55, 59, 62, 64});
    g.bars = {D, G, Bm, A, D, G, Em, A};
    g.arpPattern = {0, 2, 1, 3, 2, 12, 3, 1};
    g.arpLevel = 0.12;
    g.melodyBeats = {0.0, 2.0};
    g.hatLevel = 0.0;
    g.padLevel = 0.12;
    g.padCutoffHz = 1300;
    g.seed = 303;
    return compose(g);
}

Score slidingTileMusic() {
    Song g;
    g.bpm = 90;
    const Chord C = ch(48, {55, 60, 64, 67}), Am = ch(45, {57, 60, 64, 69}), F = ch(41, {57, 60, 65, 69}),
                G = ch(43, {55, 59, 62, 67}), Em = ch(40, {55, 59, 64, 67}), Dm = ch(38, {57, 62, 65, 69}),
                G7 = ch(43, {53, 59, 62, 67});
    g.bars = {C, Am, F, G, C, Em, F, G, Am, Dm, G7, G};
    g.arpPattern = {0, 1, 2, 1, 3, 1, 2, -1};
    g.arpLevel = 0.13;
    g.melodyBeats = {0.0, 1.5, 3.0};
    g.melodyOnOddBarsOnly = true;
    g.bellLevel = 0.1;
    g.hatLevel = 0.03;
    g.kickLevel = 0.16;
    g.seed = 404;
    return compose(g);
}

const SoundEntry kBank[] = {
    // Home and block puzzle.
    {"ui_click.wav", "AudioManager.SFX_ButtonClick (every home and block-puzzle button, the sound and music switches); "
     "Sound.buttonClips[Default] (every MyButton of the level games)", "soft pop", 0.02, 0.07, buttonClick},
    {"ui_tap.wav", "InputManager.ClickSound (CommonDialog touch effect, with the button click)", "light tap", 0.015, 0.06, touchTap},
    {"block_place.wav", "GamePlay.SFX_BlockPlace (a shape dropped on the board); also AudioManager.SFX_BlockPlace",
     "wooden thud", 0.07, 0.3, blockPlace},
    {"line_single_1.wav", "GamePlay.SFX_SingleLine[0] (1 line cleared, random pick)", "chime, C6", 0.2, 0.7, singleLine1},
    {"line_single_2.wav", "GamePlay.SFX_SingleLine[1]", "chime, D6", 0.2, 0.7, singleLine2},
    {"line_single_3.wav", "GamePlay.SFX_SingleLine[2]", "chime, E6 with a fifth", 0.2, 0.7, singleLine3},
    {"line_double_1.wav", "GamePlay.SFX_DoubleLine[0] (2 lines cleared, random pick)", "two-note chime, C6-G6", 0.3, 0.8, doubleLine1},
    {"line_double_2.wav", "GamePlay.SFX_DoubleLine[1]", "two-note chime, D6-A6", 0.3, 0.8, doubleLine2},
    {"line_multi_1.wav", "GamePlay.SFX_MultiLine[0] (3 or more lines cleared, random pick)", "rising arpeggio, C major",
     0.5, 1.3, multiLine1},
    {"line_multi_2.wav", "GamePlay.SFX_MultiLine[1]", "rising arpeggio, F major", 0.5, 1.3, multiLine2},
    {"record_breaking.wav", "GamePlay.SFX_RecordBreaking (0.3 s after the new-best banner)", "brass fanfare", 0.9, 1.9,
     recordBreaking},
    {"game_over.wav", "GamePlay.SFX_GameOver (no space left for any block); also AudioManager.SFX_GameOver",
     "descending tones", 0.9, 1.9, gameOver},
    {"music_home.ogg", "BackgroundMusic clip (home scene and block puzzle, looping)", "calm loop, F major, 84 bpm",
     20.0, 40.0, homeMusic},
    // Level games: Sound.otherClips, in SoundType order.
    {"move.wav", "Sound.otherClips[0] Move (brick steps a column)", "tiny tick", 0.015, 0.06, move},
    {"rotate.wav", "Sound.otherClips[1] Rotate (brick rotates)", "quick up-blip", 0.04, 0.12, rotate},
    {"clear_row.wav", "Sound.otherClips[2] ClearRow (full rows cleared)", "noise sweep and chime", 0.3, 0.9, clearRow},
    {"fast_move.wav", "Sound.otherClips[3] FastMove (hard drop)", "downward whoosh", 0.13, 0.35, fastMove},
    {"brick_stop.wav", "Sound.otherClips[4] BrickStop (brick comes to rest)", "low thump", 0.05, 0.15, brickStop},
    {"hold.wav", "Sound.otherClips[5] Hold (brick stored in the hold box)", "soft two-note", 0.1, 0.4, hold},
    {"cant_hold.wav", "Sound.otherClips[6] CantHold (hold refused)", "dull buzz", 0.12, 0.25, cantHold},
    {"end_game.wav", "Sound.otherClips[7] EndGame (falling-bricks game ends)", "descending phrase", 0.8, 1.8, endGame},
    {"warning_time.wav", "Sound.otherClips[8] WarningTime (challenge time first at 5 s or less)", "three alarm beeps",
     0.55, 1.0, warningTime},
    {"star_1.wav", "Sound.otherClips[9] Star1 (first star: falling-bricks end panel, sliding-tile win dialog)",
     "sparkle on C6", 0.25, 0.8, star1},
    {"star_2.wav", "Sound.otherClips[10] Star2 (second star)", "sparkle on E6", 0.25, 0.8, star2},
    {"star_3.wav", "Sound.otherClips[11] Star3 (third and later stars)", "sparkle on G6", 0.25, 0.8, star3},
    {"select.wav", "Sound.otherClips[12] Select (six-sided piece touched)", "pick-up pop", 0.04, 0.12, select},
    {"on_board.wav", "Sound.otherClips[13] OnBoard (dragged piece released)", "placement click", 0.05, 0.2, onBoard},
    {"on_bottom.wav", "Sound.otherClips[14] OnBottom (piece back in the tray)", "soft slide-back", 0.1, 0.3, onBottom},
    {"replay.wav", "Sound.otherClips[15] Replay (six-sided level replayed)", "rewind swoosh", 0.25, 0.7, replay},
    {"complete.wav", "Sound.otherClips[16] Complete (six-sided level complete)", "jingle", 1.0, 1.9, complete},
    {"gift.wav", "Sound.otherClips[17] Gift (gift dialog opens)", "box-open sparkle", 0.6, 1.5, gift},
    {"slide.wav", "Sound.otherClips[18] Slide (sliding-tile drag, undo, redo)", "short friction slide", 0.08, 0.2, slide},
    {"win.wav", "Sound.otherClips[19] Win (sliding-tile level won)", "win jingle", 1.0, 1.9, win},
    {"get_star.wav", "Sound.otherClips[20] GetStar (star collected during the ball run)", "ding", 0.2, 0.6, getStar},
    {"ball_end.wav", "Sound.otherClips[21] BallEnd (ball reaches the end of its run)", "roll-in and plop", 0.2, 0.6, ballEnd},
    // Level-game music: Music.musicClips[MainMusic] of each scene.
    {"music_falling_bricks.ogg", "Music.musicClips[1] MainMusic of the falling-bricks scenes (build indexes 1, 6, 7)",
     "loop, A minor, 100 bpm", 20.0, 40.0, fallingBricksMusic},
    {"music_six_sided.ogg", "Music.musicClips[1] MainMusic of the six-sided scenes (build indexes 2, 3)",
     "loop, D major, 75 bpm", 20.0, 40.0, sixSidedMusic},
    {"music_sliding_tile.ogg", "Music.musicClips[1] MainMusic of the sliding-tile scenes (build indexes 4, 5)",
     "loop, C major, 90 bpm", 20.0, 40.0, slidingTileMusic},
};

std::string dbText(double x) {
    char buf[32];
    if (x <= 0.0) return "-inf";
    std::snprintf(buf, sizeof buf, "%.1f", decibels(x));
    return buf;
}

}  // namespace

std::span<const SoundEntry> soundBank() { return kBank; }

const SoundEntry* findSound(std::string_view file) {
    for (const SoundEntry& e : kBank)
        if (file == e.file) return &e;
    return nullptr;
}

std::vector<std::int16_t> renderSamples(const SoundEntry& entry) {
    Score s = entry.build();
    s.sampleRate = kSampleRate;
    // The loops' voices are soft and dark already; the effects' bright attacks need the headroom.
    s.oversample = entry.isMusic() ? 1 : kEffectOversample;
    return render(s);
}

std::vector<std::uint8_t> encodeFile(const SoundEntry& entry, const std::vector<std::int16_t>& samples) {
    if (entry.isMusic()) return encodeOggVorbis(samples, kSampleRate, kMusicQuality);
    return encodeWav(samples, kSampleRate, 1);
}

std::vector<std::uint8_t> renderFile(const SoundEntry& entry) { return encodeFile(entry, renderSamples(entry)); }

std::string manifestText(std::span<const SoundEntry> entries, const std::vector<std::vector<std::int16_t>>& samples) {
    std::string out =
        "# Sound bank\n\n"
        "Every file here is made by tools/sfxgen; do not edit them by hand. Regenerate with\n"
        "`cmake --build build --target sounds` (or `build/tools/sfxgen/sfxgen assets/sounds`): the output is\n"
        "byte-identical on every run; test_tools checks the effects against a fresh render byte for byte, and\n"
        "that each music file decodes to the length and level of a fresh render.\n\n"
        "Every file is mono at 22.05 kHz, the rate the player mixes at. Effects are 16-bit PCM WAV, synthesised at\n"
        "twice that rate and low-pass filtered down to it; music is Ogg Vorbis, streamed while it plays, and loops\n"
        "seamlessly (play it with looping on). The levels below are those of the synthesised samples. Effects are\n"
        "mastered so that their loudest 50 ms sit at -15 to -22 dBFS RMS (quick repeated ticks lowest), music at\n"
        "-20 dBFS; a soft limiter keeps every peak under -0.25 dBFS.\n\n"
        "| File | Played by | Character | Length (s) | Rate (Hz) | Peak (dBFS) | RMS (dBFS) | Loudest 50 ms RMS (dBFS) |\n"
        "|---|---|---|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < entries.size() && i < samples.size(); ++i) {
        const SoundEntry& e = entries[i];
        const int rate = kSampleRate;
        const Levels l = measure(samples[i], rate);
        char len[32];
        std::snprintf(len, sizeof len, "%.3f", static_cast<double>(samples[i].size()) / rate);
        out += "| " + std::string(e.file) + " | " + e.playedBy + " | " + e.character + " | " + len + " | " +
               std::to_string(rate) + " | " + dbText(l.peak) + " | " + dbText(l.rms) + " | " + dbText(l.loudestRms) +
               " |\n";
    }
    return out;
}

}  // namespace sfxgen
