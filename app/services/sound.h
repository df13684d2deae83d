#pragma once
// Sound: the effects and button clicks of a scene. Every scene that plays effects carries one; the latest one
// created is the instance, and a scene without a live one makes the static calls below silent no-ops.
// The sound switch is the plain setting "isSoundEnabled" (0 = on, 1 = off, absent = on), shared with the
// home screen's AudioManager.
#include <set>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/sound_type.h"

class Sound : public engine::Component {
public:
    static inline engine::Ref<Sound> instance;

    // Scene data: the two sources and the clip arrays (index = id).
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> loopAudioSource;
    std::vector<engine::ClipPtr> buttonClips;
    std::vector<engine::ClipPtr> otherClips;

    void Awake() override { instance = this; }
    void Start() override { UpdateSetting(); }

    // Read from the store on every call.
    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    // Stores the switch, then mutes or unmutes the live instance's sources.
    static void SetEnabled(bool on);

    // When enabled: the effect once on audioSource at that volume (the source's volume becomes it), over
    // whatever the source plays. A missing clip is a logged no-op.
    void Play(SoundType id, float volume);
    // The same on loopAudioSource.
    void PlayLooping(SoundType id, float volume);
    // Cuts whatever loopAudioSource plays.
    void StopLooping();
    // When enabled: the button clip once on audioSource at its current volume.
    void PlayButton(ButtonSoundType id);
    // When enabled: the clip once on audioSource.
    void Play(const engine::ClipPtr& clip);
    // When enabled: starts the source.
    void Play(engine::AudioSource* source);
    // Mutes both sources while sound is off, unmutes them while on.
    void UpdateSetting();

    // Through the live instance; nothing without one.
    static void PlayEffect(SoundType id, float volume = 1.f);
    static void PlayButtonSound(ButtonSoundType id = ButtonSoundType::Default);

private:
    const engine::ClipPtr* clipAt(const std::vector<engine::ClipPtr>& clips, int id, const char* what);
    std::set<std::pair<const void*, int>> reported_;
};
