#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() { stop(); }

void AudioSource::setDevice(AudioDevice* device) {
    if (device == device_) return;
    stop();
    device_ = device;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    applyVolume();
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    applyVolume();
}

void AudioSource::applyVolume() {
    if (!device_) return;
    pruneShots();
    if (voice_ != kNoVoice && device_->isPlaying(voice_)) device_->setVolume(voice_, effectiveVolume(1));
    for (const auto& s : shots_) device_->setVolume(s.voice, effectiveVolume(s.scale));
}

void AudioSource::pruneShots() {
    std::erase_if(shots_, [&](const Shot& s) { return !device_->isPlaying(s.voice); });
}

void AudioSource::play() {
    if (!device_ || !clip_) return;
    if (voice_ != kNoVoice) device_->stop(voice_);
    voice_ = device_->play(*clip_, effectiveVolume(1), loop_);
}

void AudioSource::stop() {
    if (!device_) return;
    if (voice_ != kNoVoice) device_->stop(voice_);
    voice_ = kNoVoice;
    for (const auto& s : shots_) device_->stop(s.voice);
    shots_.clear();
}

void AudioSource::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (!device_ || !clip) return;
    pruneShots();
    float scale = std::max(0.f, volumeScale);
    VoiceId v = device_->play(*clip, effectiveVolume(scale), false);
    if (v != kNoVoice) shots_.push_back({v, scale});
}

bool AudioSource::isPlaying() const { return device_ && voice_ != kNoVoice && device_->isPlaying(voice_); }

}  // namespace engine
