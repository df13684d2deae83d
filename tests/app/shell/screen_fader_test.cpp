/*
 * Checks scene changes with and without a fade, and the buttons, shortcut and dialogs that start
 * them. The fixture records each loaded scene index, so a test can tell one load from two and see
 * a reload of the same scene. A faded change covers the screen, loads while covered, then
 * uncovers; the tests step the host through these stages and read the fader's image and animator
 * state. The last test runs the placeholder scenes without the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/render/key.h"
#include "engine/storage/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/widget_builder.h"
#include "services/scene_audio.h"
#include "services/sound_bank.h"
#include "shell/app_utils.h"
#include "shell/dialog_controller.h"
#include "shell/dialog_templates.h"
#include "shell/goto_scene.h"
#include "shell/placeholder_scenes.h"
#include "shell/prefs_cipher.h"
#include "shell/scene_buttons.h"
#include "shell/screen_fader.h"

namespace {

// Scenes 0, 1 and 2, each with a marker root named after it; the fader is made in scene 0 and kept. Every
// scene has a dialog controller with the shared yes/no dialog, and scene 0 the scene buttons.
class ScreenFaderTest : public ::testing::Test {
protected:
    // Builds three small scenes, opens scene 0 and empties the record, so each test starts with a
    // fader at hand and no loads counted.
    ScreenFaderTest() {
        PrefsCipher::ForgetCachedKey();
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        DialogTemplates::Register(host.world());
        for (int i = 0; i < 3; ++i) {
            host.registerScene(i, "Scene" + std::to_string(i), [i](engine::World& w) {
                // Made in scene 0 alone. The builder runs again whenever a test returns there, so
                // this call has to cope with a fader that already exists.
                if (i == 0) ScreenFader::Ensure(w);
                buildSceneAudio(w, SoundBank::kHomeMusic);
                w.createObject("Marker" + std::to_string(i));
                auto* dialogs = w.createObject("Dialogs")->addComponent<DialogController>();
                // The list is indexed by dialog type, so it needs its full length before the one
                // slot is filled; the other slots stay empty.
                dialogs->baseDialogs.assign(16, "");
                dialogs->baseDialogs[size_t(DialogType::YesNo)] = "YesNo";
                auto c = engine::ui::canvas(w, "Canvas");
                if (i != 0) return;
                auto* go = engine::ui::button(c, "Go", "Go").pos(0, 300).size(200, 80).add<ButtonGotoScene>();
                go->sceneIndex = 2;
                engine::ui::button(c, "Play", "Play").pos(0, 150).size(200, 80).add<ButtonPlay>();
                // Asks before it reloads, unlike the Again button below, which has the same
                // component with the flag left alone.
                engine::ui::button(c, "Replay", "Replay").pos(0, 0).size(200, 80).add<ButtonReplay>()
                    ->showConfirmDialog = true;
                auto* shortcut = w.createObject("Shortcut")->addComponent<GotoScene>();
                shortcut->sceneIndex = 1;
                shortcut->useKeyCode = true;
                auto* open = engine::ui::button(c, "Open", "Open").pos(0, -150).size(200, 80).add<ButtonOpenDialog>();
                open->dialogType = DialogType::YesNo;
                engine::ui::button(c, "Again", "Again").pos(0, -300).size(200, 80).add<ButtonReplay>();
            });
        }
        // Connected before the first load and cleared after it: that load is part of the setup and
        // must not count.
        loads = host.world().sceneLoaded.addScoped([this](int i) { loaded.push_back(i); });
        host.loadScene(0);
        loaded.clear();
    }
    ~ScreenFaderTest() override {
        engine::assets::setRoot(oldRoot_);
        PrefsCipher::ForgetCachedKey();
    }

    ScreenFader* fader() { return ScreenFader::instance.get(); }
    // The enabled image is what blocks touches, so this is true from the start of a fade and not
    // just when the screen is fully dark.
    bool covering() { return fader()->image->enabled(); }
    int scene() { return host.world().activeSceneIndex(); }
    // Steps until the predicate holds or the time runs out; the seconds it took.
    template <class F>
    float stepUntil(F done, float limit = 2) {
        // If the predicate never holds, this returns about the limit, which then fails the
        // caller's comparison with the expected time instead of hanging the test.
        float t = 0;
        while (!done() && t < limit) {
            host.step();
            t += engine::TestHost::kStep;
        }
        return t;
    }

    engine::TestHost host;
    std::vector<int> loaded;
    // Declared after the host and the record, so it is destroyed first and disconnects while both
    // still exist.
    engine::ScopedConnection loads;
    std::filesystem::path oldRoot_;
};

TEST_F(ScreenFaderTest, AFadedLoadCoversTheScreenBeforeTheSwitchAndUncoversItAfter) {
    AppUtils::LoadScene(1, true);
    EXPECT_TRUE(covering()) << "the image blocks touches from the first moment";
    // The image is already on although the animator hasn't left its idle state: the two change one
    // frame apart.
    EXPECT_EQ(fader()->animator->currentStateName(), "ScreenFader_In") << "the trigger is read on the next frame";
    host.step();
    EXPECT_EQ(fader()->animator->currentStateName(), "fade_out");
    // Adds the step already taken above, so that the time counts from the LoadScene call. The
    // tolerance of two and a half steps leaves room for changes that land on frame boundaries.
    float toLoad = engine::TestHost::kStep + stepUntil([&] { return !loaded.empty(); });
    EXPECT_NEAR(toLoad, ScreenFader::DURATION, 2.5f * engine::TestHost::kStep);
    EXPECT_EQ(scene(), 1);
    EXPECT_NE(host.find("Marker1"), nullptr);
    EXPECT_TRUE(covering());
    // Nobody asks for the second half: the new scene finds the screen covered, and that starts it.
    EXPECT_EQ(fader()->animator->currentStateName(), "fade_in") << "found covered, it uncovers by itself";
    float toUncover = stepUntil([&] { return !covering(); });
    EXPECT_NEAR(toUncover, ScreenFader::DURATION, 2.5f * engine::TestHost::kStep);
    host.advance(0.1f);
    EXPECT_EQ(fader()->animator->currentStateName(), "ScreenFader_In");
    EXPECT_EQ(loaded, std::vector<int>{1});
}

TEST_F(ScreenFaderTest, APlainLoadSwitchesOnTheNextFrameAndLeavesTheFaderIdle) {
    AppUtils::LoadScene(2, false);
    EXPECT_FALSE(covering());
    host.step();
    EXPECT_EQ(scene(), 2);
    // Thirty steps, so that a fade starting a few frames late would be caught as well.
    for (int i = 0; i < 30; ++i) {
        host.step();
        EXPECT_FALSE(covering());
        EXPECT_EQ(fader()->animator->currentStateName(), "ScreenFader_In");
    }
}

TEST_F(ScreenFaderTest, ASecondChangeWhileTheFadeOutIsPendingIsIgnored) {
    AppUtils::LoadScene(1, true);
    // Still inside the fade out, with scene 1 not loaded yet. The second request is dropped, not
    // queued: after 1.5 s the record holds scene 1 alone.
    host.advance(0.2f);
    AppUtils::LoadScene(2, true);
    host.advance(1.5f);
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_FALSE(covering());
    AppUtils::LoadScene(2, true);
    host.advance(1.5f);
    EXPECT_EQ(loaded, (std::vector<int>{1, 2})) << "once loaded, the fader takes the next change";
}

TEST_F(ScreenFaderTest, AFadedLoadOfAnUnknownSceneNeverCoversTheScreen) {
    AppUtils::LoadScene(9, true);
    host.advance(1);
    EXPECT_FALSE(covering());
    EXPECT_EQ(scene(), 0);
    // A valid change afterwards proves that the refused one left nothing pending, since a pending
    // change would make the fader ignore this one.
    AppUtils::LoadScene(1, true);
    host.advance(1.5f);
    EXPECT_EQ(scene(), 1);
}

TEST_F(ScreenFaderTest, TheBackShortcutLoadsItsSceneOnlyWhileNoDialogShows) {
    // The dialog and the shortcut both listen for Back. The first press has to go to the dialog
    // alone, and the second, with nothing showing, loads scene 1.
    DialogController::instance->ShowYesNoDialog("", "Sure?", {}, {}, DialogShow::STACK);
    host.advance(0.5f);
    host.pressKey(engine::Key::Back);
    host.advance(1.5f);
    EXPECT_TRUE(loaded.empty()) << "the press closed the dialog and nothing else";
    EXPECT_FALSE(DialogController::IsDialogShowing());
    host.pressKey(engine::Key::Back);
    host.advance(1.5f);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

TEST_F(ScreenFaderTest, SceneButtonsLoadTheirScenes) {
    struct Case {
        const char* button;
        int scene;
    };
    for (Case c : {Case{"Canvas/Go", 2}, Case{"Canvas/Play", 1}}) {
        SCOPED_TRACE(c.button);
        // Each case needs scene 0, where the buttons are, and this load is recorded too, hence the
        // clear.
        host.loadScene(0);
        loaded.clear();
        ASSERT_TRUE(host.tap(c.button));
        host.advance(1.5f);
        EXPECT_EQ(loaded, std::vector<int>{c.scene}) << "Play without a set index goes to scene 1";
    }
}

TEST_F(ScreenFaderTest, ReplayAsksFirstNoKeepsTheSceneYesReloadsIt) {
    ASSERT_TRUE(host.tap("Canvas/Replay"));
    host.advance(0.5f);
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::YesNo));
    // Tapped through the current dialog object, so the test doesn't depend on where in the scene
    // the dialog was placed.
    ASSERT_TRUE(host.tap(DialogController::instance->current->gameObject()->find("Panel/No")));
    host.advance(1.5f);
    EXPECT_TRUE(loaded.empty());
    ASSERT_TRUE(host.tap("Canvas/Replay"));
    host.advance(0.5f);
    ASSERT_TRUE(host.tap(DialogController::instance->current->gameObject()->find("Panel/Yes")));
    host.advance(1.5f);
    // The scene index is 0 before and after, so the record is the one proof that a reload took
    // place.
    EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST_F(ScreenFaderTest, OpenDialogShowsItsDialogAndReplayWithoutAQuestionReloadsAtOnce) {
    ASSERT_TRUE(host.tap("Canvas/Open"));
    EXPECT_TRUE(DialogController::IsDialogShowing(DialogType::YesNo));
    // Closed and given time to leave, so that it neither takes the next tap nor counts as showing
    // in the check after it.
    DialogController::instance->CloseCurrentDialog();
    host.advance(0.5f);
    ASSERT_TRUE(host.tap("Canvas/Again"));
    EXPECT_FALSE(DialogController::IsDialogShowing());
    host.advance(1.5f);
    EXPECT_EQ(loaded, std::vector<int>{0});
}

TEST(PlaceholderScenes, EachShowsItsTitleAndBackFadesHome) {
    engine::TestHost host;
    // The placeholders take scenes 1 to 7, so the test supplies scene 0 as the place that Back
    // returns to.
    host.registerScene(0, "Home", [](engine::World& w) { w.createObject("HomeMarker"); });
    registerPlaceholderScenes(host.world());
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        host.loadScene(i);
        engine::GameObject* title = host.find("Canvas/Band/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_FALSE(title->getComponent<engine::Text>()->text().empty());
        ASSERT_TRUE(host.tap("Canvas/Back"));
        EXPECT_TRUE(ScreenFader::instance->image->enabled());
        // One second has to hold both halves of the fade, since the checks below want home active
        // and the image off again.
        host.advance(1);
        EXPECT_EQ(host.world().activeSceneIndex(), 0);
        EXPECT_FALSE(ScreenFader::instance->image->enabled());
    }
}

}  // namespace
