#pragma once
// The audio objects of the scenes. Exactly one music track plays at a time: the home scene owns
// AudioManager and the home music, every other scene brings its own Sound and Music, and nothing of it is
// kept across scene loads, so a scene's music ends with its scene.
//
// A game scene: buildSceneAudio(world, SoundBank::kSixSidedMusic) in its builder; its controller calls
// Music::PlayMusic(MusicType::MainMusic) when it starts; effects go through Sound::PlayEffect(SoundType::Select),
// clicks through MyButton (or Sound::PlayButtonSound()). Home buttons click through AudioManager::instance().
#include <string_view>

#include "engine/core/world.h"

// Scene 0: "AudioManager" (click and block-puzzle clips), "BackgroundMusic" (the home loop) and "Sound" (for
// the shared buttons), with their sources and clips.
void buildHomeAudio(engine::World& world);
// Any other scene: "Sound" with every effect and "Music" with mainMusic as MainMusic. The scene's controller
// starts the music (Music::Play).
void buildSceneAudio(engine::World& world, std::string_view mainMusic);
