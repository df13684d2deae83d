/*
 * Plays or stops the object's audio source as the home music switch changes. Awake reads the
 * stored switch itself, since AudioManager's first read raises no event for a switch that is on.
 */
#include "services/background_music.h"

#include "engine/audio/audio_source.h"
#include "engine/storage/prefs.h"
#include "services/audio_manager.h"

void BackgroundMusic::Awake() {
    if (engine::Prefs::GetInt("isMusicEnabled", 0) == 0) OnMusicStatusChanged(true);
}

void BackgroundMusic::OnEnable() {
    subscription_ = AudioManager::OnMusicStatusChangedEvent.add([this](bool on) { OnMusicStatusChanged(on); });
}

void BackgroundMusic::OnDisable() {
    AudioManager::OnMusicStatusChangedEvent.remove(subscription_);
    subscription_ = {};
}

void BackgroundMusic::OnMusicStatusChanged(bool on) {
    engine::AudioSource* source = getComponent<engine::AudioSource>();
    if (!source) return;
    if (on)
        source->play();
    else
        source->stop();
}
