#pragma once
// An audio device that plays nothing and records every call with the clip's name and the device's time.
// Sounds last their clip's length (or a length set per name, or 1 s), so isPlaying ends as time advances;
// while paused the device's time stands still.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

struct AudioEvent {
    enum class Kind { Play, Stop, Volume, PlayMusic, StopMusic, MusicVolume };
    Kind kind;
    std::string clip;  // empty for calls on a voice that is gone, and for music volume/stop
    VoiceId voice = kNoVoice;
    float volume = 0;
    bool loop = false;
    double time = 0;
};

class RecordingAudioDevice : public AudioDevice {
public:
    // Overrides the simulated length of every clip with this name.
    void setClipLength(std::string_view clipName, float seconds);
    void setDefaultLength(float seconds) { defaultLength_ = seconds; }

    bool load(const AudioClip& clip) override;
    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void playMusic(const AudioClip& clip, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return !music_.empty(); }
    void update(float realDeltaTime) override;
    void setPaused(bool paused) override { paused_ = paused; }
    bool paused() const { return paused_; }

    double time() const { return time_; }
    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }
    // How many times a clip was started (one-shots and music included).
    int playCount(std::string_view clipName) const;
    // Volume of a sound still playing, or -1.
    float volumeOf(VoiceId voice) const;
    // Names of the clips playing now, in start order.
    std::vector<std::string> playing() const;
    const std::string& musicClip() const { return music_; }
    float musicVolume() const { return musicVolume_; }

private:
    struct Voice {
        std::string clip;
        float volume;
        bool loop;
        double endsAt;
    };
    void record(AudioEvent::Kind kind, std::string clip, VoiceId voice, float volume, bool loop = false);

    std::map<VoiceId, Voice> voices_;
    std::map<std::string, float, std::less<>> lengths_;
    std::vector<AudioEvent> events_;
    std::string music_;
    float musicVolume_ = 1;
    float defaultLength_ = 1;
    double time_ = 0;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
};

}  // namespace engine
