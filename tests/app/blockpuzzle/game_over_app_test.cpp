// The game-over window inside the app as shipped: reached from the home window's play button with a stored
// board that has no room left, and left by its buttons for the home window or a new game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_scenes.h"
#include "blockpuzzle/block_manager.h"
#include "blockpuzzle/game_over.h"
#include "blockpuzzle/game_play.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "shell/game_controller.h"

namespace {

class GameOverInAppTest : public ::testing::Test {
protected:
    GameOverInAppTest() {
        oldRoot_ = engine::assets::root();
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        registerAppScenes(host.world());
        host.settings().setInt("modeLocked", 0);
        host.settings().setInt("Classic_playedBefore", 1);
        // The classic game: every other cell filled and a tray of 2 x 2 squares, so nothing fits.
        std::string doc = "<resources>";
        for (int m = 0; m < 3; ++m) {
            doc += "<mode modeId=\"" + std::to_string(m) + "\"><totalScore score=\"900\"/><currentScore score=\"" +
                   (m == 0 ? "640" : "0") + "\"/>";
            for (int s = 1; s <= 3; ++s)
                doc += "<suggestedObject" + std::to_string(s) + " objectName=\"" + (m == 0 ? "Square2(Clone)" : "") +
                       "\"/>";
            if (m == 0)
                for (int r = 0; r < 10; ++r)
                    for (int c = 0; c < 10; ++c)
                        if ((r + c) % 2 == 0)
                            doc += "<block row=\"" + std::to_string(r) + "\" col=\"" + std::to_string(c) + "\"/>";
            doc += "</mode>";
        }
        host.settings().setString("GameData", doc + "</resources>");
    }
    ~GameOverInAppTest() override {
        GamePlay::GamePlayMode = GamePlayModeType::classic;
        engine::assets::setRoot(oldRoot_);
    }

    // Opens the classic game from home and waits for its game-over window to settle.
    GameOver* endClassicGame() {
        host.loadScene(0);
        host.step();
        EXPECT_TRUE(host.tap("UICanvas/MainScreen/Menu-Endless/btn-play-classic"));
        host.advance(5);
        engine::GameObject* top = GameController::instance->PeekWindow();
        return top && top->name() == "GameOver" ? top->getComponent<GameOver>() : nullptr;
    }
    std::string topName() {
        engine::GameObject* top = GameController::instance->PeekWindow();
        return top ? top->name() : "";
    }

    engine::TestHost host;

private:
    std::filesystem::path oldRoot_;
};

TEST_F(GameOverInAppTest, TheWindowShowsTheGamesScoresAndHomeGoesBackToTheHomeWindow) {
    GameOver* over = endClassicGame();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->txtScore->text(), "640");
    EXPECT_EQ(over->txtBestScore->text(), "900");
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Home"));
    host.advance(1.5f);
    EXPECT_EQ(topName(), "MainScreen");
    EXPECT_EQ(GameController::instance->WindowStack.size(), 1u);
    EXPECT_EQ(host.find("UICanvas/GameOver"), nullptr);
    EXPECT_EQ(host.find("UICanvas/GamePlay"), nullptr);
}

TEST_F(GameOverInAppTest, RetryStartsANewEmptyGameOfTheSameMode) {
    ASSERT_NE(endClassicGame(), nullptr);
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Retry"));
    host.advance(1.5f);
    EXPECT_EQ(topName(), "GamePlay");
    GamePlay* play = GameController::instance->PeekWindow()->getComponent<GamePlay>();
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->isGameOver);
    EXPECT_EQ(play->Score, 0);
    EXPECT_EQ(play->BestScore, 900);
    EXPECT_EQ(play->blockManager->board().filledCount(), 0);
    EXPECT_EQ(host.find("UICanvas/GameOver"), nullptr);
}

}  // namespace
