/*
 * Drives the two confirmation windows by taps and checks the window stack, the life of the windows
 * and the quit request. The fixture counts quit signals on top of the home scene that PanelTest
 * builds; its helpers open a question and wait until it has settled. Most tests call start()
 * first, since the window stack belongs to the controller that scene creates. Further tests cover
 * the back key, the wiping of stored settings, the translated texts and the whole route through
 * the real app scenes.
 */
#include <string>

#include "app_scenes.h"
#include "engine/render/key.h"
#include "engine/ui/text.h"
#include "panel_fixture.h"
#include "sdk/i18n/localization.h"
#include "shell/delet_all_prefs.h"
#include "shell/dialog_controller.h"
#include "shell/first_scene_controller.h"
#include "shell/quit_game.h"
#include "shell/quitconfirm_game.h"
#include "shell/quitconfirm_play.h"
#include "shell/prefs_cipher.h"

namespace {

using panel_test::Names;
using panel_test::PanelTest;

// Counts how often the world announces a quit. A count tells one quit from two, which the
// quitRequested flag can't.
class QuitTest : public PanelTest {
protected:
    QuitTest() {
        // The scoped connection is a member of this class, so it is released before the host in
        // the base class goes away and no signal can reach a dead counter.
        quitting = host.world().quitting.addScoped([this] { ++quits; });
    }
    // The home screen with the quit question over it, settled.
    engine::GameObject* askToQuit() {
        gc()->SpawnUIScreen("MainScreen", true);
        // MainScreen is the sole window on the stack, and a step back from there brings up the
        // quit question instead of closing it.
        gc()->goWindowStackBack();
        host.advance(0.5f);
        return host.find("UICanvas/Quit-Confirm-Game");
    }
    // Spawns the window directly, on top of whatever the stack holds, so it also serves the case
    // with no game below.
    engine::GameObject* askToLeave() {
        engine::GameObject* w = gc()->SpawnUIScreen("Quit-Confirm-Play", true);
        host.advance(0.5f);
        return w;
    }
    int quits = 0;
    engine::ScopedConnection quitting;
};

TEST_F(QuitTest, QuitConfirmedClosesTheQuestionAndEndsTheAppFourTenthsOfASecondLater) {
    start();
    // A Ref turns false once its object is destroyed, which a raw pointer would not show. That is
    // how the checks below tell a window that is animating out from one that is gone.
    engine::Ref<engine::GameObject> ask = askToQuit();
    ASSERT_TRUE(ask);
    EXPECT_EQ(stack(), (Names{"MainScreen", "Quit-Confirm-Game"}));
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Game/Content/btn-ok"));
    EXPECT_EQ(stack(), Names{"MainScreen"});
    EXPECT_TRUE(ask) << "it animates out";
    // The two advances bracket the delay of 0.4 s: nothing at 0.35 s, the request made by 0.45 s.
    host.advance(0.35f);
    EXPECT_FALSE(host.world().quitRequested());
    host.advance(0.1f);
    EXPECT_TRUE(host.world().quitRequested());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(host.logs().contains("Quitting Game.."));
    host.advance(0.3f);
    EXPECT_FALSE(ask);
}

// The back step destroys a window without a transition at once; the quit must not die with it.
TEST_F(QuitTest, AQuestionWithoutTransitionStillQuits) {
    start();
    engine::Ref<engine::GameObject> ask = askToQuit();
    // The step after this lets the removal take effect before the tap, so the back step finds no
    // transition to play.
    engine::destroy(ask->getComponent<WindowTransition>());
    host.step();
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Game/Content/btn-ok"));
    host.step();
    EXPECT_FALSE(ask) << "destroyed by the back step";
    // The step above counts towards the delay too, and the sum must still stay below 0.4 s.
    host.advance(0.35f);
    EXPECT_EQ(quits, 0);
    host.advance(0.1f);
    EXPECT_EQ(quits, 1);
}

TEST_F(QuitTest, ASecondOkWithinThreeTenthsOfASecondIsIgnored) {
    start();
    engine::GameObject* ask = askToQuit();
    auto* q = ask->getComponent<QuitconfirmGame>();
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Game/Content/btn-ok"));
    // The result is left unchecked, since the tap may or may not reach the closing window. The
    // direct call below makes sure the handler itself gets a second press.
    host.tap("UICanvas/Quit-Confirm-Game/Content/btn-ok");
    q->OnOkButtonPressed();  // as a tap that got through to the handler
    // Another step back would start from MainScreen alone and bring the question up again, as in
    // askToQuit.
    EXPECT_EQ(stack(), Names{"MainScreen"}) << "one step back only";
    host.advance(1.0f);
    EXPECT_EQ(quits, 1);
}

TEST_F(QuitTest, QuitCancelledKeepsTheAppAndTheHomeScreen) {
    start();
    engine::Ref<engine::GameObject> ask = askToQuit();
    engine::Ref<engine::GameObject> home = host.find("UICanvas/MainScreen");
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Game/Content/btn-close"));
    EXPECT_EQ(stack(), Names{"MainScreen"});
    // Well past the 0.4 s of a confirmed quit, so a wrongly scheduled one would show up in the
    // count.
    host.advance(1.0f);
    EXPECT_FALSE(ask);
    EXPECT_TRUE(home);
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(host.world().quitRequested());
}

TEST_F(QuitTest, LeaveConfirmedRebuildsHomeAndDestroysTheGameButKeepsTheSavedGame) {
    start();
    // The text needn't be a valid save: the test compares the string before and after, so a
    // rewrite or a removal would both show.
    engine::Prefs::SetString("GameData", "<saved>as the game left it</saved>");
    engine::Ref<engine::GameObject> game = openGame();
    engine::Ref<engine::GameObject> ask = askToLeave();
    EXPECT_EQ(stack(), (Names{"GamePlay", "Quit-Confirm-Play"}));
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Play/Content/btn-ok"));
    // MainScreen was never opened in this test, so finding it on the stack means that the
    // confirmation built it anew.
    EXPECT_EQ(stack(), Names{"MainScreen"});
    host.step();
    EXPECT_FALSE(game);
    EXPECT_NE(host.find("UICanvas/MainScreen"), nullptr);
    host.advance(0.6f);
    EXPECT_FALSE(ask);
    EXPECT_EQ(engine::Prefs::GetString("GameData"), "<saved>as the game left it</saved>");
    EXPECT_EQ(quits, 0);
}

TEST_F(QuitTest, LeaveCancelledStaysInTheGame) {
    start();
    engine::Ref<engine::GameObject> game = openGame();
    askToLeave();
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Play/Content/btn-close"));
    host.advance(0.6f);
    EXPECT_EQ(stack(), Names{"GamePlay"});
    EXPECT_TRUE(game);
    EXPECT_EQ(host.find("UICanvas/MainScreen"), nullptr);
}

TEST_F(QuitTest, LeaveWithNothingBelowStillOpensHome) {
    start();
    // No game was opened, so the question is the whole stack. The handler logs the absence and
    // goes home all the same.
    askToLeave();
    ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Play/Content/btn-ok"));
    host.step();
    EXPECT_EQ(stack(), Names{"MainScreen"});
    EXPECT_TRUE(host.logs().contains("no window below the confirmation"));
}

TEST_F(QuitTest, TheBackKeyReachesQuitGameOnlyWithoutADialogAndChangesNothing) {
    // Index 0 already belongs to the fixture's home scene. Scene 1 has QuitGame beside the
    // controller and scene 2 leaves it out, which shows that the log line comes from QuitGame.
    host.registerScene(1, "First", [](engine::World& w) {
        engine::GameObject* first = w.createObject("FirstSceneController");
        first->addComponent<FirstSceneController>();
        first->addComponent<QuitGame>();
    });
    host.registerScene(2, "FirstWithoutQuit", [](engine::World& w) {
        w.createObject("FirstSceneController")->addComponent<FirstSceneController>();
    });
    host.loadScene(1);
    ASSERT_NE(QuitGame::instance.get(), nullptr);
    int roots = host.world().rootCount();
    host.pressKey(engine::Key::Back);
    host.step();
    EXPECT_TRUE(host.logs().contains("QuitGame ShowConfirmDialog"));
    // An unchanged root count shows that the key created no root object, whatever the log line
    // says.
    EXPECT_EQ(host.world().rootCount(), roots);
    EXPECT_EQ(quits, 0);

    host.loadScene(2);
    EXPECT_EQ(QuitGame::instance.get(), nullptr);
    // Without this the line logged in scene 1 would still be found below.
    host.logs().clear();
    host.pressKey(engine::Key::Back);
    host.step();
    EXPECT_FALSE(host.logs().contains("QuitGame ShowConfirmDialog"));
    EXPECT_EQ(quits, 0);
}

// Needs no start(): the values are stored first, and loading the scene with the component is what
// wipes them.
TEST_F(QuitTest, DeletAllPrefsWipesEveryStoredSettingWhenItStarts) {
    engine::Prefs::SetInt("init_game", 1);
    engine::Prefs::SetString("GameData", "<x/>");
    engine::Prefs::SetFloat(Tavik::AdHelper::kLastAdKey, 5.f);
    host.registerScene(1, "Maintenance", [](engine::World& w) {
        w.createObject("Wipe")->addComponent<DeletAllPrefs>();
    });
    host.loadScene(1);
    for (const char* key : {"init_game", "GameData", Tavik::AdHelper::kLastAdKey})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(QuitTest, TheWindowsSpeakThePlayersLanguage) {
    struct Case {
        const char* lang;
        const char* quitTitle;
        const char* leaveOk;
        const char* home;
    } cases[] = {
        {"en", "Quit", "Leave", "Home"},
        {"de", "Beenden", "Verlassen", "Startseite"},
        {"fr", "Quitter", "Partir", "Accueil"},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Set before the windows are made, so that they are built in this language. Each round
        // makes fresh ones and destroys them at its end.
        sdk::Localization::setLanguage(c.lang);
        engine::GameObject* quit = engine::instantiate("UIScreens/Quit-Confirm-Game");
        engine::GameObject* leave = engine::instantiate("UIScreens/Quit-Confirm-Play");
        engine::GameObject* game = engine::instantiate("UIScreens/GamePlay");
        EXPECT_EQ(quit->find("Content/Title")->getComponent<engine::Text>()->text(), c.quitTitle);
        EXPECT_EQ(leave->find("Content/btn-ok/Text")->getComponent<engine::Text>()->text(), c.leaveOk);
        EXPECT_EQ(game->find("Settings-Screen-GamePlay/Content/Card/SettingsPanel/btn-home/Text")
                      ->getComponent<engine::Text>()
                      ->text(),
                  c.home);
        for (engine::GameObject* go : {quit, leave, game}) engine::destroy(go);
        host.step();
    }
    // The language is global and would otherwise stay French for the tests that follow.
    sdk::Localization::reset();
}

TEST(QuitFromTheApp, TheHomeScreensQuitButtonAsksAndOkEndsTheRun) {
    PrefsCipher::ForgetCachedKey();
    InputManager::isTouchAvailable = true;
    {
        engine::TestHost host;
        registerAppScenes(host.world());
        host.loadScene(0);
        host.advance(0.6f);
        ASSERT_TRUE(host.tap("UICanvas/MainScreen/Buttons/btn-quit"));
        host.advance(0.5f);
        ASSERT_TRUE(host.tap("UICanvas/Quit-Confirm-Game/Content/btn-ok"));
        // The same 0.4 s delay, bracketed at 0.3 s and 0.45 s.
        host.advance(0.3f);
        EXPECT_FALSE(host.world().quitRequested());
        host.advance(0.15f);
        EXPECT_TRUE(host.world().quitRequested());
        EXPECT_NE(host.find("UICanvas/MainScreen"), nullptr) << "the home screen stays to the end";
    }
    PrefsCipher::ForgetCachedKey();
}

}  // namespace
