/*
 * Writes and reads the RIFF layout of 16-bit PCM byte by byte, so the result does not depend on
 * the host's byte order or struct padding. The put helpers append to a growing buffer and the get
 * helpers read at an offset. Encoding emits one fixed header and then the samples, while parsing
 * walks the chunks in file order and stops at the first data chunk.
 */
#include "tools/sfxgen/wav.h"

#include <cstring>

namespace sfxgen {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Does no bounds check, so callers must know that at + 4 bytes exist. The top byte is widened
// first because shifting it by 24 as an int could reach the sign bit.
std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
bool tagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

// Lets a caller record the reason and return nullopt in one statement; `error` is left untouched
// on success.
std::optional<WavData> fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> encodeWav(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and size: three mono samples give 6 data bytes,
    // 42 here and a 50-byte file.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<WavData> parseWav(std::span<const std::uint8_t> b, std::string* error) {
    if (b.size() < 12 || !tagIs(b, 0, "RIFF") || !tagIs(b, 8, "WAVE")) return fail(error, "not a RIFF/WAVE file");
    // Summed in 64 bits so that a size near 2^32 can't wrap and pass the check below. Bytes after
    // riffEnd are ignored.
    const std::uint64_t riffEnd = 8ull + get32(b, 4);
    if (riffEnd > b.size()) return fail(error, "RIFF size runs past the end of the file");
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= riffEnd) {
        const std::uint32_t size = get32(b, at + 4);
        const std::size_t body = at + 8;
        if (body + static_cast<std::uint64_t>(size) > riffEnd) return fail(error, "chunk runs past the RIFF end");
        if (tagIs(b, at, "fmt ")) {
            if (size < 16) return fail(error, "fmt chunk too short");
            if (get16(b, body) != 1) return fail(error, "not PCM");
            wav.channels = get16(b, body + 2);
            wav.sampleRate = static_cast<int>(get32(b, body + 4));
            const std::uint32_t byteRate = get32(b, body + 8);
            const std::uint16_t align = get16(b, body + 12);
            wav.bitsPerSample = get16(b, body + 14);
            if (wav.bitsPerSample != 16) return fail(error, "not 16-bit");
            if (wav.channels < 1 || wav.channels > 2) return fail(error, "unexpected channel count");
            // A rate above the int range turns negative in the cast and is rejected here. For
            // 44100 Hz stereo, align must be 4 and byteRate 176400.
            if (wav.sampleRate <= 0 || align != wav.channels * 2 ||
                byteRate != static_cast<std::uint32_t>(wav.sampleRate) * align)
                return fail(error, "inconsistent fmt chunk");
            haveFormat = true;
        } else if (tagIs(b, at, "data")) {
            // Also keeps the modulus below from dividing by a zero channel count.
            if (!haveFormat) return fail(error, "data before fmt");
            if (size % (2u * static_cast<std::uint32_t>(wav.channels)) != 0) return fail(error, "partial frame in data");
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(get16(b, body + 2 * i));
            return wav;
        }
        // Unknown chunks are skipped too: one at 12 with size 5 has its body at 20 and the next
        // chunk at 26.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return fail(error, haveFormat ? "no data chunk" : "no fmt chunk");
}

}  // namespace sfxgen
