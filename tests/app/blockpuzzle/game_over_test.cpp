// The "GameOver" window as the player meets it: opened on the window stack over a game screen.
#include "blockpuzzle/game_over.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "blockpuzzle/game_data_manager.h"
#include "blockpuzzle/game_over_screen.h"
#include "blockpuzzle/game_play.h"
#include "blockpuzzle/input_manager.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/backend/null/test_host.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_builder.h"
#include "sdk/analytics/analytics.h"
#include "services/analytics_helper.h"
#include "services/scene_audio.h"
#include "shell/game_controller.h"

namespace {

class GameOverTest : public ::testing::Test {
protected:
    GameOverTest() {
        sdk::Analytics::reset();
        InputManager::isTouchAvailable = true;
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        auto& t = host.world().templates();
        GameOverScreen::Register(host.world());
        // The lambda copies the pointer n, since the loop variable is gone by the time a screen is
        // built; the string literals it points to last for the whole program.
        for (const char* n : {"GamePlay", "GamePlay_hivo", "MainScreen"})
            t.add(std::string("UIScreens/") + n,
                  [n](engine::World&) { return engine::ui::node(nullptr, n).stretch().go(); });
        host.registerScene(0, "Home", [](engine::World& w) {
            w.createObject("InputManager")->addComponent<InputManager>();
            w.createObject("GameData")->addComponent<GameDataManager>();
            w.createObject("AnalyticsHelper")->addComponent<Tavik::AnalyticsHelper>();
            buildHomeAudio(w);
            auto canvas = engine::ui::canvas(w, "UICanvas");
            w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
        });
    }
    ~GameOverTest() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        sdk::Analytics::reset();
    }

