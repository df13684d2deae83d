/*
 * Stores the level games' music switch and changes the track of the live Music. Requests to play
 * end in Play, which starts FadeAndSwitch; that routine reads the switch again after the fade, so
 * turning music off meanwhile keeps the new clip silent.
 */
#include "services/music.h"

#include <string>

#include "engine/core/log.h"
#include "shell/secure_prefs.h"

namespace {
constexpr const char* kMusicKey = "music_enabled";
}

bool Music::IsEnabled() { return SecurePrefs::GetBool(kMusicKey, true); }

void Music::SetEnabled(bool on, bool apply) {
    SecurePrefs::SetBool(kMusicKey, on);
    if (!apply) return;
    if (Music* m = instance.get()) m->ApplySetting();
}

void Music::ApplySetting() {
    engine::AudioSource* source = audioSource.get();
    if (!source) return;
    if (IsEnabled())
        Play(currentType);
    else
        source->stop();
}

void Music::Play(MusicType type) {
    if (type == MusicType::None) return;
    engine::AudioSource* source = audioSource.get();
    // A stopped source gets past this test even for the same type, which is how switching music
    // back on restarts currentType.
    if (type == currentType && source && source->isPlaying()) return;
    startRoutine(FadeAndSwitch(type));
}

void Music::Stop() {
    if (engine::AudioSource* source = audioSource.get()) source->stop();
}

void Music::PlayMusic(MusicType type) {
    if (Music* m = instance.get()) m->Play(type);
}

engine::Routine Music::FadeAndSwitch(MusicType type) {
    // The source is looked up again after every wait: the scene may drop it meanwhile.
    for (;;) {
        engine::AudioSource* source = audioSource.get();
        // From full volume the steps are 0.8, 0.6, 0.4, 0.2 and about 0, so the fade ends after
        // five waits, about half a second.
        if (!source || source->volume() < 0.1f) break;
        source->setVolume(source->volume() - 0.2f);
        co_await engine::WaitSeconds{0.1f};
    }
    engine::AudioSource* source = audioSource.get();
    if (!source) co_return;
    source->stop();
    // Set even while music is off, so switching it on later starts this type.
    currentType = type;
    int index = int(type);
    if (index >= 0 && size_t(index) < musicClips.size() && musicClips[size_t(index)]) {
        source->setClip(musicClips[size_t(index)]);
        if (IsEnabled()) source->play();
    } else {
        engine::logWarning("Music: no clip for music type " + std::to_string(index));
    }
    source->setVolume(1.f);
}
