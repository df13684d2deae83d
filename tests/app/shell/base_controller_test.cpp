/*
 * Loads small scenes whose controller derives from BaseController and checks what the base does at
 * creation, at start and on pause. The subclass writes each step to a trace owned by the fixture,
 * so the order of the hooks and the entry count seen in them can be compared. One scene has audio
 * and the other has none, which covers both ways the start step can go. Loading a scene twice
 * shows what is counted again and what is made only once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "services/music.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/app_utils.h"
#include "shell/base_controller.h"
#include "shell/donot_destroy_on_load.h"
#include "shell/prefs_cipher.h"
#include "shell/secure_prefs.h"

namespace {

// A game screen's controller that reads the entry count in its own created step, as first-visit guides do.
class LevelScreen : public BaseController {
public:
    // Static because the engine creates the component and a test cannot pass it anything. While it
    // is null the hooks run without recording.
    static inline std::vector<std::string>* trace = nullptr;
    // Stays -1 if the created step never ran, which no real count can be.
    int countSeenWhenCreated = -1;

protected:
    void OnCreated() override {
        // The base must run first: it raises sceneEnterCount, and reading the field before this
        // call would give a value without the current entry.
        BaseController::OnCreated();
        countSeenWhenCreated = sceneEnterCount;
        if (trace) trace->push_back("created " + std::to_string(sceneEnterCount));
    }
    void OnStart() override {
        BaseController::OnStart();
        if (trace) trace->push_back("start");
    }
};

class BaseControllerTest : public ::testing::Test {
protected:
    BaseControllerTest() {
        PrefsCipher::ForgetCachedKey();
        LevelScreen::trace = &trace;
        // The controller refers to this template by name, so it has to be registered before a
        // scene is loaded.
        host.world().templates().add("Kept", [](engine::World& w) {
            auto* go = w.createObject("Kept");
            go->addComponent<DonotDestroyOnLoad>();
            return go;
        });
        host.registerScene(1, "Game", [this](engine::World& w) { build(w, true); });
        host.registerScene(2, "Quiet", [this](engine::World& w) { build(w, false); });
    }
    ~BaseControllerTest() override {
        // The host is declared before the trace and so is destroyed after it. Clearing the pointer
        // keeps components that go down with the host from writing to a dead vector.
        LevelScreen::trace = nullptr;
        PrefsCipher::ForgetCachedKey();
    }
    void build(engine::World& w, bool withAudio) {
        if (withAudio) buildSceneAudio(w, SoundBank::kHomeMusic);
        auto* c = w.createObject("Controller")->addComponent<LevelScreen>();
        // These fields are filled in after addComponent returns, so they rely on the created step
        // running later; the entry is counted under the scene name set here.
        c->donotDestroyOnLoad = "Kept";
        c->sceneName = withAudio ? "Game" : "Quiet";
        c->music = MusicType::MainMusic;
        controller = c;
    }

    engine::TestHost host;
    std::vector<std::string> trace;
    engine::Ref<LevelScreen> controller;
};

TEST_F(BaseControllerTest, EachLoadCountsAnEntryAndTheKeptContainerIsMadeOnce) {
    host.loadScene(1);
    EXPECT_EQ(controller->SceneEnterCount(), 1);
    // The same scene again: a new controller replaces the old one in the reference, while the kept
    // object survives the load and must not get a twin.
    host.loadScene(1);
    EXPECT_EQ(controller->SceneEnterCount(), 2);
    EXPECT_EQ(controller->countSeenWhenCreated, 2) << "the base counts before the subclass reads it";
    EXPECT_EQ(AppUtils::GetSceneEnterCount("Game"), 2);
    EXPECT_EQ(host.world().findObjectsOfType<DonotDestroyOnLoad>().size(), 1u);
    EXPECT_TRUE(SecurePrefs::encryptValues);
    host.reopenSettings();
    EXPECT_EQ(AppUtils::GetSceneEnterCount("Game"), 2) << "the count was saved at start";
    EXPECT_EQ(trace, (std::vector<std::string>{"created 1", "start", "created 2", "start"}));
}

TEST_F(BaseControllerTest, StartPlaysTheSceneMusic) {
    host.loadScene(1);
    // Gives the music time to start before the audio source is asked.
    host.advance(2);
    ASSERT_NE(Music::instance.get(), nullptr);
    EXPECT_EQ(Music::instance->currentType, MusicType::MainMusic);
    ASSERT_NE(Music::instance->audioSource.get(), nullptr);
    EXPECT_TRUE(Music::instance->audioSource->isPlaying());
}

TEST_F(BaseControllerTest, ASceneWithoutMusicStillStarts) {
    // This scene has no audio objects, so the start step finds nothing to play on, logs it and
    // carries on.
    host.loadScene(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"created 1", "start"}));
    EXPECT_TRUE(host.logs().contains("plays none"));
}

TEST_F(BaseControllerTest, PauseAndResumeEachSave) {
    host.loadScene(1);
    for (bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "pause" : "resume");
        // Each round writes a different value so that the store has something unsaved. The pause
        // change must then save it, which is seen in the dirty flag going down.
        SecurePrefs::SetInt("probe", paused ? 1 : 2);
        ASSERT_TRUE(host.settings().dirty());
        host.world().setPaused(paused);
        EXPECT_FALSE(host.settings().dirty());
    }
    EXPECT_TRUE(host.logs().contains("On Application Pause"));
}

}  // namespace
