#pragma once
// Music: one music track per scene, switched with a short fade. Every level-game scene carries one; the latest
// one created is the instance, and a scene without a live one makes the static calls silent no-ops.
// The switch is the SecurePrefs boolean "music_enabled" (absent = on); the home music has its own switch
// (AudioManager).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "services/sound_type.h"

class Music : public engine::Component {
public:
    static inline engine::Ref<Music> instance;

    static void Methods(engine::MethodTable<Music>& m) { m.routine("FadeAndSwitch", &Music::FadeAndSwitchId); }

    // Scene data: the source (looping, not playing on enable) and the clips, index = MusicType.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::ClipPtr> musicClips;
    // The type chosen last; None until the first fade to a real type has finished.
    MusicType currentType = MusicType::None;

    void Awake() override { instance = this; }

    static bool IsEnabled();
    static bool IsMuted() { return !IsEnabled(); }
    // Stores the switch; with apply, the live instance follows it at once.
    static void SetEnabled(bool on, bool apply);
    // With a source: plays currentType when music is on, else stops the source.
    void ApplySetting();
    // Nothing for None, nor for the type already playing; else fades the current track out and switches.
    void Play(MusicType type);
    void Play() { Play(currentType); }
    void Stop();

    // Through the live instance; nothing without one.
    static void PlayMusic(MusicType type);

    // Lowers the volume by 0.2 every 0.1 s of game time while it is at least 0.1, then switches the clip,
    // starts it when music is on and restores full volume.
    engine::Routine FadeAndSwitch(MusicType type);

private:
    engine::Routine FadeAndSwitchId(int type) { return FadeAndSwitch(MusicType(type)); }
};
