// The intro screens' buttons: what each opens, the flags it leaves, the click, the screen view, and the gate.
#include "blockpuzzle/intro_and_help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/null_render_binding.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "sdk/analytics/analytics.h"
#include "shell/prefs_cipher.h"
#include "tutorial_fixture.h"

namespace {

// The home screen under the intro windows.
engine::GameObject* homeWindow(engine::World&) { return engine::ui::node(nullptr, "MainScreen").stretch().go(); }

// Each test gets a freshly loaded home scene and reads results from the window stack, the recorded
// audio and the recorded analytics. Members are built before the constructor body runs, so host
// already exists when the templates and the scene are added to it.
class IntroTest : public ::testing::Test {
protected:
    IntroTest() {
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
        sdk::Analytics::reset();
        // The asset root is global and outlives the test, so the old one is kept here and the
        // destructor puts it back.
        oldAssets_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        // Templates go in before the scene loads, so a window can be spawned by name as soon as
        // the scene is up.
        tutorial_test::registerTemplates(host.world());
        host.world().templates().add("UIScreens/MainScreen", homeWindow);
        host.registerScene(0, "Home", tutorial_test::buildHome);
        host.loadScene(0);
    }
    ~IntroTest() override {
        tutorial_test::resetStatics();
        PrefsCipher::ForgetCachedKey();
        engine::assets::setRoot(oldAssets_);
    }
    GameController& stack() { return *GameController::instance; }
    GameDataManager& data() { return *GameDataManager::instance; }
    // Names run from the bottom of the stack to the top, so back() is the window opened last.
    // Entries whose window no longer exists are skipped.
    std::vector<std::string> windows() {
        std::vector<std::string> out;
        for (auto& w : stack().WindowStack)
            if (w) out.push_back(w->name());
        return out;
    }
    int clicks() { return engine::recordedAudio(host.world())->playCount("ui_click"); }
    int screenViews(const std::string& name) {
        int n = 0;
        for (const sdk::AnalyticsEvent& e : analytics.events())
            if (e.name == "screen_view" && e.parameter("screen_name") && *e.parameter("screen_name") == name) ++n;
        return n;
    }
    // Counts children of the canvas, not stack entries, so a window that has left the stack but is
    // still sliding out is counted too.
    int live(const std::string& window) {
        int n = 0;
        engine::GameObject* canvas = host.find("UICanvas");
        for (int i = 0; i < canvas->childCount(); ++i) n += canvas->child(i)->name() == window;
        return n;
    }

    engine::TestHost host;
    engine::NullRenderBinding render{host.world(), {720, 1280, 96, {}}};
    sdk::AnalyticsRecorder analytics;
    std::string oldAssets_;
};

// Where a button has to change a flag, the value before differs from the one expected after. Play
// starts with the help flag at 1 and must leave 0, so a handler that does nothing fails the case.
struct ButtonCase {
    const char* window;
    const char* button;
    GamePlayModeType modeBefore;
    int helpBefore;
    const char* opens;
    GamePlayModeType modeAfter;
    int helpAfter;
    int classicViews;
};

TEST_F(IntroTest, EachButtonOpensItsScreenAndLeavesItsFlags) {
    const ButtonCase cases[] = {
        // After the tutorial: play the classic game, or run the tutorial again.
        {"Classic_HelpIntro_3", "Play", GamePlayModeType::classic, 1, "GamePlay", GamePlayModeType::classic, 0, 1},
        {"Classic_HelpIntro_3", "Tutorial", GamePlayModeType::classic, 0, "GamePlay_help", GamePlayModeType::classic, 1, 0},
        // The tutorial is a classic game whatever was played before.
        {"Classic_HelpIntro_3", "Tutorial", GamePlayModeType::hivo, 0, "GamePlay_help", GamePlayModeType::classic, 1, 0},
        // Before the first plus game.
        {"PlusModeIntroScreen", "Play", GamePlayModeType::classic, 1, "GamePlay", GamePlayModeType::plus, 0, 0},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "/" + c.button);
        stack().SpawnUIScreen("MainScreen", true);
        GamePlay::GamePlayMode = c.modeBefore;
        data().isHelpRunning = c.helpBefore;
        stack().SpawnUIScreen(c.window, true);
        host.advance(0.6f);  // the window slides in
        // The click count runs on from case to case, so it is compared with this starting value.
        // The analytics events are cleared instead, which lets classicViews be a plain count for
        // one tap.
        int clicksBefore = clicks();
        analytics.clear();
        ASSERT_TRUE(host.tap("UICanvas/" + std::string(c.window) + "/Card/" + c.button));
        host.step(2);
        ASSERT_FALSE(windows().empty());
        EXPECT_EQ(windows().back(), c.opens);
        EXPECT_EQ(GamePlay::GamePlayMode, c.modeAfter);
        EXPECT_EQ(data().isHelpRunning, c.helpAfter);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        EXPECT_EQ(screenViews("GamePlayClassic"), c.classicViews);
        // The closed window leaves the stack first and its object goes after the slide, so the
        // check for live objects has to wait.
        host.advance(0.6f);
        EXPECT_EQ(live(c.window), 0);  // closed and gone
        // Back to an empty stack for the next case.
        for (auto& w : stack().WindowStack)
            if (w) host.world().destroy(w.get());
        // Cleared only after the loop above, which needs these handles to reach the windows it
        // destroys.
        stack().WindowStack.clear();
        host.advance(0.6f);
    }
}

