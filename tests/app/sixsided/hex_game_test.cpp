// The six-sided game played as a player plays it: pieces dragged from the tray onto the board, a level to its end
// and on to the next, the level-end branches with scripted ads and a set clock, the dialogs' buttons and the back
// key.
#include <filesystem>
#include <string>

#include "engine/backend/null/test_host.h"
#include "engine/core/time.h"
#include "engine/storage/prefs.h"
#include "engine/storage/settings_store.h"
#include "sdk/ads/ad_network.h"
#include "sdk/bridge/native_bridge.h"
#include "shell/secure_prefs.h"
#include "sixsided/complete_dialog.h"
#include "sixsided/mono_utils.h"
#include "sixsided/level_state_prefs.h"
#include "sixsided/world_progress_prefs.h"
#include "hex_game_fixture.h"

namespace HivoPuzzle::testing {
namespace {

using HexPlayTest = HexGameTest;

// Plays the game mainly through pointer, tap and key input and checks both what the player sees
// and what is stored. A test opens a level through the fixture, drags pieces onto cells, then
// advances time far enough for a landing (0.6 s) or for the fade and the dialog (about 1.5 s).
// Results are read from PuzzleState, the level and world prefs, the scripted ad network and the
// dialog controller. A parameterised suite covers how a level ends, by completion counter, time
// since the last ad and level number.
TEST_F(HexPlayTest, ALevelPlayedByDragsEndsStoresItsProgressAndLeadsToTheNext) {
    openLevel(1);
    EXPECT_EQ(host.find("Canvas/TopBar/LevelText")->getComponent<engine::Text>()->text(), "Level 1");
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 1), 1);  // the screen's start

    place(piece(0), {0, 0});
    EXPECT_EQ(piece(0).status, PieceStatus::OnBoard);
    EXPECT_EQ(piece(0).boardPositions, (std::vector<Cell>{{0, 0}, {0, 1}}));
    EXPECT_TRUE(PuzzleState::isPlaying);
    place(piece(1), {1, 0});
    EXPECT_FALSE(PuzzleState::isPlaying);
    EXPECT_EQ(WorldProgressPrefs::GetUnlockedLevel(1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("levelHivoPlayCount"), 1);
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 1), 3);  // the start and two placements
    // The record keeps one cell per piece: piece 0 covers (0,0) and (0,1) but is saved as "0,0"
    // alone.
    EXPECT_EQ(LevelStatePrefs::GetLevelData(1, 1),
              R"({"piecesPrefs":[{"id":0,"boardPosition":"0,0"},{"id":1,"boardPosition":"1,0"}]})");

    // A touch after the end does nothing.
    host.drag(host.screenPointOf(piece(0).tileCenter()->gameObject()), {360, 200});
    EXPECT_EQ(piece(0).status, PieceStatus::OnBoard);

    host.advance(1.5f);
    ASSERT_TRUE(dialogShowing(DialogType::Complete));
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Next"));
    host.advance(1.5f);
    // The scene index was 3 before the tap as well, so it is the level number and the title text
    // that show the move to the next level.
    EXPECT_EQ(host.world().activeSceneIndex(), 3);
    EXPECT_EQ(PuzzleState::currentLevel, 2);
    EXPECT_EQ(host.find("Canvas/TopBar/LevelText")->getComponent<engine::Text>()->text(), "Level 2");
    EXPECT_TRUE(PuzzleState::isPlaying);
}

