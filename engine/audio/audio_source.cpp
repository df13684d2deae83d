#include "engine/audio/audio_source.h"

#include "engine/audio/audio_service.h"

namespace engine {

// The device is looked up on every call: a host's device may go (at shutdown) before the components do.
// Playing makes the world a device if it has none; everything else only follows the one there is.
void AudioSource::bind(bool make) {
    AudioDevice* d = nullptr;
    if (gameObject()) d = make ? &audioDevice(world()) : world().service<AudioDevice>();
    if (d != player_.device()) player_.abandonDevice();
    player_.setDevice(d);
}

void AudioSource::setVolume(float volume) {
    bind(false);
    player_.setVolume(volume);
}

void AudioSource::setMute(bool mute) {
    bind(false);
    player_.setMute(mute);
}

void AudioSource::play() {
    if (isDestroyed()) return;
    bind(true);
    player_.play();
}

void AudioSource::stop() {
    bind(false);
    player_.stop();
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (isDestroyed()) return;
    bind(true);
    player_.playOneShot(clip, volumeScale);
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = gameObject() ? world().service<AudioDevice>() : nullptr;
    return d && d == player_.device() && player_.isPlaying();
}

void AudioSource::OnEnable() {
    if (player_.playOnAwake() && player_.clip()) play();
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
