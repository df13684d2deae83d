/*
 * Builds each scene's audio objects in code: it creates an object, gives it sources, adds the
 * component that uses them and fills in clips from SoundBank. Home and the other scenes share
 * addSound and differ in their music component.
 */
#include "services/scene_audio.h"

#include "engine/audio/audio_source.h"
#include "services/audio_manager.h"
#include "services/background_music.h"
#include "services/music.h"
#include "services/sound.h"
#include "services/sound_bank.h"

namespace {

engine::AudioSource* effectSource(engine::GameObject* go) {
    auto* s = go->addComponent<engine::AudioSource>();
    s->setPlayOnAwake(false);
    return s;
}

engine::AudioSource* musicSource(engine::GameObject* go, std::string_view clip) {
    auto* s = go->addComponent<engine::AudioSource>();
    s->setPlayOnAwake(false);
    s->setLoop(true);
    if (!clip.empty()) s->setClip(SoundBank::clip(clip));
    return s;
}

void addSound(engine::World& world) {
    engine::GameObject* go = world.createObject("Sound");
    engine::AudioSource* effects = effectSource(go);
    engine::AudioSource* loops = effectSource(go);
    auto* sound = go->addComponent<Sound>();
    sound->audioSource = effects;
    sound->loopAudioSource = loops;
    sound->buttonClips = SoundBank::buttonClips();
    sound->otherClips = SoundBank::effectClips();
}

}  // namespace

void buildHomeAudio(engine::World& world) {
    engine::GameObject* manager = world.createObject("AudioManager");
    engine::AudioSource* source = effectSource(manager);
    auto* audio = manager->addComponent<AudioManager>();
    // Awake destroys this object when another AudioManager is already cached; a destroyed copy
    // gets no source or clips.
    if (!audio->isDestroyed()) {
        audio->audioSource = source;
        audio->SFX_ButtonClick = SoundBank::clip(SoundBank::kButtonClick);
        audio->SFX_BlockPlace = SoundBank::clip(SoundBank::kBlockPlace);
        audio->SFX_GameOver = SoundBank::clip(SoundBank::kGameOver);
    }

    engine::GameObject* music = world.createObject("BackgroundMusic");
    // The source and its clip must be in place before BackgroundMusic is added, because its Awake
    // looks the source up on this object and may play it.
    musicSource(music, SoundBank::kHomeMusic);
    music->addComponent<BackgroundMusic>();

    addSound(world);
}

void buildSceneAudio(engine::World& world, std::string_view mainMusic) {
    addSound(world);
    engine::GameObject* go = world.createObject("Music");
    // Created without a clip; Music sets one in FadeAndSwitch when a type is first played.
    engine::AudioSource* source = musicSource(go, {});
    auto* music = go->addComponent<Music>();
    music->audioSource = source;
    music->musicClips = SoundBank::musicClips(mainMusic);
}