// The app can be killed a moment after the board fills, before the store's own delayed write and before the
// complete dialog: what a restart reads (the file as it is then) already holds the level's end.
TEST_F(HexPlayTest, TheLevelsEndIsOnDiskAtOnceSoAKillRightAfterItLosesNothing) {
    openLevel(1);
    place(piece(0), {0, 0});
    host.advance(1.5f);  // the store's own write of the first placement has run
    // Only the drag, without the landing time that place() adds, so that the loop below can stop
    // close to the moment the level ends.
    dragTo(piece(1), {1, 0});
    // Goes frame by frame and stops on the first one where play has ended. The limit of 60 turns a
    // landing that never finishes into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 60 && PuzzleState::isPlaying; ++frame) host.step(1);
    ASSERT_FALSE(PuzzleState::isPlaying);
    // With no dialog yet, the values checked below must have been stored by the level's end
    // itself.
    ASSERT_FALSE(dialogShowing(DialogType::Complete));

    const std::filesystem::path copy = host.dataDir() / "after-kill.dat";
    std::error_code ec;
    // No frame runs between the end of play and this copy, so a delayed write gets no chance to
    // fill the file.
    ASSERT_TRUE(std::filesystem::copy_file(host.settings().file(), copy, ec)) << ec.message();
    engine::SettingsStore reread(copy);
    // The progress classes read through the current prefs store, so the reread copy has to be
    // installed for them to see it.
    engine::Prefs::setCurrent(&reread);
    const int unlocked = WorldProgressPrefs::GetUnlockedLevel(1);
    const std::string record = LevelStatePrefs::GetLevelData(1, 1);
    const int plays = reread.getInt("levelHivoPlayCount", 0);
    // The host's store is put back before the expectations and before reread goes out of scope;
    // that is why the values are held in locals.
    engine::Prefs::setCurrent(&host.settings());
    EXPECT_EQ(unlocked, 2);
    EXPECT_NE(record, "");
    EXPECT_EQ(plays, 1);
}

TEST_F(HexPlayTest, ADropThatDoesNotFitGoesBackToTheTray) {
    openLevel(1);
    Piece& pair = piece(0);
    const engine::Vector3 home = pair.transform()->position();
    place(pair, {1, 0});  // its second tile would be off the board
    EXPECT_EQ(pair.status, PieceStatus::OnBottom);
    EXPECT_NEAR(pair.transform()->position().x, home.x, 1e-3f);
    EXPECT_NEAR(pair.transform()->position().y, home.y, 1e-3f);
    // 0.53 is a piece's scale in the tray; it is 1 while the piece is held.
    EXPECT_NEAR(pair.transform()->localScale().x, 0.53f, 1e-3f);
    EXPECT_TRUE(pair.boardPositions.empty());
    // Still the 1 from the screen's start: a drop that does not fit is not counted as a move.
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 1), 1);

    // A tap on a placed piece sends it back and frees its cells.
    place(pair, {0, 0});
    host.tap(host.screenPointOf(pair.tileCenter()->gameObject()));
    host.advance(0.6f);
    EXPECT_EQ(pair.status, PieceStatus::OnBottom);
    EXPECT_FALSE(region().BoardTileAt({0, 0})->hasCover);
}

TEST_F(HexPlayTest, LiftingAPlacedPieceFreesItsCellsAtOnceAndDroppingItBackCountsAgain) {
    openLevel(1);
    Piece& pair = piece(0);
    place(pair, {0, 0});
    ASSERT_EQ(pair.status, PieceStatus::OnBoard);
    // Taken as a baseline, here 2 for the start and the first placement, so the last check sees
    // only the second drop.
    const int moves = LevelStatePrefs::GetPlayCount(1, 1);

    // Must be worked out while the piece still rests on the board, because dragPoints measures the
    // lift from the tiles' present positions and a press moves them.
    auto [from, to] = dragPoints(pair, {0, 0});
    host.pointerDown(from);
    // The press alone, with no move after it, takes the piece off the board and frees both cells.
    EXPECT_EQ(pair.status, PieceStatus::Dragging);
    EXPECT_TRUE(pair.boardPositions.empty());
    EXPECT_FALSE(region().BoardTileAt({0, 0})->hasCover);
    EXPECT_FALSE(region().BoardTileAt({0, 1})->hasCover);

    // Back onto the same cells, below the lift.
    host.pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
    host.pointerMove(to);
    host.pointerUp(to);
    host.advance(0.6f);
    EXPECT_EQ(pair.status, PieceStatus::OnBoard);
    EXPECT_EQ(pair.boardPositions, (std::vector<Cell>{{0, 0}, {0, 1}}));
    EXPECT_TRUE(region().BoardTileAt({0, 0})->hasCover);
    EXPECT_TRUE(region().BoardTileAt({0, 1})->hasCover);
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 1), moves + 1);
}

