#pragma once
// What an AudioSource does, apart from its object: one main clip (play restarts it, loop applies to it) and
// any number of overlapping one-shots. Volume and mute reach every sound it has playing, one-shots included;
// stop cuts them all.
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class AudioPlayer {
public:
    AudioPlayer() = default;
    explicit AudioPlayer(AudioDevice* device) : device_(device) {}
    virtual ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // With no device every call is a silent no-op. Stops what plays on the old device.
    void setDevice(AudioDevice* device);
    // Forgets the device and its sounds without a call to it (for a device that is gone).
    void abandonDevice();
    AudioDevice* device() const { return device_; }

    const ClipPtr& clip() const { return clip_; }
    // Takes effect at the next play.
    void setClip(ClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect at the next play.
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the main clip from its beginning, cutting the previous play of it (not the one-shots).
    void play();
    // Cuts the main clip and every one-shot.
    void stop();
    // A clip on top of whatever plays, at volume() * volumeScale.
    void playOneShot(const ClipPtr& clip, float volumeScale = 1);
    // The main clip only.
    bool isPlaying() const;

private:
    struct Shot {
        VoiceId voice;
        float scale;
    };
    float effectiveVolume(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void applyVolume();
    void pruneShots();

    AudioDevice* device_ = nullptr;
    ClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    VoiceId voice_ = kNoVoice;
    std::vector<Shot> shots_;
};

}  // namespace engine
