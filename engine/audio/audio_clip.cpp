#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/core/log.h"
#include "engine/storage/assets.h"

namespace engine {
namespace {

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
        return std::make_shared<AudioClip>(std::string(name), std::filesystem::path(), 0.f);
    }
    return fromFile(*path, std::string(name));
}

ClipPtr AudioClip::fromFile(const std::filesystem::path& path, std::string name) {
    if (name.empty()) name = path.stem().string();
    return std::make_shared<AudioClip>(std::move(name), path, wavDurationSeconds(path));
}

ClipPtr AudioClip::silent(std::string name, float length) {
    return std::make_shared<AudioClip>(std::move(name), std::filesystem::path(), length);
}

float wavDurationSeconds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return 0;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data()) + 8, 4) != "WAVE")
        return 0;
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
            in.seekg(size - fmt.size() + (size & 1), std::ios::cur);
        } else if (id == "data") {
            return byteRate ? float(double(size) / byteRate) : 0.f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace engine
