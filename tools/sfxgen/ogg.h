#pragma once
// Ogg Vorbis files for the music loops (libvorbis): the encoder used for the bank and a decoder used to check
// what ships.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sfxgen {

struct DecodedAudio {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

// Mono samples as one logical stream of variable bit rate at the given quality (-0.1 .. 1). The same input
// gives the same bytes with the same library.
std::vector<std::uint8_t> encodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate, float quality);

// Every sample of the file; nullopt with a reason in `error` when it is not Ogg Vorbis.
std::optional<DecodedAudio> decodeOggVorbis(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace sfxgen
