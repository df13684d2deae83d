/*
 * Plays clips by id, or a clip or source handed in directly, once the stored switch says sound is
 * on. Switching off works in two ways: later play calls return early, and the component's two
 * sources are muted so that whatever they are already playing goes quiet too.
 */
#include "services/sound.h"

#include <string>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace {
constexpr const char* kSoundKey = "isSoundEnabled";
}

bool Sound::IsEnabled() { return engine::Prefs::GetInt(kSoundKey, 0) == 0; }

void Sound::SetEnabled(bool on) {
    // Stored before the update, because UpdateSetting reads the switch back from the store; in the
    // other order the sources would keep the previous mute state.
    engine::Prefs::SetInt(kSoundKey, on ? 0 : 1);
    if (Sound* s = instance.get()) s->UpdateSetting();
}

// Null for a negative id, one past the end or an empty slot: with 22 clips, id 22 gives null. The
// result points into the array, so use it before the array changes.
const engine::ClipPtr* Sound::clipAt(const std::vector<engine::ClipPtr>& clips, int id, const char* what) {
    if (id >= 0 && size_t(id) < clips.size() && clips[size_t(id)]) return &clips[size_t(id)];
    // Once per array and id, so a missing clip of a repeated effect does not flood the log.
    if (reported_.emplace(&clips, id).second)
        engine::logWarning(std::string("Sound: no ") + what + " clip for id " + std::to_string(id));
    return nullptr;
}

void Sound::Play(SoundType id, float volume) {
    if (!IsEnabled()) return;
    engine::AudioSource* source = audioSource.get();
    const engine::ClipPtr* clip = clipAt(otherClips, int(id), "effect");
    if (!source || !clip) return;
    // The volume stays on the source: after an effect at 0.5, a button click, which sets none,
    // also plays at 0.5.
    source->setVolume(volume);
    source->playOneShot(*clip);
}

void Sound::PlayLooping(SoundType id, float volume) {
    if (!IsEnabled()) return;
    // A source of its own lets StopLooping cut this sound without cutting effects or clicks.
    engine::AudioSource* source = loopAudioSource.get();
    const engine::ClipPtr* clip = clipAt(otherClips, int(id), "effect");
    if (!source || !clip) return;
    source->setVolume(volume);
    source->playOneShot(*clip);
}

void Sound::StopLooping() {
    if (engine::AudioSource* source = loopAudioSource.get()) source->stop();
}

void Sound::PlayButton(ButtonSoundType id) {
    if (!IsEnabled()) return;
    engine::AudioSource* source = audioSource.get();
    const engine::ClipPtr* clip = clipAt(buttonClips, int(id), "button");
    if (!source || !clip) return;
    source->playOneShot(*clip);
}

void Sound::Play(const engine::ClipPtr& clip) {
    if (!IsEnabled() || !clip) return;
    if (engine::AudioSource* source = audioSource.get()) source->playOneShot(clip);
}

void Sound::Play(engine::AudioSource* source) {
    if (IsEnabled() && source) source->play();
}

void Sound::UpdateSetting() {
    bool muted = IsMuted();
    if (engine::AudioSource* s = audioSource.get()) s->setMute(muted);
    if (engine::AudioSource* s = loopAudioSource.get()) s->setMute(muted);
}

void Sound::PlayEffect(SoundType id, float volume) {
    if (Sound* s = instance.get()) s->Play(id, volume);
}

void Sound::PlayButtonSound(ButtonSoundType id) {
    if (Sound* s = instance.get()) s->PlayButton(id);
}
