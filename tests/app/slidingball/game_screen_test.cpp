// The play scene as a player meets it: a shipped level solved by dragging its tiles, the ball's run, the stored
// result and the win dialog; each way a level can end with the scripted ads and the test's clock; the hint
// button with each ad outcome; the back key; and a level that cannot be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>

#include "ball_game_fixture.h"
#include "engine/render/key.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/camera.h"
#include "sdk/bridge/native_bridge.h"
#include "services/ad_helper.h"
#include "shell/dialog_controller.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/board.h"
#include "slidingball/hint_chain.h"
#include "slidingball/level_check.h"
#include "slidingball/main_controller.h"
#include "slidingball/tile_hint.h"
#include "slidingball/win_dialog.h"

namespace {

using ball_test::BallGameTest;
using RilvoBall::Board;
using RilvoBall::Cell;
using RilvoBall::HintChain;
using RilvoBall::MainController;

class GameScreenTest : public BallGameTest {
protected:
    // The play scene on level, with the last interstitial just shown (so none is due by time).
    void play(int level) {
        host.settings().setInt("currentLevel", level);
        host.settings().setFloat("lastad", float(now));
        open(5);
        host.advance(1.1f);  // the ads load and the hint button hears of it
    }
    Board* board() { return Board::instance.get(); }
    MainController* screen() { return MainController::instance.get(); }
    HintChain* hints() { return board()->hintRegion->getComponent<HintChain>(); }
    engine::Vector2 screenPoint(engine::Vector3 boardLocal) {
        engine::Vector3 w = board()->transform()->transformPoint(boardLocal);
        engine::Vector3 s = engine::Camera::main()->worldToScreenPoint(w);
        return {s.x, s.y};
    }
    // Drags the tile in from to the neighbouring cell to, as a player would.
    void slide(Cell from, Cell to) {
        RilvoBall::Tile* tile = board()->TileAt(from);
        ASSERT_NE(tile, nullptr) << from.x << "," << from.y;
        host.drag(screenPoint(tile->GetLocalPosition(from)), screenPoint(tile->GetLocalPosition(to)), 6);
        host.step(4);
    }
    // Every slide of the shortest solution of the level being played.
    int solve() {
        RilvoBall::SolveResult r = RilvoBall::SolveLevel(board()->level, false);
        EXPECT_GT(r.optimum, 0);
        for (const auto& m : r.solution) slide(m.from, m.to);
        return r.optimum;
    }
    bool winShowing() { return DialogController::IsDialogShowing(DialogType::Win); }
    int roll() { return host.settings().getInt("levelRollPlayCount", 0); }
    int interstitialShows() { return network.counts(sdk::AdFormat::Interstitial).shows; }
};

TEST_F(GameScreenTest, ALevelPlayedToTheWinStoresItsResultAndUnlocksTheNext) {
    play(0);
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->hasLevel);
    EXPECT_EQ(*analytics.events().back().parameter("screen_name"), "GamePlayLevelRilvo");
    EXPECT_EQ(host.settings().getInt("continue_play_level", -1), 0);
    const int moves = solve();
    EXPECT_TRUE(screen()->isComplete);
    EXPECT_EQ(host.settings().getInt("unlocked_level_Classic_0", -1), 1);
    EXPECT_EQ(host.settings().getInt("continue_play_level", -1), 1);
    EXPECT_EQ(host.settings().getInt("best_move_Classic_0_0", -1), moves);
    EXPECT_FALSE(winShowing());
    host.advance(6);  // the ball's run, then half a second
    EXPECT_EQ(roll(), 1);
    EXPECT_EQ(host.settings().getInt("num_star_Classic_0_0", -1), 3);  // solved within the target
    EXPECT_TRUE(winShowing());
    EXPECT_EQ(interstitialShows(), 0);
    // Next: the following level, playable in its turn.
    ASSERT_TRUE(host.tap("Win(Clone)/Panel/Buttons/Next"));
    settle(2);
    EXPECT_EQ(scene(), 5);
    EXPECT_EQ(host.settings().getInt("currentLevel", -1), 1);
    ASSERT_NE(board(), nullptr);
    EXPECT_FALSE(screen()->isComplete);
    solve();
    host.advance(6);
    EXPECT_TRUE(winShowing());
    EXPECT_EQ(host.settings().getInt("unlocked_level_Classic_0", -1), 2);
    EXPECT_EQ(roll(), 2);
}

