// The end of a block-puzzle game: the test after each drop and after a restore, the "no space" banner, the
// interstitial, and the game-over window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blockpuzzle/block_tray_manager.h"
#include "blockpuzzle/game_over.h"
#include "blockpuzzle/shape_pool.h"
#include "engine/storage/prefs.h"
#include "lines_fixture.h"
#include "services/ad_policy.h"

namespace {

using namespace lines_test;

// Every cell but those with (row + column) % 3 == 0: no 3 x 3 square fits, no line is ever full, and every
// row and column keeps at least three empty cells.
Cells sieve() {
    Cells s;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if ((r + c) % 3 != 0) s.insert({r, c});
    return s;
}

class GameOverFlow : public LinesGame {
protected:
    // Loads an interstitial so that the game over shows one; the ad closes only when the test says so.
    void loadInterstitial() {
        network.mode = sdk::AdsMode::On;
        network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
        Tavik::AdHelper::instance->LoadInterstitial();
        host.step(2);
        ASSERT_TRUE(Tavik::AdHelper::instance->IsInterstitialAdReady());
    }
    // A classic game whose last drop (a single block at (0, 0)) leaves only a 3 x 3 square in the tray.
    GamePlay* lastDrop(GamePlayModeType mode = GamePlayModeType::classic) {
        GamePlay* gp = open({mode, sieve(), {"Single(Clone)", "Square3(Clone)", ""}, 470, 900});
        EXPECT_FALSE(gp->isGameOver);
        drop(0, 0, 0);
        host.step();  // the drop's line check takes a frame; the game-over test follows it
        return gp;
    }
    engine::GameObject* gameOverWindow() { return host.find("UICanvas/GameOver"); }
    engine::GameObject* noSpaceBanner() { return play()->txtGameOverReason->gameObject()->parent(); }
};

TEST_F(GameOverFlow, NoSpaceForTheLastShapeEndsTheGameAndOpensTheWindowWithoutAnAd) {
    GamePlay* gp = lastDrop();
    EXPECT_TRUE(gp->isGameOver);
    EXPECT_EQ(sounds("game_over"), 1);
    EXPECT_TRUE(gp->gameOverBackground->activeSelf());
    host.advance(0.8f);
    EXPECT_NEAR(noSpaceBanner()->transform()->localScale().x, 1.f, 1e-3f);
    EXPECT_EQ(gameOverWindow(), nullptr);
    // A press on the tray does nothing any more.
    host.tap(slot(1));
    EXPECT_EQ(gp->currentShape.get(), nullptr);

    host.advance(1.7f);  // the banner's 2 s and the 0.4 s after it
    ASSERT_NE(gameOverWindow(), nullptr);
    EXPECT_FALSE(gp->gameOverBackground->activeSelf());
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay", "GameOver"}));
    host.advance(2.f);
    auto* over = gameOverWindow()->getComponent<GameOver>();
    EXPECT_EQ(over->txtScore->text(), "480");
    EXPECT_EQ(over->txtBestScore->text(), "900");
    EXPECT_EQ(over->gameMode, GamePlayModeType::classic);
    // The stored game is wiped for the next start, the best score kept.
    host.reopenSettings();
    EXPECT_EQ(host.settings().getString("GameData").find("<block"), std::string::npos);
    EXPECT_EQ(host.settings().getInt("session_break_classic", 7), 0);
    EXPECT_EQ(analytics.count("AdImpression_GameOver_classic"), 0);
    EXPECT_TRUE(Tavik::AdHelper::instance->OnInterstitialAdClosed.empty());
}

TEST_F(GameOverFlow, WithALoadedInterstitialTheWindowWaitsForTheAdToClose) {
    loadInterstitial();
    network.showScript.click = true;
    GamePlay* gp = lastDrop(GamePlayModeType::plus);
    host.advance(2.6f);
    EXPECT_EQ(network.counts(sdk::AdFormat::Interstitial).shows, 1);
    EXPECT_EQ(gameOverWindow(), nullptr);
    EXPECT_FALSE(gp->gameOverBackground->activeSelf());
    EXPECT_EQ(analytics.count("AdImpression_GameOver_plus"), 1);
    EXPECT_EQ(analytics.count("AdClick_GameOver_plus"), 1);
    EXPECT_GT(engine::Prefs::GetFloat(Tavik::AdHelper::kLastAdKey), 0.f);

    host.advance(5.f);  // the ad stays up as long as it likes
    EXPECT_EQ(gameOverWindow(), nullptr);
    network.closeShown();
    host.step(3);
    ASSERT_NE(gameOverWindow(), nullptr);
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay", "GameOver"}));
    host.advance(2.f);
    EXPECT_EQ(gameOverWindow()->getComponent<GameOver>()->txtScore->text(), "480");

    // The handlers went with the close: the next interstitial's events are not this game's.
    EXPECT_TRUE(Tavik::AdHelper::instance->OnInterstitialAdClosed.empty());
    host.advance(1.f);
    ASSERT_TRUE(AdPolicy::TryShowInterstitialAd());
    host.step(2);
    network.closeShown();
    host.step(3);
    EXPECT_EQ(analytics.count("AdImpression_GameOver_plus"), 1);
    int windows = 0;
    for (int i = 0; i < host.find("UICanvas")->childCount(); ++i)
        windows += host.find("UICanvas")->child(i)->name() == "GameOver";
    EXPECT_EQ(windows, 1);
}

TEST_F(GameOverFlow, AnyShapeThatFitsSomewhereKeepsTheGameGoing) {
    // Same board, but the 3 x 3 square is joined by a single block that fits in any gap.
    GamePlay* gp = open({GamePlayModeType::classic, sieve(), {"Single(Clone)", "Square3(Clone)", "Single(Clone)"}});
    drop(0, 0, 0);
    host.advance(3.f);
    EXPECT_FALSE(gp->isGameOver);
    EXPECT_EQ(gameOverWindow(), nullptr);
    // An empty tray (being refilled, or in the tutorial's hands) is no reason to end either.
    for (int s = 0; s < 3; ++s)
        if (slot(s)->childCount() > 0) host.world().destroy(slot(s)->child(0));
    gp->CheckForRestObjectPlacing();
    EXPECT_FALSE(gp->isGameOver);
}

TEST_F(GameOverFlow, ADropThatEmptiesTheTrayIsJudgedAgainstTheNewTray) {
    // The last shape of the tray is a single block that fits; the tray dealt after it holds only 3 x 3 squares,
    // which fit nowhere on the sieve: the game ends on that drop, not at some later one.
    GamePlay* gp = open({GamePlayModeType::classic, sieve(), {"Single(Clone)", "", ""}});
    const int square = TemplateIndexForSavedName(gp->blockTrayManager->blockList, "Square3");
    ASSERT_GE(square, 0);
    gp->blockTrayManager->shapePool.assign(1, square);
    data()->setCurrentModeSuggestedObject(1, "Square3(Clone)");
    drop(0, 0, 0);
    host.step();
    for (int s = 0; s < 3; ++s) {
        ASSERT_GT(slot(s)->childCount(), 0) << s;
        EXPECT_EQ(slot(s)->child(0)->name(), "Square3(Clone)") << s;
    }
    EXPECT_TRUE(gp->isGameOver);
    host.advance(2.6f);
    EXPECT_NE(gameOverWindow(), nullptr);
}

TEST_F(GameOverFlow, TheSixSidedGameEndsTooAndItsRetryOpensTheSixSidedScreen) {
    // Every six-sided cell but those with (row + 2 column) % 3 == 0: each line keeps an empty cell, and every
    // cell has a filled neighbour, so the seven-cell flower fits nowhere.
    Cells hex;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c)
            if (r + c >= 4 && r + c <= 12 && (r + 2 * c) % 3 != 0) hex.insert({r, c});
    GamePlay* gp = open({GamePlayModeType::hivo, hex, {"HexFlower(Clone)", "", ""}, 30, 30});
    host.step();
    EXPECT_TRUE(gp->isGameOver);
    host.advance(2.6f);
    ASSERT_NE(gameOverWindow(), nullptr);
    host.advance(1.f);
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Retry"));
    host.advance(1.f);
    EXPECT_EQ(stack(), (std::vector<std::string>{"GamePlay_hivo"}));
    GamePlay* fresh = host.find("UICanvas/GamePlay_hivo")->getComponent<GamePlay>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, gp);
    EXPECT_EQ(fresh->blockManager->board().filledCount(), 0);
    EXPECT_FALSE(fresh->isGameOver);
}