TEST_F(HexPlayTest, ThePieceLiftsAboveTheFingerAtFullSize) {
    openLevel(1);
    Piece& pair = piece(0);
    // Kept from before the press: the piece rises away from the finger, so its later screen point
    // would be another place.
    const engine::Vector2 at = host.screenPointOf(pair.tileCenter()->gameObject());
    host.pointerDown(at);
    host.advance(0.1f);
    EXPECT_EQ(pair.status, PieceStatus::Dragging);
    EXPECT_NEAR(pair.transform()->localScale().x, 1.f, 1e-3f);
    float lowest = 1e9f;
    for (auto& t : pair.tiles) lowest = std::min(lowest, t->transform()->position().y);
    const engine::Vector3 finger = engine::Camera::main()->screenToWorldPoint({at.x, at.y, 0});
    // The lift was measured at tray size on the centre tile, the lowest tile of this piece.
    EXPECT_NEAR(lowest - finger.y, Piece::kLift, 0.05f);
    // Let go where it was pressed, over the tray, so the piece finds no fit and returns.
    host.pointerUp(at);
    host.advance(0.6f);
    EXPECT_EQ(pair.status, PieceStatus::OnBottom);
}

TEST_F(HexPlayTest, TheHighlightMarksTheCellsWhileThePieceFitsAndReusesItsMarkers) {
    openLevel(1);
    engine::GameObject* highlights = MonoUtils::instance->highlightsTransform.get();
    // Counts the active markers only; inactive children are ones waiting in the pool.
    auto lit = [&] {
        int n = 0;
        for (int i = 0; i < highlights->childCount(); ++i) n += highlights->child(i)->activeSelf();
        return n;
    };
    // Three rounds, because one could not show reuse: markers made anew for each fit would leave
    // six children instead of two.
    for (int round = 0; round < 3; ++round) {
        auto [from, to] = dragPoints(piece(0), {0, 0});
        host.pointerDown(from);
        host.pointerMove({from.x, from.y + 30});
        EXPECT_EQ(lit(), 0) << "no fit over the tray";
        host.pointerMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        host.pointerMove(to);
        EXPECT_EQ(lit(), 2) << "one marker under each tile of the pair";
        host.pointerUp(to);
        // Checked before any time passes, so the highlight has to go with the release and not with
        // the end of the glide.
        EXPECT_EQ(lit(), 0) << "the release clears the highlight";
        host.advance(0.6f);
        ASSERT_EQ(piece(0).status, PieceStatus::OnBoard);
        host.tap(host.screenPointOf(piece(0).tileCenter()->gameObject()));  // back to the tray
        host.advance(0.6f);
    }
    EXPECT_LE(highlights->childCount(), 2) << "markers come from the pool";
}

TEST_F(HexPlayTest, ReplaySendsThePlacedPiecesBackAndTheLevelCanBePlayedAgain) {
    openLevel(1);
    solveSmall();
    host.advance(1.5f);
    ASSERT_TRUE(dialogShowing(DialogType::Complete));
    // Three by now: the start and two placements. Replay must leave this number as it is.
    const int moves = LevelStatePrefs::GetPlayCount(1, 1);
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Replay"));
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Menu"));  // a second choice while it closes: ignored
    host.advance(1.5f);
    EXPECT_EQ(host.world().activeSceneIndex(), 3);
    EXPECT_TRUE(PuzzleState::isPlaying);
    for (int id : {0, 1}) {
        EXPECT_EQ(piece(id).status, PieceStatus::OnBottom) << id;
        EXPECT_NEAR(piece(id).transform()->localScale().x, 0.53f, 1e-3f);
        // The board fades at the level's end, so replay has to bring each tile back to full
        // opacity as well as to the tray.
        for (auto& t : piece(id).tiles) EXPECT_FLOAT_EQ(t->getComponent<engine::Image>()->color().a, 1.f);
    }
    EXPECT_EQ(LevelStatePrefs::GetPlayCount(1, 1), moves);
    solveSmall();
    host.advance(1.5f);
    EXPECT_TRUE(dialogShowing(DialogType::Complete));
    // The second solve counts as a further completion, even though it is the same level.
    EXPECT_EQ(engine::Prefs::GetInt("levelHivoPlayCount"), 2);
}