// The app can be killed a moment after the run connects or the ball arrives, before the store's own delayed
// write: what a restart reads (the file as it is then) already holds the level's end.
TEST_F(GameScreenTest, TheLevelsEndIsOnDiskAtOnceSoAKillRightAfterItLosesNothing) {
    auto onDisk = [&] {
        const std::filesystem::path copy = host.dataDir() / "after-kill.dat";
        std::error_code ec;
        std::filesystem::remove(copy, ec);
        EXPECT_TRUE(std::filesystem::copy_file(host.settings().file(), copy, ec)) << ec.message();
        return engine::SettingsStore(copy).values();
    };
    auto intOf = [](const engine::SettingsMap& values, const char* key) {
        auto it = values.find(key);
        return it != values.end() && std::holds_alternative<int32_t>(it->second) ? std::get<int32_t>(it->second) : -1;
    };
    play(0);
    const int moves = solve();
    ASSERT_TRUE(screen()->isComplete);
    const engine::SettingsMap solved = onDisk();
    EXPECT_EQ(intOf(solved, "unlocked_level_Classic_0"), 1);
    EXPECT_EQ(intOf(solved, "best_move_Classic_0_0"), moves);

    for (int frame = 0; frame < 600 && roll() == 0; ++frame) host.step(1);
    ASSERT_EQ(roll(), 1);
    ASSERT_FALSE(winShowing());
    const engine::SettingsMap arrived = onDisk();
    EXPECT_EQ(intOf(arrived, "num_star_Classic_0_0"), 3);
    EXPECT_EQ(intOf(arrived, "levelRollPlayCount"), 1);
}

TEST_F(GameScreenTest, ReplayingAnEarlierLevelUnlocksNothing) {
    host.settings().setInt("unlocked_level_Classic_0", 5);
    play(1);
    solve();
    EXPECT_EQ(host.settings().getInt("unlocked_level_Classic_0", -1), 5);
}

TEST_F(GameScreenTest, TheThirdLevelEndInARowShowsTheInterstitialThenTheWinDialog) {
    network.showScript.click = true;
    for (int count = 1; count <= 3; ++count) {
        play(0);
        screen()->OnBallToGoal();
        host.advance(0.45f);
        EXPECT_FALSE(winShowing()) << count;
        host.advance(0.1f);
        if (count < 3) {
            EXPECT_TRUE(winShowing()) << count;
            EXPECT_EQ(roll(), count);
            continue;
        }
        EXPECT_EQ(interstitialShows(), 1);
        EXPECT_EQ(roll(), 0);
        host.advance(0.5f);  // the scripted ad closes a frame after its impression
        EXPECT_TRUE(winShowing());
        EXPECT_EQ(analytics.count("AdImpression_GameOver_rilvo"), 1);
        EXPECT_EQ(analytics.count("AdClick_GameOver_rilvo"), 1);
    }
}

TEST_F(GameScreenTest, AnInterstitialDueByTimeShowsAtTheFirstLevelEnd) {
    play(0);
    now += 181;
    screen()->OnBallToGoal();
    host.advance(0.6f);
    EXPECT_EQ(interstitialShows(), 1);
    EXPECT_EQ(roll(), 0);
    host.advance(0.5f);
    EXPECT_TRUE(winShowing());
}

TEST_F(GameScreenTest, AnInterstitialThatCannotBePresentedStillLeadsToTheWinDialog) {
    network.showScript.failToPresent = true;
    play(0);
    now += 181;
    screen()->OnBallToGoal();
    host.advance(0.6f);
    host.advance(1);
    EXPECT_TRUE(winShowing());
}