TEST_F(GameOverFlow, ABoardStoredJustBeforeItsGameOverEndsRightAfterItIsRestored) {
    // The app was closed during the banner: the last drop was stored, the game-over window's reset was not.
    GamePlay* gp = open({GamePlayModeType::classic, sieve() + Cells{{0, 0}}, {"", "Square3(Clone)", ""}, 480, 900});
    EXPECT_TRUE(gp->isGameOver);
    host.advance(2.6f);
    ASSERT_NE(gameOverWindow(), nullptr);
    host.advance(2.f);
    EXPECT_EQ(gameOverWindow()->getComponent<GameOver>()->txtScore->text(), "480");
    host.reopenSettings();
    EXPECT_EQ(host.settings().getString("GameData").find("<block"), std::string::npos);
}

TEST_F(GameOverFlow, HomeFromTheWindowLeavesTheGameForTheHomeScreen) {
    lastDrop();
    host.advance(3.f);
    ASSERT_NE(gameOverWindow(), nullptr);
    ASSERT_TRUE(host.tap("UICanvas/GameOver/Content/Home"));
    host.advance(1.f);
    EXPECT_EQ(stack(), (std::vector<std::string>{"MainScreen"}));
    EXPECT_EQ(host.find("UICanvas/GamePlay"), nullptr);
}

}  // namespace
