/*
 * Simulates playback with a clock that moves only in update. Starting a sound stores a voice with
 * its end time, and a voice counts as playing for as long as it stays in the map. Starts, stops
 * and volume changes are also logged with the clock's time, and the log is separate from the live
 * voices.
 */
#include "engine/audio/recording_audio_device.h"

#include <algorithm>

namespace engine {

void RecordingAudioDevice::setClipLength(std::string_view clipName, float seconds) {
    lengths_[std::string(clipName)] = seconds;
}

void RecordingAudioDevice::record(AudioEvent::Kind kind, std::string clip, VoiceId voice, float volume, bool loop) {
    events_.push_back({kind, std::move(clip), voice, volume, loop, time_});
}

bool RecordingAudioDevice::load(const AudioClip&) { return true; }

VoiceId RecordingAudioDevice::play(const AudioClip& clip, float volume, bool loop) {
    VoiceId id = nextVoice_++;
    auto it = lengths_.find(clip.name());
    // A length set by name wins, then the clip's own if above 0, then the default. With no set
    // length, a clip of length 0 started at time 2 ends at 3 under the default of 1.
    float length = it != lengths_.end() ? it->second : clip.length() > 0 ? clip.length() : defaultLength_;
    voices_[id] = {clip.name(), std::clamp(volume, 0.f, 1.f), loop, time_ + length};
    record(AudioEvent::Kind::Play, clip.name(), id, std::clamp(volume, 0.f, 1.f), loop);
    return id;
}

void RecordingAudioDevice::stop(VoiceId voice) {
    auto it = voices_.find(voice);
    // A voice that has ended or was already stopped leaves no event.
    if (it == voices_.end()) return;
    // Recorded before the erase, because the event takes its clip and volume from the entry.
    record(AudioEvent::Kind::Stop, it->second.clip, voice, it->second.volume);
    voices_.erase(it);
}

void RecordingAudioDevice::setVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.f, 1.f);
    record(AudioEvent::Kind::Volume, it->second.clip, voice, it->second.volume);
}

bool RecordingAudioDevice::isPlaying(VoiceId voice) const { return voices_.contains(voice); }

float RecordingAudioDevice::volumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    // Stored volumes are clamped to 0..1, so -1 cannot be mistaken for one.
    return it == voices_.end() ? -1.f : it->second.volume;
}

void RecordingAudioDevice::playMusic(const AudioClip& clip, float volume) {
    music_ = clip.name();
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    record(AudioEvent::Kind::PlayMusic, clip.name(), kNoVoice, musicVolume_, true);
}

void RecordingAudioDevice::stopMusic() {
    // An empty name means no music, so a second stop records nothing.
    if (music_.empty()) return;
    record(AudioEvent::Kind::StopMusic, music_, kNoVoice, musicVolume_);
    music_.clear();
}

void RecordingAudioDevice::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    record(AudioEvent::Kind::MusicVolume, music_, kNoVoice, musicVolume_);
}

void RecordingAudioDevice::update(float realDeltaTime) {
    if (paused_) return;
    time_ += realDeltaTime;
    // The end is inclusive: a 1 s sound started at 0 is gone once the clock reaches 1. Looping
    // voices stay until stopped, and a sound that runs out is erased without a Stop event.
    std::erase_if(voices_, [&](const auto& v) { return !v.second.loop && v.second.endsAt <= time_; });
}

int RecordingAudioDevice::playCount(std::string_view clipName) const {
    // Counts from the log, so clearEvents also resets this count.
    return int(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::PlayMusic) && e.clip == clipName;
    }));
}

std::vector<std::string> RecordingAudioDevice::playing() const {
    std::vector<std::string> out;
    for (const auto& [id, v] : voices_) out.push_back(v.clip);  // ids grow, so map order is start order
    return out;
}

}  // namespace engine
