// The falling-bricks modes on the game screen: a challenge level from its file, its clock, the continue offer,
// stars and unlocks, the next level; the saved classic game across a restart; and the one routing table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/key.h"
#include "engine/storage/assets.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/block_game_tables.h"
#include "fallingbricks/continue_dialog.h"
#include "fallingbricks/end_game_panel.h"
#include "fallingbricks/game_routes.h"
#include "fallingbricks/game_save_data.h"
#include "fallingbricks/world_level_prefs.h"
#include "game_fixture.h"
#include "shell/coin_wallet.h"
#include "shell/dialog_controller.h"
#include "shell/secure_prefs.h"

namespace bricks_test {
namespace {

using Drobix::BlockGameSettings;
using Drobix::GameSaveData;
using Drobix::GameState;
using Drobix::WorldLevelPrefs;
using engine::Key;
namespace Routes = Drobix::GameRoutes;

// Fixture for the challenge mode, adding level setup and a quick win to what GameTest offers. The
// helpers return nothing because the ASSERT macros can be used only in void functions.
class ChallengeTest : public GameTest {
protected:
    // Stores the mode, world and level before start(), because the game picks its level from these
    // settings as it opens. Settings changed after start() would not alter the level already on
    // the field.
    void startLevel(int world, int level) {
        BlockGameSettings::SetGameMode(1);
        WorldLevelPrefs::SetCurrentWorld(world);
        WorldLevelPrefs::SetCurrentLevel(world, level);
        start();
    }
    // Replaces the level's cells by row 0 full but for column 0, and drops an upright bar there: the level is
    // cleared.
    void winByOneRow() {
        // The level's own cells must go first, or clearing the single row would leave some of them
        // and the level would not be won.
        if (Brick* lb = mc()->levelBrick.get()) mc()->RemoveBrick(lb);
        mc()->SpawnStaticBrick(rowBut(0, {0}), Drobix::Rules::kLevelBrickType);
        // The upright bar in column 0 drops its lowest cell into the gap at (0, 0), which makes
        // ten cells in row 0. The nine level cells go with the row. The bar's three other cells
        // stay on the field, but they are not level cells, so the win comes all the same.
        control(5, {0, 6});
        host.pressKey(Key::Space);
        ASSERT_TRUE(stepUntil([&] { return mc()->gameState == GameState::ENDGAME; }, 4));
        host.advance(2.5f);  // the panel, then its stars one by one with their sounds
    }
    // Gives the continue offer if it is the dialog now open, and null when there is no controller,
    // no open dialog, or a dialog of another kind such as the pause. Tests poll it and ask again
    // after each wait instead of keeping the pointer, since the dialog may have closed.
    Drobix::ContinueDialog* offer() {
        auto* dc = DialogController::instance.get();
        return dc && dc->current ? dynamic_cast<Drobix::ContinueDialog*>(dc->current.get()) : nullptr;
    }
};

TEST_F(ChallengeTest, ALevelPlacesItsCellsWithItsTimeAndSpeed) {
    startLevel(1, 1);
    ASSERT_NE(mc()->levelBrick.get(), nullptr);
    auto level = BlockGameSettings::LoadLevelData(1, 1);
    // The expected cells, time and difficulty are read from the same level file, so these checks
    // hold when the level is edited. The clock texts below are fixed and do depend on its time.
    EXPECT_EQ(mc()->levelBrick->Offsets().size(), Drobix::ParseBrickPositions(level->bricks).size());
    EXPECT_EQ(mc()->levelBrick->brickType, Drobix::Rules::kLevelBrickType);
    EXPECT_EQ(mc()->levelText->text(), "1-1");
    EXPECT_FLOAT_EQ(mc()->timeLimit, float(level->time));
    EXPECT_EQ(mc()->difficulty, level->difficulty);
    EXPECT_TRUE(mc()->timerRegion->activeSelf());
    EXPECT_FALSE(mc()->goalRegion->activeSelf());
    EXPECT_EQ(mc()->timerTxt->text(), "1:59");  // seconds cut, a frame or two in
    // Another 1.5 seconds take the time left from just under 120 to a little over 118, which is
    // cut to 1:58.
    host.advance(1.5f);
    EXPECT_EQ(mc()->timerTxt->text(), "1:58") << mc()->passTime;
    // A challenge writes no classic save.
    host.pressKey(Key::Space);
    // Long enough for the dropped brick to land and the next one to spawn, the moment at which a
    // classic game writes its save.
    host.advance(3);
    EXPECT_FALSE(std::filesystem::exists(GameSaveData::SaveFilePath()));
}

// Each continue costs one star of three, but a win keeps at least one: 0, 1, 2 and 3 continues
// give 3, 2, 1 and 1.
struct StarCase {
    int continues;
    int stars;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ChallengeTest already has.
class ChallengeStars : public ChallengeTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(ChallengeStars, AWinStoresStarsAndOpensTheNextLevel) {
    startLevel(1, 4);
    // The count is set directly instead of playing through the offers. It has to be in place
    // before the win, which works the stars out from it.
    mc()->continueCount = GetParam().continues;
    winByOneRow();
    EXPECT_EQ(played("end_game"), 1);
    EXPECT_EQ(WorldLevelPrefs::GetNumStar(1, 4), GetParam().stars);
    EXPECT_EQ(WorldLevelPrefs::GetUnlockedLevel(1), 5);
    auto* panel = mc()->endGamePanel.get();
    EXPECT_TRUE(panel->starObjs->activeSelf());
    EXPECT_FALSE(panel->highScoreObj->activeSelf());
    EXPECT_TRUE(panel->nextBtn->activeSelf());
    EXPECT_EQ(panel->titleTxt->text(), "COMPLETE!");
    EXPECT_EQ(panel->bannerTxt->text(), "COMPLETE!");  // the banner before the panel says so too
    EXPECT_EQ(panel->bannerImage->sprite(), panel->completeSprite);
    EXPECT_EQ(panel->diffTypeTxt->text(), "SPEED");
    EXPECT_EQ(panel->timeTypeTxt->text(), "TIME LEFT");
    int shown = 0;
    for (auto& s : panel->stars) {
        shown += s->activeSelf();
        if (s->activeSelf()) {
            EXPECT_NEAR(s->transform()->localScale().x, 1.f, 1e-3f);  // grown in, at rest
        }
    }
    EXPECT_EQ(shown, GetParam().stars);
    // Every win earns the first star, so its sound is heard once in each case; the third star's
    // sound belongs to a win without continues.
    EXPECT_EQ(played("star_1"), 1);
    EXPECT_EQ(played("star_3"), GetParam().stars == 3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Continues, ChallengeStars,
                         ::testing::Values(StarCase{0, 3}, StarCase{1, 2}, StarCase{2, 1}, StarCase{3, 1}));

TEST_F(ChallengeTest, AFewerStarReplayKeepsTheBestAndThirtyStarsOpenWorldTwo) {
    // Nine levels at three stars make 27, and level 10 brings them to 30. If the one-star replay
    // overwrote its three, the total would be 28.
    for (int l = 1; l <= 9; ++l) WorldLevelPrefs::SetNumStar(1, l, 3);
    WorldLevelPrefs::SetUnlockedLevel(1, 10);
    WorldLevelPrefs::SetNumStar(1, 10, 3);
    startLevel(1, 10);
    mc()->continueCount = 2;  // one star now
    winByOneRow();
    EXPECT_EQ(WorldLevelPrefs::GetNumStar(1, 10), 3);
    EXPECT_EQ(WorldLevelPrefs::GetUnlockedWorld(), 2);  // 30 stars
    // Next goes to level 11 of the same world.
    ASSERT_TRUE(host.tap("Canvas/Content/EndGamePanel/Frame/Next"));
    host.step(2);
    EXPECT_EQ(WorldLevelPrefs::GetCurrentLevel(1), 11);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kGame);
}

// Level 15 is the last of world 1. The first half wins it with world 2 still closed, the second
// half with it open.
TEST_F(ChallengeTest, NextAfterAWorldsLastLevelGoesOnOnlyIntoAnOpenWorld) {
    startLevel(1, 15);
    winByOneRow();
    // The win does not push the unlocked level on to 16, which does not exist.
    EXPECT_EQ(WorldLevelPrefs::GetUnlockedLevel(1), 15);  // kept at the count
    mc()->OnNextClick();
    host.step(2);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);