TEST_F(GameScreenTest, WithoutAnInterstitialTheCountGrowsAndLaterLevelsAskForARating) {
    struct Case {
        int level;
        int ratings;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}, {120, 1}};
    for (const Case& c : cases) {
        network.queueLoadOutcome(sdk::AdFormat::Interstitial, sdk::LoadOutcome::failure("no fill"));
        network.queueLoadOutcome(sdk::AdFormat::Interstitial, sdk::LoadOutcome::failure("no fill"));
        host.settings().setInt("levelRollPlayCount", 5);
        sdk::NativeBridge::resetToDesktop();
        play(c.level);
        if (auto* ads = Tavik::AdHelper::instance.get()) {
            ASSERT_FALSE(ads->IsInterstitialAdReady());
        }
        screen()->OnBallToGoal();
        host.advance(0.6f);
        EXPECT_TRUE(winShowing()) << c.level;
        EXPECT_EQ(roll(), 6) << c.level;
        EXPECT_EQ(sdk::NativeBridge::rateRequests(), c.ratings) << c.level;
    }
}

TEST_F(GameScreenTest, AnEarnedHintIsRevealedCellByCellAndTogglesForFree) {
    play(0);
    HintChain* h = hints();
    const int cells = int(board()->level.hintPath.size());
    ASSERT_EQ(board()->hintRegion->childCount(), cells);
    ASSERT_TRUE(host.tap("Canvas/Play/Top/Hint"));
    host.step(2);
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::RewardedConfirm));
    host.advance(0.5f);
    ASSERT_TRUE(host.tap(DialogController::instance->current->gameObject()->find("Panel/Watch")));
    host.advance(0.3f);  // the video pays, the reveal starts
    EXPECT_TRUE(h->usedHint);
    EXPECT_TRUE(h->hintBeginShowing);
    auto shown = [&] {
        int n = 0;
        for (int i = 0; i < cells; ++i) n += board()->hintRegion->child(i)->activeSelf();
        return n;
    };
    EXPECT_LT(shown(), cells);
    // A press during the reveal changes nothing.
    host.tap("Canvas/Play/Top/Hint");
    host.advance(0.1f * float(cells) + 0.2f);
    EXPECT_EQ(shown(), cells);
    EXPECT_TRUE(h->hintShowing);
    host.tap("Canvas/Play/Top/Hint");
    EXPECT_EQ(shown(), 0);
    host.tap("Canvas/Play/Top/Hint");
    EXPECT_TRUE(h->hintBeginShowing);
    EXPECT_FALSE(DialogController::IsDialogShowing(DialogType::RewardedConfirm));
}

// Opened first (quartet --scene 5), without passing home, the game still has the ads helper home leaves running.
TEST_F(GameScreenTest, OpenedFirstTheGameStillOffersTheVideoHint) {
    host.settings().setInt("currentLevel", 0);
    host.loadScene(5);
    host.advance(1.6f);
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->hintButton->interactable());
}

// The board's own hint entry runs the same flow as the hint button: the video question, then the reveal.
TEST_F(GameScreenTest, TheBoardsShowHintAsksForAVideoThenRevealsTheEarnedHint) {
    play(0);
    board()->ShowHint();
    host.step(2);
    EXPECT_TRUE(DialogController::IsDialogShowing(DialogType::RewardedConfirm));
    hints()->usedHint = true;
    board()->ShowHint();
    EXPECT_TRUE(hints()->hintBeginShowing);
}

TEST_F(GameScreenTest, ADragHidesAShowingHintButNotOneBeingRevealed) {
    play(0);
    HintChain* h = hints();
    h->OnHintRewardEarned();
    host.step(2);
    ASSERT_TRUE(h->hintBeginShowing);
    // A drag that goes nowhere: toward the board's edge from the corner tile.
    auto wiggle = [&] {
        RilvoBall::Tile* corner = board()->TileAt({0, 0});
        ASSERT_NE(corner, nullptr);
        host.drag(screenPoint(corner->GetLocalPosition({0, 0})), screenPoint(corner->GetLocalPosition({-1, 0})), 4);
    };
    wiggle();
    EXPECT_TRUE(h->hintBeginShowing || h->hintShowing);
    host.advance(2);
    ASSERT_TRUE(h->hintShowing);
    wiggle();
    EXPECT_FALSE(h->hintShowing);
    EXPECT_EQ(board()->hintRegion->getComponentsInChildren<RilvoBall::TileHint>().size(), 0u);
}

