#pragma once
// The audio device over SDL_mixer, mixing at the shipped sounds' one rate (22.05 kHz). The mixer opens at
// the first load or play, so a program that makes no sound never touches the sound card, and closes again
// after a few seconds with nothing playing, so that a silent app has no audio thread waking; the next sound
// reopens it. With no usable audio device it logs once and every call does nothing.
// A looping Ogg clip (the music) streams through the mixer's one music channel, decoded as it plays; other
// clips are decoded whole on first use (again after an idle close).
#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the mixer if it is not open yet; false when there is no audio device.
    bool available();
    // Whether the sound card is held now (it is let go after a silence).
    bool isOpen() const;
    // For a program about to exit: silences and frees every sound but leaves the device open, since closing it
    // waits on the sound card's thread; the process's end closes it. Every call does nothing afterwards.
    void releaseForExit();

    bool load(const AudioClip& clip) override;
    VoiceId play(const AudioClip& clip, float volume, bool loop) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    void playMusic(const AudioClip& clip, float volume) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    // Counts the real time with nothing playing, and closes the device once it reaches a few seconds.
    void update(float realDeltaTime) override;
    double secondsUntilDue() const override;
    // Holds every sound and the music where they are; sounds started meanwhile wait for the resume.
    void setPaused(bool paused) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
