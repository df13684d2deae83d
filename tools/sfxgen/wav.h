#pragma once
// 16-bit PCM WAV files: the writer used for the bank and a strict reader used to check what ships.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sfxgen {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// A canonical 44-byte header followed by the samples, little-endian.
std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

// The file's format and samples; nullopt with a reason in `error` unless it is a well-formed
// RIFF/WAVE file with a PCM 16-bit fmt chunk before a data chunk that fits inside the file.
std::optional<WavData> parseWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace sfxgen
