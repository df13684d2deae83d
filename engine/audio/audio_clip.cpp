/*
 * Creates clip records holding a name, a path and a length in seconds, without decoding any audio.
 * Lengths come from the file headers: the WAV reader is tried first, then the Ogg Vorbis one, and
 * each returns 0 for content it can't read. Playable samples are not loaded here.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

// Assembles the value byte by byte, so the host's byte order doesn't matter: 44 AC 00 00 in hex
// gives 44100. Widening before the shift keeps the top byte out of the sign bit of an int.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path path, float length)
    : name_(std::move(name)), path_(std::move(path)), length_(length) {}

ClipPtr AudioClip::named(std::string_view name) {
    static constexpr std::string_view kExtensions[] = {".wav", ".ogg"};
    auto path = assets::resolve("sounds/" + std::string(name), kExtensions);
    if (!path) {
        logWarning("audio: no sound 'sounds/" + std::string(name) + "' (.wav or .ogg)");
        // Callers still get a clip, with an empty path and length 0, rather than null.
        return std::make_shared<AudioClip>(std::string(name), std::filesystem::path(), 0.f);
    }
    return fromFile(*path, std::string(name));
}

ClipPtr AudioClip::fromFile(const std::filesystem::path& path, std::string name) {
    if (name.empty()) name = path.stem().string();
    float length = wavDurationSeconds(path);
    // The content decides the format, not the extension. If neither reader succeeds the length
    // stays 0.
    if (length <= 0) length = oggDurationSeconds(path);
    return std::make_shared<AudioClip>(std::move(name), path, length);
}

ClipPtr AudioClip::silent(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), length);
}

float oggDurationSeconds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    // The first page holds the identification header: "\x01vorbis", version, channels, then the rate.
    std::array<unsigned char, 44> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
    if (std::string_view(reinterpret_cast<char*>(head.data()), 4) != "OggS" || head[26] < 1 ||
        std::string_view(reinterpret_cast<char*>(head.data()) + 28, 7) != "\x01vorbis")
        return 0;
    // The packet starts at 28, after a 27-byte page header and one segment entry; 7 bytes of
    // signature, 4 of version and 1 of channels put the rate at 40.
    const std::uint32_t rate = le32(head.data() + 40);
    // The last page's granule position counts the samples of the whole stream.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // An Ogg page is under 64 KiB, so this much of the end is enough to hold the last page's
    // header without reading the whole file.
    const std::streamoff tail = std::min<std::streamoff>(size, 65536);
    std::string buf(std::size_t(tail), '\0');
    in.seekg(size - tail);
    if (!in.read(buf.data(), tail) || rate == 0) return 0;
    const std::size_t at = buf.rfind("OggS");
    // The granule position takes 8 bytes from offset 6 of the page, hence the 14.
    if (at == std::string::npos || at + 14 > buf.size()) return 0;
    const auto* g = reinterpret_cast<const unsigned char*>(buf.data() + at + 6);
    const std::uint64_t granule = std::uint64_t(le32(g)) | std::uint64_t(le32(g + 4)) << 32;
    // For example, 441000 samples at 44100 per second last 10 s.
    return float(double(granule) / rate);
}

float wavDurationSeconds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
        return 0;
    // Stays 0 until the format chunk is read, so a data chunk that comes first yields length 0.
    std::uint32_t byteRate = 0;
    // Walk the chunks: "fmt " gives the byte rate, "data" the size of the samples.
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return 0;
        std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        std::uint32_t size = le32(head.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return 0;
            byteRate = le32(fmt.data() + 8);
            // Skips any format fields beyond the 16 read, plus the pad byte that follows an
            // odd-sized chunk. The size check above keeps the subtraction from wrapping.
            in.seekg(size - fmt.size() + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // The size in the chunk header suffices: 176400 bytes at 88200 per second give 2 s.
            return byteRate ? float(double(size) / byteRate) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace engine
