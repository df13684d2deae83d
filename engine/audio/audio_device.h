#pragma once
// Where sounds go: the SDL mixer in the program, a recording device in tests and the null backend.
// Volumes are 0..1. Every call is safe with a clip that cannot be played (it then does nothing).
#include <cstdint>
#include <limits>

#include "engine/audio/audio_clip.h"

namespace engine {

// Names one playing sound. Ids are never reused, so a stale id never reaches a newer sound.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Decodes ahead of the first play; false when the clip cannot be played.
    virtual bool load(const AudioClip& clip) = 0;
    // kNoVoice when the clip cannot be played.
    virtual VoiceId play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // False once the sound has ended or was stopped.
    virtual bool isPlaying(VoiceId voice) const = 0;

    // One looping music track at a time; playing another replaces it.
    virtual void playMusic(const AudioClip& clip, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;

    // Called once a frame with the real seconds since the last call (time the loop slept included).
    virtual void update(float /*realDeltaTime*/) {}
    // Real seconds until the device wants an update although nothing else is due; infinity when never.
    virtual double secondsUntilDue() const { return std::numeric_limits<double>::infinity(); }
    // The app went to the background (true) or came back: what plays holds its place meanwhile.
    virtual void setPaused(bool /*paused*/) {}
};

}  // namespace engine
