#pragma once
// AudioManager: the home screen's and the block puzzle's audio. It plays the button click and the clips the
// block puzzle hands it, and owns the home switches for sound and music, stored inverted as plain ints:
// "isSoundEnabled" and "isMusicEnabled", 0 = on, 1 = off, absent = on. The sound key is the one the level
// games' Sound reads too; the music key is the home music's only.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

class AudioManager : public engine::Component {
public:
    // The switches as last read or set; other components read them directly.
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;

    // Scene data.
    engine::Ref<engine::AudioSource> audioSource;
    engine::ClipPtr SFX_ButtonClick;
    engine::ClipPtr SFX_BlockPlace;
    engine::ClipPtr SFX_GameOver;

    // Raised with the new state of a switch.
    static inline engine::Event<bool> OnSoundStatusChangedEvent;
    static inline engine::Event<bool> OnMusicStatusChangedEvent;

    // The cached AudioManager; when it is empty or destroyed, the first one in the loaded scenes (cached).
    // Null in a scene without one: callers skip the call.
    static AudioManager* instance();

    // A later AudioManager on another object destroys its own object.
    void Awake() override;
    void OnEnable() override { initAudioStatus(); }

    // Reads both switches; raises the event of each switch that is off (with false), none for a switch on.
    void initAudioStatus();
    // When sound is on, the click once on audioSource.
    void PlayButtonClickSound();
    // When sound is on, the clip once on audioSource.
    void PlayOneShotClip(const engine::ClipPtr& clip);
    // Sets, stores and announces the switch.
    void ToggleSoundStatus(bool on);
    void ToggleMusicStatus(bool on);

private:
    static inline engine::Ref<AudioManager> cached_;
};
