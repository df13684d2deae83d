#pragma once
// Scenes with the app's audio as the program builds them, played on the recording device: scene 0 the home
// scene's audio, scene 1 a level game whose controller starts its music when the scene starts, scene 2 a
// scene with no audio at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "services/music.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/prefs_cipher.h"

namespace audio_test {

// What a level game's controller does when its scene starts.
class StartsSceneMusic : public engine::Component {
public:
    void Start() override { Music::PlayMusic(MusicType::MainMusic); }
};

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        host.registerScene(0, "Home", [](engine::World& w) { buildHomeAudio(w); });
        host.registerScene(1, "Game", [](engine::World& w) {
            buildSceneAudio(w, SoundBank::kFallingBricksMusic);
            w.createObject("Controller")->addComponent<StartsSceneMusic>();
        });
        host.registerScene(2, "Silent", [](engine::World&) {});
    }
    ~AudioTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    engine::RecordingAudioDevice& audio() { return *engine::recordedAudio(host.world()); }
    // The music loops sounding now.
    std::vector<std::string> musicPlaying() {
        std::vector<std::string> out;
        for (const std::string& clip : audio().playing())
            if (clip.rfind("music_", 0) == 0) out.push_back(clip);
        return out;
    }
    // Voices of a clip started since the last clearEvents(), in order.
    std::vector<engine::VoiceId> started(const std::string& clip) {
        std::vector<engine::VoiceId> out;
        for (const auto& e : audio().events())
            if (e.kind == engine::AudioEvent::Kind::Play && e.clip == clip) out.push_back(e.voice);
        return out;
    }

    engine::TestHost host;

private:
    std::filesystem::path oldRoot_;
};

}  // namespace audio_test