    // Opened by hand, as the stars of this one level are far from the 30 that open it.
    WorldLevelPrefs::SetUnlockedWorld(2);
    WorldLevelPrefs::SetCurrentWorld(1);
    startLevel(1, 15);
    winByOneRow();
    mc()->OnNextClick();
    host.step(2);
    EXPECT_EQ(WorldLevelPrefs::GetCurrentWorld(), 2);
    EXPECT_EQ(WorldLevelPrefs::GetCurrentLevel(2), 1);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kGame);
}

TEST_F(ChallengeTest, TimeUpWithTooFewCoinsEndsAtOnce) {
    // One coin short of the first continue, which costs 3.
    CoinWallet::SetCoins(2);
    startLevel(1, 1);
    // Limits are set relative to passTime, because some frames have already run by the time
    // start() returns. This leaves one second.
    mc()->timeLimit = mc()->passTime + 1;
    ASSERT_TRUE(stepUntil([&] { return mc()->gameState == GameState::ENDGAME; }, 3));
    EXPECT_EQ(offer(), nullptr);
    EXPECT_EQ(mc()->timerTxt->text(), "0:00");
    EXPECT_EQ(CoinWallet::GetCoins(), 2);
    EXPECT_EQ(mc()->endGamePanel->bannerTxt->text(), "TIME'S UP");
    EXPECT_EQ(mc()->endGamePanel->bannerImage->sprite(), mc()->endGamePanel->gameoverSprite);
}

TEST_F(ChallengeTest, TheOfferAcceptedAtTheLastSecondBuysTimeAndTheNextCostsMore) {
    CoinWallet::SetCoins(10);
    startLevel(1, 1);
    mc()->timeLimit = mc()->passTime + 6;
    // About 4.8 of the six seconds are left here, and the warning has sounded once.
    host.advance(1.2f);
    EXPECT_EQ(played("warning_time"), 1);
    ASSERT_TRUE(stepUntil([&] { return offer() != nullptr; }, 7));
    EXPECT_TRUE(mc()->IsPaused());
    host.step();
    ASSERT_NE(offer()->yesText.get(), nullptr);
    EXPECT_EQ(offer()->yesText->text(), "YES (7)");
    // The countdown runs on while the game is paused. Of its 7 seconds about 0.8 are left, and the
    // button rounds up, so it shows 1 and not 0.
    host.advance(6.2f);
    EXPECT_EQ(offer()->yesText->text(), "YES (1)");
    // Taken before the tap, since accepting moves the limit itself by 30 seconds.
    const float limit = mc()->timeLimit;
    ASSERT_TRUE(host.tap(offer()->gameObject()->find("Panel/Yes")));
    host.advance(2);  // past where the countdown would have ended
    EXPECT_TRUE(mc()->IsPlaying());
    // The first continue cost 3 of the 10 coins.
    EXPECT_EQ(CoinWallet::GetCoins(), 7);
    EXPECT_EQ(mc()->continueCount, 1);
    EXPECT_FLOAT_EQ(mc()->timeLimit, limit + 30);
    // The flag must be down again, or the clock could not run out a second time and raise the next
    // offer.
    EXPECT_FALSE(mc()->timeUp);
    // The next time-up offers at 5; letting the countdown run out declines it.
    mc()->timeLimit = mc()->passTime + 0.5f;
    ASSERT_TRUE(stepUntil([&] { return offer() != nullptr; }, 3));
    EXPECT_NE(offer()->message->getComponent<engine::Text>()->text().find("5"), std::string::npos);
    // The wait is longer than the 7 second countdown, so it is the countdown that ends the game.
    // The 7 coins would have paid the price of 5, yet a declined offer takes nothing.
    ASSERT_TRUE(stepUntil([&] { return mc()->gameState == GameState::ENDGAME; }, 9));
    EXPECT_EQ(CoinWallet::GetCoins(), 7);
    EXPECT_EQ(played("end_game"), 1);
}

TEST_F(ChallengeTest, ClosingTheOfferByTheBackKeyDeclinesIt) {
    CoinWallet::SetCoins(10);
    startLevel(1, 1);
    mc()->timeLimit = mc()->passTime + 0.5f;
    ASSERT_TRUE(stepUntil([&] { return offer() != nullptr; }, 3));
    host.step(20);
    host.pressKey(Key::Back);
    ASSERT_TRUE(stepUntil([&] { return mc()->gameState == GameState::ENDGAME; }, 2));
    EXPECT_EQ(CoinWallet::GetCoins(), 10);
    host.advance(2);
    // Closing the dialog counts as one refusal: the game ends a single time, and a lost level has
    // no Next button.
    EXPECT_EQ(played("end_game"), 1);
    EXPECT_FALSE(mc()->endGamePanel->nextBtn->activeSelf());
}

TEST_F(ChallengeTest, APauseWhileTheOfferWaitsForALandingResumesAndTheOfferFollows) {
    CoinWallet::SetCoins(10);
    startLevel(1, 1);
    // The test holds this flag up itself. While it is set, timeUp is raised but the offer is held
    // back, which leaves room for a pause in between.
    mc()->resolving = true;  // a landing being settled as the clock runs out
    mc()->timeLimit = mc()->passTime + 0.3f;
    ASSERT_TRUE(stepUntil([&] { return mc()->timeUp; }, 2));
    ASSERT_TRUE(host.tap("Canvas/Content/TopBar/PauseButton"));
    host.step(20);
    ASSERT_TRUE(mc()->IsPaused());
    ASSERT_TRUE(host.tap("Pause(Clone)/Panel/Continue"));
    host.step(30);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_EQ(offer(), nullptr);
    // With the landing settled, the time-up still pending brings the offer, though the pause came
    // and went meanwhile.
    mc()->resolving = false;
    ASSERT_TRUE(stepUntil([&] { return offer() != nullptr; }, 1));
    EXPECT_TRUE(mc()->IsPaused());
    // While the offer is up the pause dialog's continue does not play on behind it.
    mc()->OnResumeClick();
    EXPECT_TRUE(mc()->IsPaused());
}

TEST_F(ChallengeTest, AContinueThatCannotBePaidAnyMoreIsNoContinue) {
    CoinWallet::SetCoins(10);
    startLevel(1, 1);
    mc()->timeLimit = mc()->passTime + 0.5f;
    ASSERT_TRUE(stepUntil([&] { return offer() != nullptr; }, 3));
    host.step(20);
    // The price is checked when Yes is pressed, not only when the offer opens. One coin cannot pay
    // 3, so the game ends with the coin and the continue count untouched.
    CoinWallet::SetCoins(1);  // spent elsewhere while the offer was up
    ASSERT_TRUE(host.tap(offer()->gameObject()->find("Panel/Yes")));
    host.step(5);
    EXPECT_EQ(mc()->gameState, GameState::ENDGAME);
    EXPECT_EQ(mc()->continueCount, 0);
    EXPECT_EQ(CoinWallet::GetCoins(), 1);
}

TEST_F(ChallengeTest, WithNoLevelToOpenThePlayerIsBackOnTheLevelSelectionAndTold) {
    const auto empty = host.dataDir() / "no_levels";
    std::filesystem::create_directories(empty / "sprites");
    // The asset root is shared by the whole test program and outlives the fixture, so the last
    // line puts it back for the tests that follow.
    engine::assets::setRoot(empty);
    BlockGameSettings::SetGameMode(1);
    host.loadScene(Drobix::Scenes::kGame);
    host.step(3);
    EXPECT_EQ(host.world().activeSceneIndex(), Drobix::Scenes::kLevelSelection);
    EXPECT_TRUE(host.logs().contains("nor the first one"));
    engine::GameObject* notice = host.find("Canvas/Content/Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeSelf());
    // The notice takes itself down within this time, without a tap.
    host.advance(3.5f);
    EXPECT_FALSE(notice->activeSelf());
    engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
}

// Neither the end of a challenge nor its replay may delete the classic save or count towards the
// classic high score.
TEST_F(ChallengeTest, AChallengeLeavesASuspendedClassicGameAlone) {
    GameSaveData d;
    d.totalScore = 42;
    d.moveableBrickPosition = {5, 19};
    GameSaveData::Save(d);
    startLevel(1, 1);
    mc()->EndGame(false, false);
    mc()->OnReplayClick();
    host.step(2);
    EXPECT_TRUE(std::filesystem::exists(GameSaveData::SaveFilePath()));
    EXPECT_EQ(BlockGameSettings::GetHighScore(), 0);
}

TEST_F(GameTest, TheClassicGameIsSavedAfterEachSpawnAndComesBackAfterARestart) {
    SecurePrefs::SetInt("difficulty_index", 3);
    start();
    // The lone cell at (0, 18) makes the stack high, which the top row check after the restart
    // relies on.
    land({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 18}});
    Brick* b = control(6, {5, 10});
    host.pressKey(Key::Space);
    // A new current brick means the spawn has happened, and with it the save.
    ASSERT_TRUE(stepUntil([&] { return current() != b; }, 3));
    host.step();
    ASSERT_TRUE(std::filesystem::exists(GameSaveData::SaveFilePath()));
    mc()->score = 17;  // the next save carries the score
    Brick* c = current();
    host.pressKey(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return current() != c; }, 3));
    // Noted right after the second spawn, so it matches what that save holds.
    const auto cellsBefore = fieldCells();
    const Cell moving = current()->brickPos;
    const int type = current()->brickType;
    // The program is killed and started again.
    host.reopenSettings();
    // Leaving for another scene first makes start() build the game anew, so what it shows comes
    // from the file and not from live objects.
    host.loadScene(0);
    host.step();
    start();
    EXPECT_EQ(mc()->score, 17);
    EXPECT_EQ(mc()->difficulty, 3);
    // The landed cells come back together as one static brick of type 0, not of the level type,
    // held in levelBrick. Its offsets are used below directly as field cells.
    EXPECT_EQ(mc()->levelBrick->brickType, 0);
    EXPECT_EQ(current()->brickType, type);
    EXPECT_EQ(current()->brickPos.x, moving.x);
    // The cells come back where they were (the moving brick has had a frame to fall).
    auto after = fieldCells();
    for (auto cell : mc()->levelBrick->Offsets())
        EXPECT_TRUE(std::binary_search(cellsBefore.begin(), cellsBefore.end(), std::pair{cell.x, cell.y}));
    // The four extra cells are those of the moving brick, which is restored separately.
    EXPECT_EQ(mc()->levelBrick->Offsets().size() + 4, after.size());
    // The restored top row keeps new bricks clear of the restored stack.
    EXPECT_EQ(mc()->topRow, 18);
    // The high score is already stored although no game has ended.
    EXPECT_EQ(BlockGameSettings::GetHighScore(), 17);
}

