#include "engine/audio/audio_source.h"

#include "engine/core/world.h"

namespace engine {

// The device is looked up on every call: the service may go (at shutdown) before the components do, and
// its device with it.
void AudioSource::bind() {
    AudioDevice* d = gameObject() ? world().service<AudioDevice>() : nullptr;
    if (d != player_.device()) player_.abandonDevice();
    player_.setDevice(d);
}

void AudioSource::setVolume(float volume) {
    bind();
    player_.setVolume(volume);
}

void AudioSource::setMute(bool mute) {
    bind();
    player_.setMute(mute);
}

void AudioSource::play() {
    if (isDestroyed()) return;
    bind();
    player_.play();
}

void AudioSource::stop() {
    bind();
    player_.stop();
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (isDestroyed()) return;
    bind();
    player_.playOneShot(clip, volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = gameObject() ? world().service<AudioDevice>() : nullptr;
    return d && d == player_.device() && player_.isPlaying();
}

void AudioSource::OnEnable() {
    bind();
    if (player_.playOnAwake() && player_.clip()) player_.play();
}

void AudioSource::OnDisable() { stop(); }

void AudioSource::OnDestroy() {
    stop();
    player_.abandonDevice();
}

void AudioSource::CopyFrom(const Component& original) {
    const auto& o = static_cast<const AudioSource&>(original);
    player_.setClip(o.clip());
    player_.setVolume(o.volume());
    player_.setMute(o.mute());
    player_.setLoop(o.loop());
    player_.setPlayOnAwake(o.playOnAwake());
}

}  // namespace engine
