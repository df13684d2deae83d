#pragma once
// The audio source component. It plays on its world's audio device (see audio_service.h). playOnAwake plays
// the clip each time the source is enabled; disabling or destroying it stops everything it plays. See AudioPlayer for volume, mute, loop and one-shots.
#include "engine/audio/audio_player.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource() = default;

    const ClipPtr& clip() const { return player_.clip(); }
    void setClip(ClipPtr clip) { player_.setClip(std::move(clip)); }
    float volume() const { return player_.volume(); }
    void setVolume(float volume);
    bool mute() const { return player_.mute(); }
    void setMute(bool mute);
    bool loop() const { return player_.loop(); }
    void setLoop(bool loop) { player_.setLoop(loop); }
    bool playOnAwake() const { return player_.playOnAwake(); }
    void setPlayOnAwake(bool play) { player_.setPlayOnAwake(play); }

    void play();
    void stop();
    void playOneShot(const ClipPtr& clip, float volumeScale = 1);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

private:
    void bind(bool make);
    AudioPlayer player_;
};

}  // namespace engine