    GameController* gc() { return GameController::instance.get(); }
    GameDataManager* data() { return GameDataManager::instance.get(); }
    // An entry whose object has been destroyed shows as "(gone)", so a stale window fails the
    // comparison by name instead of being dereferenced.
    std::vector<std::string> stack() {
        std::vector<std::string> out;
        for (auto& w : gc()->WindowStack) out.push_back(w ? w->name() : "(gone)");
        return out;
    }
    // A game of the mode in progress (two cells, a score, a tray), the game screen open, then the game over.
    GameOver* finish(GamePlayModeType mode, int score, int best) {
        // The mode goes in before the window opens, because opening wipes the game of whichever
        // mode is in force at that moment. The score can follow later, once the component exists.
        GamePlay::GamePlayMode = mode;
        gc()->SpawnUIScreen(mode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay", true);
        GameOver* over = openGameOver();
        over->setScore(mode, score, best, "No Space to fit any block!");
        return over;
    }
    GameOver* openGameOver() {
        engine::GameObject* w = gc()->SpawnUIScreen("GameOver", false);
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which does not compile in
        // a function that returns one. Callers therefore have to cope with null.
        EXPECT_NE(w, nullptr);
        return w ? w->getComponent<GameOver>() : nullptr;
    }
    // Leaves this mode in force on return, as the data calls take no mode and write to the current
    // one. The best score is derived: a score of 900 stores 1900.
    void playSomeOf(GamePlayModeType mode, int score) {
        GamePlay::GamePlayMode = mode;
        data()->createBlockElement(2, 3);
        data()->createBlockElement(4, 4);
        data()->setCurrentScore(score);
        data()->setBestScore(score + 1000);
        data()->setCurrentModeSuggestedObject(1, "Square_L(Clone)");
    }
    // The caller owns the document because the returned node is just a handle into it. Loading the
    // same document again would invalidate nodes taken from it earlier.
    pugi::xml_node storedMode(pugi::xml_document& doc, GamePlayModeType mode) {
        EXPECT_TRUE(doc.load_string(host.settings().getString("GameData").c_str()));
        return doc.child("resources").find_child_by_attribute("mode", "modeId",
                                                               std::to_string(ModeNumber(mode)).c_str());
    }
    engine::Text* label(const char* path) {
        engine::GameObject* go = host.find(std::string("UICanvas/GameOver/Content/") + path);
        return go ? go->getComponent<engine::Text>() : nullptr;
    }
    // Taps a window button once the touch blocks of opening have passed.
    void press(const char* button) {
        host.advance(0.6f);
        ASSERT_TRUE(host.tap(std::string("UICanvas/GameOver/Content/") + button));
    }

    engine::TestHost host;
    sdk::AnalyticsRecorder analytics;
};

TEST_F(GameOverTest, ShowingItWipesTheSavedGameOfTheModeInForceOnly) {
    host.loadScene(0);
    playSomeOf(GamePlayModeType::classic, 700);
    playSomeOf(GamePlayModeType::plus, 900);
    data()->saveData();
    host.settings().setInt("session_break_plus", 1);

    // The window's own gameMode still reads classic while it is shown: the mode in force decides.
    GamePlay::GamePlayMode = GamePlayModeType::plus;
    // No frame is stepped between opening the window and reading the settings, so the wipe has to
    // be both done and stored by the time the spawn returns.
    ASSERT_NE(openGameOver(), nullptr);

    pugi::xml_document doc;
    pugi::xml_node plus = storedMode(doc, GamePlayModeType::plus);
    ASSERT_TRUE(plus);
    EXPECT_FALSE(plus.child("block"));
    // pugixml gives "" for an absent attribute as well as an empty one, so this accepts either
    // form of a cleared value.
    EXPECT_STREQ(plus.child("currentScore").attribute("score").value(), "");
    EXPECT_STREQ(plus.child("suggestedObject1").attribute("objectName").value(), "");
    EXPECT_STREQ(plus.child("totalScore").attribute("score").value(), "1900");
    pugi::xml_node classic = doc.child("resources").find_child_by_attribute("mode", "modeId", "0");
    EXPECT_TRUE(classic.child("block"));
    EXPECT_STREQ(classic.child("currentScore").attribute("score").value(), "700");
    // The default of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(host.settings().getInt("session_break_plus", 7), 0);
    EXPECT_FALSE(host.settings().hasKey("session_break_classic"));
}

TEST_F(GameOverTest, TheWindowGoesOnTheStackOnceWhenItStarts) {
    host.loadScene(0);
    finish(GamePlayModeType::classic, 10, 10);
    // Spawning alone does not put the window on the stack; it arrives with the first frame.
    // Pushing it again by hand below must not add a second entry.
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay"}));
    host.step();
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay", "GameOver"}));
    gc()->PushWindow(host.find("UICanvas/GameOver"));
    EXPECT_EQ(stack().size(), 2u);
}

class GameOverCount : public GameOverTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameOverCount, TheScoreCountsUpFromZeroAndEndsOnTheScore) {
    const int score = GetParam();
    host.loadScene(0);
    finish(GamePlayModeType::classic, score, 20000);
    engine::Text* shown = label("txtScore");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "0");
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 1.2f);
    EXPECT_EQ(label("Best/txtBestScore")->text(), "20000");
    int previous = 0, changes = 0;
    // The label starts at scale 1.2 and its return to exactly 1 marks the end of the count. The
    // 200-frame cap keeps a count that never settles from hanging the test; the scale check after
    // the loop then fails.
    for (int frame = 0; frame < 200 && shown->transform()->localScale().x != 1.f; ++frame) {
        host.step();
        int now = std::stoi(shown->text());
        EXPECT_GE(now, previous);
        EXPECT_LE(now, score);
        // Counts the frames on which the number moved. A direct jump from 0 to 12345 would give 1,
        // far below the 50 required; scores of 0 and 57 are exempt, having too few steps to tell.
        changes += now != previous;
        previous = now;
    }
    EXPECT_EQ(shown->text(), std::to_string(score));
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 1.f);
    if (score >= 100) {
        EXPECT_GT(changes, 50);  // a count, not a jump
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, GameOverCount, ::testing::Values(0, 57, 100, 12345));