TEST_F(HexPlayTest, NextTappedTwiceGoesOnOneLevel) {
    openLevel(1);
    solveSmall();
    host.advance(1.5f);
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Next"));
    // The second tap comes before any frame has run since the first. If both counted, the game
    // would go on to level 3.
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Next"));
    host.advance(2);
    EXPECT_EQ(PuzzleState::currentLevel, 2);
    EXPECT_EQ(host.world().activeSceneIndex(), 3);
}

TEST_F(HexPlayTest, MenuGoesToLevelSelectionWithTheNextLevelOpen) {
    openLevel(1);
    solveSmall();
    host.advance(1.5f);
    EXPECT_TRUE(host.tap("CompleteDialog(Clone)/Panel/Menu"));
    host.advance(1.5f);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST_F(HexPlayTest, NextAfterTheWorldsLastLevelGoesToLevelSelection) {
    CompleteDialog::GoToNextLevel();  // level 1: the next level
    EXPECT_EQ(PuzzleState::currentLevel, 2);
    // At level 250 there is no next level in this world: the number stays and scene 2 opens
    // instead.
    PuzzleState::currentLevel = 250;
    CompleteDialog::GoToNextLevel();
    host.advance(1);
    EXPECT_EQ(PuzzleState::currentLevel, 250);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST_F(HexPlayTest, TwoQuickDropsOnTheSameCellsCoverThemOnce) {
    openLevel(1);
    // The pair is dropped a little off (0,0)-(0,1) and glides there slowly; before it arrives the single piece
    // is dropped on (0,1).
    engine::Time::setTimeScale(0.1f);
    // The offset of 0.3 world units leaves the piece a distance to glide, and two moves keep the
    // frames spent on the drag few.
    dragTo(piece(0), {0, 0}, 2, {0.3f, 0, 0});
    ASSERT_EQ(piece(0).status, PieceStatus::OnTween);
    dragTo(piece(1), {0, 1}, 2);
    EXPECT_EQ(piece(0).status, PieceStatus::OnTween);
    engine::Time::setTimeScale(1);
    host.advance(0.6f);
    EXPECT_EQ(piece(0).status, PieceStatus::OnBoard);
    // The cells belong to the pair although it had not arrived when the second piece was dropped;
    // that piece goes back to the tray and can still be placed on (1,0).
    EXPECT_EQ(piece(1).status, PieceStatus::OnBottom);
    place(piece(1), {1, 0});
    host.advance(1.5f);
    // One completion, not two: an overlapping landing must not end the level a second time.
    EXPECT_EQ(engine::Prefs::GetInt("levelHivoPlayCount"), 1);
    EXPECT_TRUE(dialogShowing(DialogType::Complete));
}

TEST_F(HexPlayTest, BackKeyPausesTheGameAndClosesThePause) {
    openLevel(1);
    host.pressKey(engine::Key::Back);
    host.advance(0.5f);
    EXPECT_TRUE(dialogShowing(DialogType::HivoLevelPause));
    // The same key that opened the pause now closes it, and the game scene stays loaded.
    host.pressKey(engine::Key::Back);
    host.advance(0.5f);
    EXPECT_FALSE(DialogController::IsDialogShowing());
    EXPECT_EQ(host.world().activeSceneIndex(), 3);

    // The pause button and its menu: back to level selection.
    EXPECT_TRUE(host.tap("Canvas/TopBar/Pause"));
    host.advance(0.5f);
    ASSERT_TRUE(dialogShowing(DialogType::HivoLevelPause));
    EXPECT_TRUE(host.tap("Pause(Clone)/Panel/Menu"));
    host.advance(1.5f);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST_F(HexPlayTest, BackKeyOnTheCompleteDialogGoesToLevelSelection) {
    openLevel(1);
    solveSmall();
    host.advance(1.5f);
    ASSERT_TRUE(dialogShowing(DialogType::Complete));
    host.pressKey(engine::Key::Back);
    host.advance(1.5f);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST_F(HexPlayTest, AMissingLevelSaysSoAndGoesBackToLevelSelection) {
    // The fixture writes files for levels 1 and 2 only, so level 7 has none to load.
    openLevel(7);
    ASSERT_TRUE(dialogShowing(DialogType::Ok));
    EXPECT_FALSE(PuzzleState::isPlaying);
    EXPECT_TRUE(host.logs().contains("level 7"));
    EXPECT_TRUE(host.tap("Ok(Clone)/Panel/Ok"));
    host.advance(1.5f);
    EXPECT_EQ(host.world().activeSceneIndex(), 2);
}

TEST_F(HexPlayTest, TheScreensAndTheInterstitialAreLogged) {
    // Collects the names of the logged screens in order, so back() is the latest one.
    auto screens = [&] {
        std::vector<std::string> out;
        for (const sdk::AnalyticsEvent& e : analytics.events())
            if (e.name == sdk::Analytics::kEventScreenView) out.push_back(*e.parameter(sdk::Analytics::kParameterScreenName));
        return out;
    };
    // The home scene comes first because it sets up the run's services, which the later scenes log
    // through.
    host.loadScene(0);
    host.step(3);
    host.loadScene(2);
    host.step(3);
    EXPECT_EQ(screens().back(), "GamePlayLevelHivoSelect");
    host.loadScene(3);
    host.step(3);
    EXPECT_EQ(screens().back(), "GamePlayLevelHivo");
    // Two completions already counted make the next one the third, which shows the interstitial;
    // the script then has it clicked, so one impression and one click are expected.
    engine::Prefs::SetInt("levelHivoPlayCount", 2);
    network.showScript.click = true;
    solveSmall();
    host.advance(1.5f);
    EXPECT_EQ(analytics.count("AdImpression_GameOver_jigsaw"), 1);
    EXPECT_EQ(analytics.count("AdClick_GameOver_jigsaw"), 1);
}

// ---- The level's end: counter, pacing, interstitial and rating ----

struct EndCase {
    // One way for a level to end: the state before the last piece lands, then what must follow.
    // counterAfter is 0 when an ad was shown and counterBefore plus one otherwise.
    const char* name;
    int counterBefore;
    bool interstitialLoads;
    double secondsSinceAd;
    int level;
    bool adShown;
    int counterAfter;
    bool rating;
};

class HexLevelEndTest : public HexGameTest, public ::testing::WithParamInterface<EndCase> {
protected:
    // Supplies just the levels the cases open: 1, and 3 and 4 on either side of the rating rule.
    HexLevelEndTest() : HexGameTest({{1, kSmallLevel}, {3, kSmallLevel}, {4, kSmallLevel}}) {}
};

TEST_P(HexLevelEndTest, TheDialogFollowsTheAdOrTheRating) {
    const EndCase& c = GetParam();
    engine::Prefs::SetInt("levelHivoPlayCount", c.counterBefore);
    // Replaces the fixture's time of the last ad and must come before the level opens. A float of
    // this size moves in steps of 128 s, so with now at 1700000000 a case of 10 s is stored as 0 s
    // ago and one of 200 s as 256 s ago; cases a few seconds apart would not differ.
    engine::Prefs::SetFloat("lastad", float(now - c.secondsSinceAd));
    // Queued before the home scene starts the ads. Several failures, not one, so that further load
    // attempts come back empty too.
    if (!c.interstitialLoads)
        for (int i = 0; i < 4; ++i)
            network.queueLoadOutcome(sdk::AdFormat::Interstitial, sdk::LoadOutcome::failure("no fill"));
    // The interstitial stays up until the test closes it, which lets the dialog be checked both
    // before and after the close.
    network.showScript.closeAfterFrames = sdk::AdNetwork::kManual;
    openLevel(c.level);
    // The count before the end, so that only an interstitial caused by this completion is
    // measured.
    const int shows = network.counts(sdk::AdFormat::Interstitial).shows;
    solveSmall();
    // Short on purpose: the level has just ended and the dialog must still be waiting for the
    // fade.
    host.advance(0.1f);
    EXPECT_FALSE(dialogShowing(DialogType::Complete)) << "the board fades first";
    host.advance(1.f);
    EXPECT_EQ(network.counts(sdk::AdFormat::Interstitial).shows - shows, c.adShown ? 1 : 0);
    EXPECT_EQ(engine::Prefs::GetInt("levelHivoPlayCount"), c.counterAfter);
    EXPECT_EQ(sdk::NativeBridge::rateRequests(), c.rating ? 1 : 0);
    // The dialog opens by itself exactly when no interstitial stands in front of it.
    EXPECT_EQ(dialogShowing(DialogType::Complete), !c.adShown);
    if (c.adShown) {
        network.closeShown();
        host.advance(0.5f);
        EXPECT_TRUE(dialogShowing(DialogType::Complete)) << "opens when the interstitial closes";
    }
}

// The cases differ in few values at a time. Counters 0 and 1 show nothing, 2 shows the ad and
// returns to 0, and 5 with no ad loaded goes on to 6. PacingDue shows an ad at counter 0 because
// enough time has passed, and levels 3 and 4 differ only in the rating request.
INSTANTIATE_TEST_SUITE_P(
    Branches, HexLevelEndTest,
    ::testing::Values(EndCase{"FirstCompletion", 0, true, 10, 1, false, 1, false},
                      EndCase{"SecondCompletion", 1, true, 10, 1, false, 2, false},
                      EndCase{"ThirdCompletionShowsTheAd", 2, true, 10, 1, true, 0, false},
                      EndCase{"CounterAboveTwoWithoutAnAd", 5, false, 10, 1, false, 6, false},
                      EndCase{"PacingDue", 0, true, 200, 1, true, 0, false},
                      EndCase{"LevelThreeAsksNoRating", 0, true, 10, 3, false, 1, false},
                      EndCase{"LevelFourAsksForARating", 0, true, 10, 4, false, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HexPlayTest, AnInterstitialThatNeverClosesStillLeadsToTheDialog) {
    ASSERT_TRUE(endWithAnInterstitialLeftOpen());
    EXPECT_FALSE(dialogShowing(DialogType::Complete));
    // Brackets the fallback: after these 3 s the dialog is still held back, and after 2.5 s more
    // it has opened without any close from the network.
    host.advance(3.f);
    EXPECT_FALSE(dialogShowing(DialogType::Complete));
    host.advance(2.5f);
    EXPECT_TRUE(dialogShowing(DialogType::Complete));
    EXPECT_TRUE(host.logs().contains("did not report its close"));
    // A late close opens no second dialog.
    network.closeShown();
    host.advance(0.5f);
    // Counts the controller's dialogs, because a flag that a dialog is showing would look the same
    // with two of them.
    EXPECT_EQ(DialogController::instance->dialogs.size(), 1u);
}

TEST_F(HexPlayTest, ResumingTheAppDuringTheInterstitialOpensTheDialog) {
    ASSERT_TRUE(endWithAnInterstitialLeftOpen());
    // Pausing and resuming the world stands for the app leaving the screen and coming back.
    // closeShown() is not called, and half a second is less than the wait for the fallback, so the
    // resume itself must open the dialog.
    host.world().setPaused(true);
    host.step();
    host.world().setPaused(false);
    host.advance(0.5f);
    EXPECT_TRUE(dialogShowing(DialogType::Complete));
}

}  // namespace
}  // namespace HivoPuzzle::testing
