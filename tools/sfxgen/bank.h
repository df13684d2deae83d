#pragma once
// The shipped sound bank: every clip the app plays, with its file name under assets/sounds/, who plays it
// and the length range it must keep.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxgen/score.h"

namespace sfxgen {

struct SoundEntry {
    const char* file;       // under assets/sounds/
    const char* playedBy;   // the field or effect id that plays it, and when
    const char* character;
    double minSeconds;
    double maxSeconds;
    Score (*build)();

    bool isMusic() const { return build && std::string_view(file).starts_with("music_"); }
};

std::span<const SoundEntry> soundBank();
// The entry with this file name, or null.
const SoundEntry* findSound(std::string_view file);

// Every file's sample rate, effects and music alike, so that the player mixes them without resampling.
inline constexpr int kSampleRate = 22050;
// Effects are synthesised at this multiple of the rate and filtered down to it.
inline constexpr int kEffectOversample = 2;

// Vorbis quality of the music loops: about 40 kbit/s for 22.05 kHz mono.
inline constexpr float kMusicQuality = 0.1f;

// The mono samples of an entry, and its file: a WAV for an effect, Ogg Vorbis for music.
std::vector<std::int16_t> renderSamples(const SoundEntry& entry);
std::vector<std::uint8_t> encodeFile(const SoundEntry& entry, const std::vector<std::int16_t>& samples);
std::vector<std::uint8_t> renderFile(const SoundEntry& entry);

// MANIFEST.md for the given entries and their rendered samples (same order).
std::string manifestText(std::span<const SoundEntry> entries, const std::vector<std::vector<std::int16_t>>& samples);

}  // namespace sfxgen
