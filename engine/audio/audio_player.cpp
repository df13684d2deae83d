/*
 * Routes one main voice and a list of one-shot voices to a device the player does not own. Volume
 * and mute are stored here and pushed to the sounds still playing, so a change also reaches sounds
 * already started. Finished one-shots are dropped only when another one starts or the volume or
 * mute is set.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>

namespace engine {

AudioPlayer::~AudioPlayer() { stop(); }

void AudioPlayer::setDevice(AudioDevice* device) {
    if (device == device_) return;
    // Must run while device_ is still the old one, since the voice ids belong to it.
    stop();
    device_ = device;
}

void AudioPlayer::abandonDevice() {
    device_ = nullptr;
    voice_ = kNoVoice;
    shots_.clear();
}

void AudioPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    applyVolume();
}

void AudioPlayer::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    applyVolume();
}

void AudioPlayer::applyVolume() {
    if (!device_) return;
    pruneShots();
    if (voice_ != kNoVoice && device_->isPlaying(voice_)) device_->setVolume(voice_, effectiveVolume(1));
    for (const auto& s : shots_) device_->setVolume(s.voice, effectiveVolume(s.scale));
}

void AudioPlayer::pruneShots() {
    // Needs a device; both callers check for one first.
    std::erase_if(shots_, [&](const Shot& s) { return !device_->isPlaying(s.voice); });
}

void AudioPlayer::play() {
    if (!device_ || !clip_) return;
    if (voice_ != kNoVoice) device_->stop(voice_);
    voice_ = device_->play(*clip_, effectiveVolume(1), loop_);
}

void AudioPlayer::stop() {
    if (!device_) return;
    if (voice_ != kNoVoice) device_->stop(voice_);
    voice_ = kNoVoice;
    for (const auto& s : shots_) device_->stop(s.voice);
    shots_.clear();
}

void AudioPlayer::playOneShot(const ClipPtr& clip, float volumeScale) {
    if (!device_ || !clip) return;
    pruneShots();
    float scale = std::max(0.f, volumeScale);
    VoiceId v = device_->play(*clip, effectiveVolume(scale), false);
    // Keeps the scale, not the product: 0.8 at volume 0.5 plays at 0.4 and rises to 0.8 when the
    // volume becomes 1.
    if (v != kNoVoice) shots_.push_back({v, scale});
}

bool AudioPlayer::isPlaying() const { return device_ && voice_ != kNoVoice && device_->isPlaying(voice_); }

}  // namespace engine