TEST_F(GameScreenTest, AVideoClosedEarlyOrMissingGrantsNoHint) {
    network.showScript.reward = false;
    play(0);
    host.tap("Canvas/Play/Top/Hint");
    host.advance(0.5f);
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::RewardedConfirm));
    host.tap(DialogController::instance->current->gameObject()->find("Panel/Watch"));
    host.advance(1);
    EXPECT_FALSE(hints()->usedHint);
    EXPECT_FALSE(hints()->hintShowing);
    // Confirming once the video has stopped being ready: nothing shows, nothing is granted.
    network.mode = sdk::AdsMode::Off;
    Tavik::AdHelper::instance->LoadRewardedAd();
    host.step(2);
    hints()->ShowHintRewardedAd();
    host.advance(1);
    EXPECT_FALSE(hints()->usedHint);
}

TEST_F(GameScreenTest, TheHintButtonIsLiveOnlyWithAVideoOrAnEarnedHint) {
    network.mode = sdk::AdsMode::Off;
    play(0);
    host.advance(1.1f);
    EXPECT_FALSE(screen()->hintButton->interactable());
    EXPECT_EQ(screen()->hintButtonImage->sprite()->key, "slidingball/icon_hint_off");
    hints()->usedHint = true;
    host.advance(1.1f);
    EXPECT_TRUE(screen()->hintButton->interactable());
    EXPECT_EQ(screen()->hintButtonImage->sprite()->key, "slidingball/icon_hint");
}

TEST_F(GameScreenTest, AfterTheRunConnectsTheHintButtonDoesNothing) {
    play(0);
    hints()->usedHint = true;
    solve();
    hints()->ShowHint();
    host.step(2);
    EXPECT_FALSE(hints()->hintBeginShowing);
    EXPECT_FALSE(DialogController::IsDialogShowing(DialogType::RewardedConfirm));
}

TEST_F(GameScreenTest, BackOpensThePauseDialogWhoseMenuLeadsToTheLevelList) {
    play(0);
    host.pressKey(engine::Key::Back);
    host.step(2);
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::RilvoPause));
    host.advance(0.5f);
    host.pressKey(engine::Key::Back);  // back closes it again
    host.advance(0.5f);
    EXPECT_FALSE(DialogController::IsDialogShowing());
    EXPECT_EQ(scene(), 5);
    ASSERT_TRUE(host.tap("Canvas/Play/Top/Pause"));
    host.advance(0.5f);
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::RilvoPause));
    ASSERT_TRUE(host.tap(DialogController::instance->current->gameObject()->find("Panel/Menu")));
    settle(2);
    EXPECT_EQ(scene(), 4);
}

TEST_F(GameScreenTest, AMissingLevelIsReportedAndLeadsBackToTheList) {
    play(240);
    EXPECT_TRUE(host.logs().contains("level 240 could not be loaded"));
    ASSERT_TRUE(DialogController::IsDialogShowing(DialogType::Ok));
    host.advance(0.5f);
    ASSERT_TRUE(host.tap(DialogController::instance->current->gameObject()->find("Panel/Ok")));
    settle(2);
    EXPECT_EQ(scene(), 4);
}

}  // namespace

namespace {

// The shipped app from its own home screen: the card opens the list, the list opens the level.
TEST(BallGameInApp, TheHomeCardLeadsToTheListAndTheListToTheLevel) {
    const auto oldRoot = engine::assets::root();
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
    {
        engine::TestHost host;
        engine::NullRenderBinding render{host.world(), {720, 1280, 320, {}}};
        registerAppScenes(host.world());
        host.settings().setInt("modeLocked", 0);
        host.settings().setInt("unlocked_level_Classic_0", 1);
        host.loadScene(0);
        host.step(3);
        ASSERT_TRUE(host.tap("UICanvas/MainScreen/Menu-Level/btn-play-Rilvo"));
        host.advance(1.5f);
        ASSERT_EQ(host.world().activeSceneIndex(), 4);
        ASSERT_TRUE(host.tap("Canvas/Levels/Viewport/Content/Level2"));
        host.advance(1.5f);
        ASSERT_EQ(host.world().activeSceneIndex(), 5);
        ASSERT_NE(RilvoBall::Board::instance.get(), nullptr);
        EXPECT_TRUE(RilvoBall::Board::instance->hasLevel);
        EXPECT_EQ(RilvoBall::Board::instance->levelNameText->text(), "2");
    }
    engine::assets::setRoot(oldRoot);
}

}  // namespace