TEST_F(IntroTest, TheIntroBeforeTheTutorialStartsItAtOnce) {
    // Starting from plus makes the switch to classic visible; classic is also what the tutorial
    // must end up with.
    GamePlay::GamePlayMode = GamePlayModeType::plus;
    stack().SpawnUIScreen("Classic_HelpIntro", true);
    host.step(2);
    EXPECT_EQ(windows(), std::vector<std::string>{"GamePlay_help"});
    EXPECT_EQ(data().isHelpRunning, 1);
    EXPECT_EQ(GamePlay::GamePlayMode, GamePlayModeType::classic);
}

TEST_F(IntroTest, ItsStartAndSkipButtonsOpenTheTutorialOrTheGame) {
    // The same card opened under another name does not start the tutorial by itself.
    for (const char* button : {"Start", "Skip"}) {
        SCOPED_TRACE(button);
        // Set again for each button, because the Start pass leaves the flag at 1 and the Skip pass
        // expects to find 0.
        data().isHelpRunning = 0;
        engine::GameObject* card = host.world().instantiate("UIScreens/Classic_HelpIntro", host.find("UICanvas"));
        // Instantiating only creates the card under the canvas; the stack learns of it through
        // this call.
        stack().PushWindow(card);
        host.step(2);
        EXPECT_EQ(windows(), std::vector<std::string>{"Classic_HelpIntro(Clone)"});
        ASSERT_TRUE(host.tap(card->find("Card/" + std::string(button))));
        host.step(2);
        bool start = std::string(button) == "Start";
        EXPECT_EQ(windows(), std::vector<std::string>{start ? "GamePlay_help" : "GamePlay"});
        EXPECT_EQ(data().isHelpRunning, start ? 1 : 0);  // skipping leaves the flag as it was
        for (auto& w : stack().WindowStack)
            if (w) host.world().destroy(w.get());
        stack().WindowStack.clear();
        host.advance(0.6f);
    }
}

TEST_F(IntroTest, TwoTapsWithinTheGateRunTheHandlerOnce) {
    stack().SpawnUIScreen("PlusModeIntroScreen", true);
    host.advance(0.6f);
    int before = clicks();
    engine::GameObject* play = host.find("UICanvas/PlusModeIntroScreen/Card/Play");
    // The point is taken once, while the card is at rest. Asking again after the first tap would
    // follow the sliding card and not the finger.
    engine::Vector2 at = host.screenPointOf(play);
    host.tap(at);
    host.step(3);
    host.tap(at);  // the card is still sliding out under the finger
    host.step(2);
    // A second run of the handler would show up as another GamePlay under the canvas or as a
    // second click, so both are counted.
    EXPECT_EQ(live("GamePlay"), 1);
    EXPECT_EQ(clicks(), before + 1);
}

}  // namespace
