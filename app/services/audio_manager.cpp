/*
 * Keeps the two home switches, raises their events and plays one-shot clips while sound is on. A
 * toggle sets the field, then the stored value, then raises the event, so a listener reading
 * either one sees the new state.
 */
#include "services/audio_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"

namespace {
constexpr const char* kSoundKey = "isSoundEnabled";
constexpr const char* kMusicKey = "isMusicEnabled";
}  // namespace

AudioManager* AudioManager::instance() {
    if (!cached_) cached_ = engine::findObjectOfType<AudioManager>();
    return cached_.get();
}

void AudioManager::Awake() {
    AudioManager* current = cached_.get();
    // Compared by object, so a second AudioManager on the same object does not destroy it.
    if (current && current->gameObject() != gameObject()) {
        engine::destroy(gameObject());
        return;
    }
    // The search may find another AudioManager than this one; this is only the fallback.
    cached_ = world().findObjectOfType<AudioManager>();
    if (!cached_) cached_ = this;
}

void AudioManager::initAudioStatus() {
    // Awake may already have destroyed this object, and such a copy must not announce switches.
    if (isDestroyed()) return;
    isSoundEnabled = engine::Prefs::GetInt(kSoundKey, 0) == 0;
    isMusicEnabled = engine::Prefs::GetInt(kMusicKey, 0) == 0;
    if (!isSoundEnabled) OnSoundStatusChangedEvent.raise(false);
    if (!isMusicEnabled) OnMusicStatusChangedEvent.raise(false);
}

void AudioManager::PlayButtonClickSound() { PlayOneShotClip(SFX_ButtonClick); }

void AudioManager::PlayOneShotClip(const engine::ClipPtr& clip) {
    if (!isSoundEnabled || !clip) return;
    if (engine::AudioSource* source = audioSource.get()) source->playOneShot(clip);
}

void AudioManager::ToggleSoundStatus(bool on) {
    isSoundEnabled = on;
    engine::Prefs::SetInt(kSoundKey, on ? 0 : 1);
    OnSoundStatusChangedEvent.raise(on);
}

void AudioManager::ToggleMusicStatus(bool on) {
    isMusicEnabled = on;
    engine::Prefs::SetInt(kMusicKey, on ? 0 : 1);
    OnMusicStatusChangedEvent.raise(on);
}