struct ButtonCase {
    const char* name;
    const char* button;
    GamePlayModeType mode;
    const char* opens;  // the one window left on the stack
    bool resets;        // the mode's game is reset in memory again (retry)
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase; failures then show the case name rather than raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class GameOverButton : public GameOverTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GameOverButton, ClosesThisWindowAndTheGameThenOpensTheNextScreen) {
    const ButtonCase& k = GetParam();
    host.loadScene(0);
    // A Ref rather than a plain pointer: it tests false once its object is destroyed, which is how
    // the closing of the game screen is checked below.
    engine::Ref<engine::GameObject> game =
        gc()->SpawnUIScreen(k.mode == GamePlayModeType::hivo ? "GamePlay_hivo" : "GamePlay", true);
    GamePlay::GamePlayMode = k.mode;
    openGameOver()->setScore(k.mode, 40, 90);
    // Something played into the mode after the window wiped it: only retry wipes it again.
    host.step();
    // The cell at (1, 1) is a marker. Home and Close must leave it in memory, while Retry must
    // clear it, so its presence is expected to equal !resets.
    data()->createBlockElement(1, 1);
    press(k.button);
    host.advance(1);
    EXPECT_EQ(stack(), (std::vector<std::string>{k.opens}));
    EXPECT_FALSE(game);
    EXPECT_EQ(host.find("UICanvas/GameOver"), nullptr);
    EXPECT_EQ(bool(data()->getBlockElement(1, 1)), !k.resets);
    EXPECT_EQ(engine::recordedAudio(host.world())->playCount("ui_click"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GameOverButton,
    ::testing::Values(ButtonCase{"HomeGoesHome", "Home", GamePlayModeType::classic, "MainScreen", false},
                      ButtonCase{"CloseGoesHomeToo", "Close", GamePlayModeType::plus, "MainScreen", false},
                      ButtonCase{"RetryClassic", "Retry", GamePlayModeType::classic, "GamePlay", true},
                      ButtonCase{"RetryPlus", "Retry", GamePlayModeType::plus, "GamePlay", true},
                      ButtonCase{"RetryHivoOpensTheSixSidedGame", "Retry", GamePlayModeType::hivo, "GamePlay_hivo",
                                 true}),
    [](const ::testing::TestParamInfo<ButtonCase>& i) { return std::string(i.param.name); });

TEST_F(GameOverTest, ShareOnlyLogsAndTheTouchGateTakesOneOfTwoQuickTaps) {
    host.loadScene(0);
    finish(GamePlayModeType::hivo, 40, 90);
    press("Share");
    // The tap still reports true, as it reached the button, yet the count stays at 1: the gate
    // drops the action, not the touch. No time passes between the two taps.
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Share"));  // within 0.3 s of the first
    EXPECT_EQ(analytics.count("share"), 1);
    EXPECT_EQ(engine::recordedAudio(host.world())->playCount("ui_click"), 1);
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay_hivo", "GameOver"}));
    // 0.4 s outlasts the 0.3 s gate, so the next tap counts as a new share.
    host.advance(0.4f);
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Share"));
    EXPECT_EQ(analytics.count("share"), 2);
    EXPECT_EQ(analytics.names().size(), 2u);  // nothing but the two shares
}

TEST_F(GameOverTest, WithoutASavedGameManagerTheWindowStillOpensAndCounts) {
    host.registerScene(1, "Bare", [](engine::World& w) {
        auto canvas = engine::ui::canvas(w, "UICanvas");
        w.createObject("GameController")->addComponent<GameController>()->UICanvas = canvas.go();
    });
    host.loadScene(1);
    // Guards the premise: a manager left over from another scene would make the rest of the test
    // prove nothing.
    ASSERT_EQ(GameDataManager::instance.get(), nullptr);
    GameOver* over = openGameOver();
    ASSERT_NE(over, nullptr);
    over->setScore(GamePlayModeType::classic, 5, 5);
    host.step(10);
    EXPECT_EQ(label("txtScore")->text(), "5");
    EXPECT_TRUE(host.logs().contains("GameOver OnEnable: no saved-game manager"));
}

}  // namespace
