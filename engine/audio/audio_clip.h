#pragma once
// A sound by name. Clips are only descriptions (name, file, length); devices decode them on first use.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path path, float length);

    // The clip under assets/sounds/ by name without extension ("click"), WAV before OGG. A missing file is
    // logged and gives a clip with no path, which devices refuse quietly (the recording device still records it).
    static ClipPtr named(std::string_view name);
    // A clip from any file; the name defaults to the file's stem.
    static ClipPtr fromFile(const std::filesystem::path& path, std::string name = {});
    // A clip with no file, for tests on the recording device.
    static ClipPtr silent(std::string name, float length = 0);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // Seconds, read from a WAV header or an Ogg Vorbis file's last page; 0 when unknown (missing or odd files).
    float length() const { return length_; }

private:
    std::string name_;
    std::filesystem::path path_;
    float length_;
};

// The duration of a PCM WAV file in seconds, 0 when the file is not one.
float wavDurationSeconds(const std::filesystem::path& path);
// The duration of an Ogg Vorbis file in seconds (its last granule position over its rate), 0 when not one.
float oggDurationSeconds(const std::filesystem::path& path);

}  // namespace engine