// One way of making a save unusable; spoil is given the path of a good file that has just been
// written.
struct BadSave {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
};

class RefusedSave : public GameTest, public ::testing::WithParamInterface<BadSave> {};

TEST_P(RefusedSave, StartsFreshAtTheStartLevelAndDeletesTheFile) {
    GameSaveData d;
    // Difficulty 6 and score 99 differ from the fresh start's 2 and 0, so anything taken from the
    // file would show.
    d.difficulty = 6;
    d.totalScore = 99;
    d.brickPostions = {{0, 0}, {1, 0}};
    d.moveableBrickPosition = {5, 19};
    d.moveableBrickType = 2;
    GameSaveData::Save(d);
    GetParam().spoil(GameSaveData::SaveFilePath());
    SecurePrefs::SetInt("difficulty_index", 2);
    start();
    EXPECT_EQ(mc()->difficulty, 2);
    EXPECT_EQ(mc()->score, 0);
    EXPECT_EQ(mc()->levelBrick.get(), nullptr);
    EXPECT_TRUE(host.logs().contains("the saved game is not used"));
    // Deleted at the start; the first spawn writes a fresh one.
    Brick* b = current();
    EXPECT_EQ(b->brickPos.x, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedSave,
    ::testing::Values(
        BadSave{"Truncated",
                [](const std::filesystem::path& p) { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); }},
        BadSave{"Altered",
                [](const std::filesystem::path& p) {
                    // Opened for both reading and writing, since output mode alone would empty the
                    // file. Putting one byte near the end then changes the content and leaves the
                    // length as it was.
                    std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
                    f.seekp(std::streamoff(std::filesystem::file_size(p) - 3));
                    f.put('\x55');
                }},
        BadSave{"BrickOffTheField",
                [](const std::filesystem::path&) {
                    // This replaces the file with a properly written save, so it is the content
                    // that is refused. The position is the same as in the good save; type 9 lies
                    // beyond the shapes 0 to 6.
                    GameSaveData d;
                    d.moveableBrickType = 9;
                    d.moveableBrickPosition = {5, 19};
                    GameSaveData::Save(d);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameRoutes, EveryCallGoesToItsScene) {
    using C = Routes::Call;
    // The scene numbers are written out instead of using the named constants, so renumbering a
    // scene shows up here.
    const std::vector<std::pair<C, int>> table{
        {C::Menu, 0},           {C::Replay, 1},           {C::NextLevel, 1},         {C::NextAfterLastLevel, 7},
        {C::LevelMissing, 7},   {C::HomePlayClassic, 1},  {C::HomePlayChallenge, 7}, {C::HomeBack, 0},
        {C::LevelSelectPlay, 1}, {C::LevelSelectBack, 6}};
    for (auto [call, scene] : table) EXPECT_EQ(Routes::SceneFor(call), scene) << int(call);
}

}  // namespace
}  // namespace bricks_test
