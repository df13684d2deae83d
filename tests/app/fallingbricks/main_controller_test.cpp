// The falling-bricks game played headless as a player would: keys and the on-screen controls, on the frame
// clock at 60 frames a second.
#include <gtest/gtest.h>

#include "engine/backend/null/null_render_binding.h"
#include "engine/render/draw_list.h"
#include "engine/render/key.h"
#include "engine/ui/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "fallingbricks/block_game_settings.h"
#include "fallingbricks/end_game_panel.h"
#include "fallingbricks/press_button.h"
#include "game_fixture.h"
#include "services/sound.h"
#include "shell/secure_prefs.h"

namespace bricks_test {
namespace {

using engine::Key;
using Drobix::GameState;

TEST_F(GameTest, AFreshClassicGameSpawnsAtFiveNineteenAndLaterAboveTheStack) {
    start();
    ASSERT_NE(current(), nullptr);
    // Its first fall step is on its first frame.
    EXPECT_EQ(current()->brickPos.x, 5);
    EXPECT_EQ(current()->brickPos.y, 18);
    EXPECT_EQ(mc()->difficulty, 1);
    EXPECT_FLOAT_EQ(current()->normalSpeed, 0.9f);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_EQ(mc()->nextBrick->Offsets().size(), 4u);
    EXPECT_EQ(mc()->next2Brick->Offsets().size(), 4u);
    EXPECT_EQ(mc()->shadowBrick->Offsets().size(), 4u);

    // A brick coming to rest with its top at row 18 lifts later spawns to row 20.
    EXPECT_EQ(mc()->SpawnPoint(), (Cell{5, 19}));
    std::vector<Cell> column;
    for (int y = 0; y < 17; ++y) column.push_back({0, y});
    land(column);
    control(6, {0, 19});  // the square lands on the column: its top at row 18
    ASSERT_TRUE(stepUntil([&] { return mc()->topRow > 0; }));
    EXPECT_EQ(mc()->topRow, 18);
    EXPECT_EQ(mc()->SpawnPoint(), (Cell{5, 20}));
}

TEST_F(GameTest, HoldingLeftStepsAtOnceThenAfterAFifthThenEveryTenth) {
    start();
    Brick* b = control(6, {5, 10});
    b->normalSpeed = b->speed = 100;  // no falling in the way
    const int moves = played("move");
    // The step times, the first one on the frame of the press.
    std::vector<double> at;
    int x = b->brickPos.x;
    host.holdKey(Key::Left);
    for (int f = 0; f < 40; ++f) {
        if (b->brickPos.x != x) at.push_back(b->lastLeftTime), x = b->brickPos.x;
        host.step();
    }
    ASSERT_GE(at.size(), 4u);
    const double frame = engine::TestHost::kStep;
    EXPECT_GT(at[1] - at[0], 0.2);
    EXPECT_LT(at[1] - at[0], 0.2 + frame + 1e-6);
    for (size_t i = 2; i < at.size(); ++i) {
        EXPECT_GT(at[i] - at[i - 1], 0.1);
        EXPECT_LT(at[i] - at[i - 1], 0.1 + frame + 1e-6);
    }
    // Column 0 is the wall: no step and no sound there.
    ASSERT_TRUE(stepUntil([&] { return b->brickPos.x == 0; }));
    const int atWall = played("move");
    host.step(30);
    EXPECT_EQ(b->brickPos.x, 0);
    EXPECT_EQ(played("move"), atWall);
    EXPECT_GT(atWall, moves);
    // A release and a new press step at once.
    host.releaseKey(Key::Left);
    host.holdKey(Key::Right);
    host.step();
    EXPECT_EQ(b->brickPos.x, 1);
    host.releaseKey(Key::Right);
}

TEST_F(GameTest, APressLetGoInTheSameFrameStillStepsOnce) {
    start();
    Brick* b = control(6, {5, 10});
    b->normalSpeed = b->speed = 100;
    mc()->OnLeftPressDown();
    mc()->OnLeftPressUp();
    host.step(20);
    EXPECT_EQ(b->brickPos.x, 4);
    mc()->OnRightPressDown();
    mc()->OnRightPressUp();
    mc()->OnRightPressDown();  // pressed again at once: the tap's step and then the new press's own
    host.step();
    EXPECT_EQ(b->brickPos.x, 5);
    host.step(10);
    EXPECT_EQ(b->brickPos.x, 5);
    host.step(5);
    EXPECT_EQ(b->brickPos.x, 6);
    mc()->OnRightPressUp();
}

TEST_F(GameTest, KeysAsListedAndWasdMoveTurnAndDrop) {
    start();
    Brick* b = control(4, {5, 12});
    b->normalSpeed = b->speed = 100;
    host.pressKey(Key::A);
    EXPECT_EQ(b->brickPos.x, 4);
    host.pressKey(Key::D);
    EXPECT_EQ(b->brickPos.x, 5);
    const auto before = b->Offsets();
    host.pressKey(Key::W);
    EXPECT_NE(b->Offsets(), before);
    host.pressKey(Key::Up);
    host.holdKey(Key::S);
    EXPECT_FLOAT_EQ(b->speed, 100 * Brick::kFastFactor);
    host.releaseKey(Key::S);
    EXPECT_FLOAT_EQ(b->speed, 100.f);
    host.pressKey(Key::Space);
    EXPECT_TRUE(b->dropping);
    EXPECT_EQ(played("fast_move"), 1);
    // A second hard drop of the same brick does nothing; releasing the soft drop restores the level speed.
    host.pressKey(Key::Space);
    EXPECT_EQ(played("fast_move"), 1);
    ASSERT_TRUE(stepUntil([&] { return b->LowestRow() == 0; }, 2));
    host.holdKey(Key::Down);
    host.releaseKey(Key::Down);
    EXPECT_FLOAT_EQ(b->speed, 100.f);
}

TEST_F(GameTest, ABrickLocksHalfASecondAfterItsLastStepThenHighlightsThenReports) {
    start();
    land({{4, 0}, {5, 0}});
    Brick* b = control(6, {4, 3});
    b->normalSpeed = b->speed = 0.001f;  // one row a frame
    ASSERT_TRUE(stepUntil([&] { return b->brickPos.y == 1; }, 1));
    const double restedAt = Brick::FrameNow();
    // A turn during the wait restarts it.
    host.step(15);
    host.pressKey(Key::Up);
    EXPECT_EQ(played("rotate"), 1);
    const double turnedAt = b->lastMoveTime;
    ASSERT_TRUE(stepUntil([&] { return !b->movable; }, 2));
    EXPECT_GT(Brick::FrameNow() - turnedAt, Brick::kLockDelay);
    EXPECT_LT(Brick::FrameNow() - turnedAt, Brick::kLockDelay + 0.05);
    EXPECT_GT(Brick::FrameNow() - restedAt, 0.7);
    EXPECT_FALSE(mc()->holdable);
    EXPECT_EQ(b->parts.front()->image->sprite(), b->sprites[7]);
    EXPECT_NEAR(b->parts.front()->image->color().a, 0.6f, 1e-5);
    const int stops = played("brick_stop");
    host.advance(0.1f);
    EXPECT_EQ(played("brick_stop"), stops);
    host.advance(0.15f);
    EXPECT_EQ(played("brick_stop"), stops + 1);
    EXPECT_EQ(b->parts.front()->image->sprite(), b->sprites[6]);
    EXPECT_EQ(mc()->shadowBrick->Offsets().size(), 0u);
    // The next brick comes 0.2 s later, and a new brick with no room below locks on its first frame.
    ASSERT_TRUE(stepUntil([&] { return current() != b; }, 1));
    Brick* stuck = control(6, {4, 2});
    EXPECT_FALSE(stuck->movable);
}

TEST_F(GameTest, AHardDropFallsARowAFrameOnTheFrameClock) {
    start();
    Brick* b = control(5, {2, 15});
    host.pressKey(Key::Space);
    const int y0 = b->brickPos.y;
    host.step(5);
    EXPECT_EQ(b->brickPos.y, y0 - 5);
    ASSERT_TRUE(stepUntil([&] { return b->LowestRow() == 0; }, 1));
    EXPECT_TRUE(b->movable);  // it still waits out the lock delay on the floor
    ASSERT_TRUE(stepUntil([&] { return !b->movable; }, 0.6f));
}

// Clearing n rows at once with the upright bar dropped into a gap in column 0: the rows vanish, a marker above
// them falls by n, and the points follow the table.
class ClearRows : public GameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClearRows, OneToFourRowsAndTheCellsAboveFallByTheRightCount) {
    const int n = GetParam();
    start();
    std::vector<Cell> cells;
    for (int y = 0; y < 4; ++y) {
        auto row = y < n ? rowBut(y, {0}) : rowBut(y, {0, 8, 9});
        cells.insert(cells.end(), row.begin(), row.end());
    }
    cells.push_back({9, 6});
    land(cells);
    Brick* bar = control(5, {0, 10});
    host.pressKey(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return mc()->clearedLines > 0; }, 3));
    EXPECT_EQ(mc()->clearedLines, n);
    EXPECT_EQ(mc()->score, Drobix::Rules::PointsForRows(n));
    EXPECT_EQ(played("clear_row"), 1);
    auto f = fieldCells();
    EXPECT_TRUE(std::binary_search(f.begin(), f.end(), std::pair{9, 6 - n}));
    EXPECT_FALSE(std::binary_search(f.begin(), f.end(), std::pair{9, 6}));
    // Exactly the bar's leftover cells remain in column 0, sitting on the floor.
    int column0 = 0;
    for (auto [x, y] : f) {
        if (x != 0) continue;
        EXPECT_LT(y, 4 - n);
        ++column0;
    }
    EXPECT_EQ(column0, 4 - n);
    EXPECT_EQ(f.size(), size_t(4 * 10 - 10 * n - 3 * (4 - n) + 4 - n + 1));
    (void)bar;
}

INSTANTIATE_TEST_SUITE_P(Rows, ClearRows, ::testing::Values(1, 2, 3, 4));

TEST_F(GameTest, RowsThreeAndFiveTogetherAndTheLevelStepsWithItsSpeed) {
    start();
    mc()->goalProgress = 8;
    mc()->AddScoreClassic(0);
    std::vector<Cell> cells;
    for (int y = 0; y < 7; ++y) {
        auto row = y == 3 || y == 5 ? rowBut(y, {0}) : rowBut(y, {0, 5});
        cells.insert(cells.end(), row.begin(), row.end());
    }
    land(cells);
    // An upright bar fills column 0 of rows 3 to 6; nothing fills rows 4 and 6.
    land({{0, 0}, {0, 1}, {0, 2}});
    control(5, {0, 12});
    host.pressKey(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return mc()->clearedLines > 0; }, 3));
    EXPECT_EQ(mc()->clearedLines, 2);
    EXPECT_EQ(mc()->score, 3);
    // 8 + 3 = 11 of 10: level 2 with 1 carried, goal 12, bar at 1/12 of its width.
    EXPECT_EQ(mc()->difficulty, 2);
    EXPECT_EQ(mc()->goalProgress, 1);
    EXPECT_EQ(mc()->goalLines, 12);
    EXPECT_EQ(mc()->levelText->text(), "2");
    EXPECT_NEAR(engine::RectTransform::of(mc()->progressBar.get())->sizeDelta().x, 95.f / 12, 1e-3);
    auto f = fieldCells();
    // Row 4 moved down one, row 6 two.
    EXPECT_TRUE(std::binary_search(f.begin(), f.end(), std::pair{1, 3}));
    EXPECT_TRUE(std::binary_search(f.begin(), f.end(), std::pair{1, 4}));
    EXPECT_FALSE(std::binary_search(f.begin(), f.end(), std::pair{1, 5}));
    // The next brick falls at level 2's speed.
    Brick* first = current();
    ASSERT_TRUE(stepUntil([&] { return current() && current() != first; }, 2));
    EXPECT_NEAR(current()->normalSpeed, 0.805f, 1e-5);
}

TEST_F(GameTest, ABrickRestingAtRow20EndsTheGameOnceUnlessItCompletesARow) {
    start();
    std::vector<Cell> column;
    for (int y = 0; y < 19; ++y) column.push_back({9, y});
    land(column);
    // A square on top of the column at row 19..20 ends it.
    Brick* b = control(6, {8, 22});
    b->normalSpeed = b->speed = 0.001f;
    ASSERT_TRUE(stepUntil([&] { return mc()->gameState == GameState::ENDGAME; }, 3));
    EXPECT_EQ(played("end_game"), 1);
    EXPECT_TRUE(mc()->gameOverPanel->activeSelf());
    EXPECT_FALSE(mc()->playBotPanel->activeSelf());
    // A second end (a late landing report) changes nothing.
    mc()->EndGame(true, false);
    mc()->OnBrickStopped();
    host.advance(1);
    EXPECT_EQ(played("end_game"), 1);
    EXPECT_TRUE(mc()->endGamePanel->gameObject()->activeSelf());
    EXPECT_FALSE(mc()->gameOverPanel->activeSelf());
    EXPECT_EQ(current(), b);  // nothing spawned after the end
}

TEST_F(GameTest, CellsAboveTheTopRowAreCutAtTheFieldsTopEdge) {
    engine::NullRenderBinding render{host.world(), {720, 1280, 96, {}}};
    start();
    // An upright bar whose top two cells stand above row 19, as a fresh spawn can.
    Brick* bar = control(5, {5, 19});
    bar->normalSpeed = bar->speed = 100.f;
    host.step();
    const engine::Camera* camera = engine::Camera::main();
    auto* field = engine::RectTransform::of(mc()->brickRegion->parent());
    const engine::Vector2 fieldTop = camera->worldToWindow(field->getWorldCorners()[1].xy());

    engine::DrawList frame;
    engine::UiSystem::of(host.world()).buildDrawList(frame);
    // The clip in force at each quad, by the quad's centre.
    std::vector<std::pair<engine::Vector2, float>> clipTopAt;  // centre, top of the clip (or -inf)
    std::vector<float> tops{-1e9f};
    for (const engine::DrawCommand& c : frame.commands()) {
        if (c.kind == engine::DrawKind::PushClip) tops.push_back(std::max(tops.back(), frame.clip(c).yMin()));
        if (c.kind == engine::DrawKind::PopClip) tops.pop_back();
        if (c.kind != engine::DrawKind::Quad) continue;
        const auto& q = frame.quad(c);
        clipTopAt.push_back({(q.corners[0] + q.corners[2]) * 0.5f, tops.back()});
    }
    int above = 0;
    for (const auto& part : bar->parts) {
        const auto corners = engine::RectTransform::of(part->image->gameObject())->getWorldCorners();
        const engine::Vector2 at = camera->worldToWindow(((corners[0] + corners[2]) * 0.5f).xy());
        if (at.y >= fieldTop.y) continue;
        ++above;
        bool cut = false, drawn = false;
        for (const auto& [centre, top] : clipTopAt)
            if (std::abs(centre.x - at.x) < 1.5f && std::abs(centre.y - at.y) < 1.5f) {
                drawn = true;
                cut = cut || top >= fieldTop.y - 0.5f;
            }
        EXPECT_TRUE(drawn && cut) << "cell " << part->pos.x << "," << part->pos.y;
    }
    EXPECT_GT(above, 0) << "the bar stands above the field";
}

TEST_F(GameTest, ABrickReachingRow20ThatCompletesARowClearsAndPlaysOn) {
    start();
    std::vector<Cell> cells = rowBut(17, {9});
    for (int y = 0; y < 17; ++y) cells.push_back({9, y});
    land(cells);
    // The upright bar rests in column 9 on rows 17 to 20 and completes row 17.
    Brick* b = control(5, {9, 22});
    b->normalSpeed = b->speed = 0.001f;
    ASSERT_TRUE(stepUntil([&] { return mc()->clearedLines == 1; }, 3));
    EXPECT_EQ(mc()->topRow, 20);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_EQ(played("end_game"), 0);
    ASSERT_TRUE(stepUntil([&] { return current() != b; }, 1));
    EXPECT_EQ(mc()->SpawnPoint().y, 22);  // above the highest top ever reached
}

TEST_F(GameTest, HoldOncePerBrickAndNeverTheSameType) {
    start();
    Brick* first = current();
    const int firstType = first->brickType;
    const int nextType = mc()->nextBrick->brickType;
    const int afterType = mc()->next2Brick->brickType;
    EXPECT_TRUE(mc()->touchHereTxt->activeSelf());
    ASSERT_TRUE(host.tap("Canvas/Content/HoldBox"));
    EXPECT_EQ(played("hold"), 1);
    EXPECT_EQ(mc()->heldType, firstType);
    EXPECT_EQ(mc()->holdBrick->brickType, firstType);
    EXPECT_EQ(current()->brickType, nextType);
    EXPECT_EQ(mc()->nextBrick->brickType, afterType);
    EXPECT_FALSE(mc()->touchHereTxt->activeSelf());
    // A second hold before this brick lands is refused.
    host.tap("Canvas/Content/HoldBox");
    EXPECT_EQ(played("cant_hold"), 1);
    // After the next regular spawn the hold swaps, unless the types match.
    Brick* held = current();
    host.pressKey(Key::Space);
    ASSERT_TRUE(stepUntil([&] { return current() != held; }, 3));
    const int now = current()->brickType;
    host.tap("Canvas/Content/HoldBox");
    if (now == firstType) {
        EXPECT_EQ(played("cant_hold"), 2);
    } else {
        EXPECT_EQ(played("hold"), 2);
        EXPECT_EQ(current()->brickType, firstType);
        EXPECT_EQ(mc()->heldType, now);
    }
    // Matching types are refused.
    mc()->holdable = true;
    mc()->heldType = current()->brickType;
    const int refused = played("cant_hold");
    mc()->OnHoldClick();
    EXPECT_EQ(played("cant_hold"), refused + 1);
}

TEST_F(GameTest, TheShadowLiesOnTheHighestCellUnderTheBrick) {
    start();
    land({{3, 0}, {3, 1}, {4, 0}, {5, 0}, {5, 1}, {5, 2}});
    Brick* b = control(4, {4, 12});  // three wide with the middle below: columns 3..5
    b->normalSpeed = b->speed = 100;
    Brick* s = mc()->shadowBrick.get();
    // Its arms meet column 5 at row 2: the arms rest at row 3, the middle at row 2.
    EXPECT_EQ(s->brickPos.x, 4);
    EXPECT_EQ(s->brickPos.y, 3);
    // One column left, the middle meets column 3's top at row 1.
    host.pressKey(Key::Left);
    EXPECT_EQ(s->brickPos.x, 3);
    EXPECT_EQ(s->brickPos.y, 3);
    host.pressKey(Key::Left);
    host.pressKey(Key::Left);
    host.pressKey(Key::Left);
    EXPECT_EQ(s->brickPos.x, 1);
    EXPECT_EQ(s->brickPos.y, 1);  // nothing under columns 0 to 2: the middle on the floor
}

TEST_F(GameTest, NothingMovesTurnsOrHoldsWhilePausedOrAfterTheEnd) {
    start();
    Brick* b = control(4, {5, 12});
    b->normalSpeed = b->speed = 100;
    mc()->OnPauseClick();
    EXPECT_TRUE(mc()->IsPaused());
    const auto offsets = b->Offsets();
    host.pressKey(Key::Up);
    host.pressKey(Key::Left);
    mc()->OnHoldClick();
    EXPECT_EQ(b->Offsets(), offsets);
    EXPECT_EQ(b->brickPos.x, 5);
    EXPECT_EQ(played("cant_hold"), 1);
    const float t = mc()->passTime;
    host.advance(0.5f);
    EXPECT_FLOAT_EQ(mc()->passTime, t);
    mc()->OnResumeClick();
    host.pressKey(Key::Left);
    EXPECT_EQ(b->brickPos.x, 4);
    mc()->EndGame(true, false);
    host.pressKey(Key::Right);
    host.pressKey(Key::Space);
    EXPECT_EQ(b->brickPos.x, 4);
    EXPECT_FALSE(b->dropping);
}

TEST_F(GameTest, AVeryFastBrickTakesCappedSubStepsAndPreviewsNone) {
    start();
    Brick* b = control(6, {4, 15});
    b->speed = 1e-12f;
    host.step();  // would be 1.6e10 sub-steps uncapped
    EXPECT_GE(b->brickPos.y, 13);
    // The previews have no speed and never move.
    const auto at = mc()->nextBrick->brickPos;
    host.step(10);
    EXPECT_EQ(mc()->nextBrick->brickPos, at);
}

TEST_F(GameTest, TheOnScreenControlsHoldUntilReleasedAnywhere) {
    start();
    Brick* b = control(6, {5, 10});
    b->normalSpeed = b->speed = 100;
    engine::GameObject* left = host.find("Canvas/Content/PlayBotPanel/Left");
    ASSERT_NE(left, nullptr);
    host.pointerDown(host.screenPointOf(left));
    EXPECT_EQ(b->brickPos.x, 4);
    host.step(14);
    EXPECT_EQ(b->brickPos.x, 3);
    // Released far from the control: the brick stops.
    host.pointerMove({5, 5});
    host.pointerUp({5, 5});
    const int x = b->brickPos.x;
    host.step(30);
    EXPECT_EQ(b->brickPos.x, x);
    ASSERT_TRUE(host.tap("Canvas/Content/PlayBotPanel/Rotate"));
    EXPECT_EQ(played("rotate"), 1);
    ASSERT_TRUE(host.tap("Canvas/Content/PlayBotPanel/Drop"));
    EXPECT_TRUE(b->dropping);
    host.pointerDown(host.screenPointOf(host.find("Canvas/Content/PlayBotPanel/Down")));
    EXPECT_FLOAT_EQ(b->speed, 100 * Brick::kFastFactor);
    host.pointerUp(host.screenPointOf(host.find("Canvas/Content/PlayBotPanel/Down")));
    EXPECT_FLOAT_EQ(b->speed, 100.f);
}

TEST_F(GameTest, AGamePlayedByKeysToItsEndStoresTheBest) {
    SecurePrefs::SetInt("high_score", 0);
    start();
    engine::Random moves(77);
    // Drop every brick at a random column; a few rows clear on the way, then the stack overflows.
    const Key sides[] = {Key::Left, Key::Right};
    for (int bricks = 0; bricks < 400 && mc()->IsPlaying(); ++bricks) {
        Brick* b = current();
        const int turns = moves.range(0, 4), steps = moves.range(0, 6);
        const Key side = sides[moves.range(0, 2)];
        for (int i = 0; i < turns; ++i) host.pressKey(Key::Up);
        for (int i = 0; i < steps; ++i) host.pressKey(side);
        host.pressKey(Key::Space);
        stepUntil([&] { return current() != b || !mc()->IsPlaying(); }, 5);
    }
    ASSERT_EQ(mc()->gameState, GameState::ENDGAME);
    host.advance(1);
    EXPECT_TRUE(mc()->endGamePanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(Drobix::BlockGameSettings::GetHighScore(), mc()->score);
    EXPECT_EQ(Drobix::BlockGameSettings::GetHighLine(), mc()->clearedLines);
    EXPECT_EQ(mc()->endGamePanel->scoreTxt->text(), std::to_string(mc()->score));
    EXPECT_EQ(mc()->endGamePanel->highScoreTxt->text(), std::to_string(mc()->score));
    EXPECT_EQ(mc()->endGamePanel->bannerTxt->text(), "GAME OVER");
    EXPECT_EQ(mc()->endGamePanel->diffTypeTxt->text(), "LEVEL");
    // A later, worse game keeps the best.
    const int best = mc()->score;
    host.reopenSettings();
    EXPECT_EQ(Drobix::BlockGameSettings::GetHighScore(), best);
}

TEST_F(GameTest, ABetterBestStaysAndTheEndPanelShowsIt) {
    SecurePrefs::SetInt("high_score", 500);
    SecurePrefs::SetInt("high_line", 3);
    start();
    mc()->score = 12;
    mc()->clearedLines = 9;
    mc()->EndGame(true, false);
    host.advance(1);
    EXPECT_EQ(mc()->endGamePanel->highScoreTxt->text(), "500");
    EXPECT_EQ(mc()->endGamePanel->highLineTxt->text(), "9");
    EXPECT_EQ(Drobix::BlockGameSettings::GetHighScore(), 500);
    EXPECT_EQ(Drobix::BlockGameSettings::GetHighLine(), 9);
    ASSERT_TRUE(host.tap("Canvas/Content/EndGamePanel/Frame/EndGameBotPanel/Replay"));
    host.step(3);
    EXPECT_NE(mc(), nullptr);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_EQ(mc()->score, 0);
}

TEST_F(GameTest, ThePauseButtonAndTheBackKeyPauseBehindTheDialogUntilContinued) {
    start();
    Brick* b = control(4, {5, 12});
    ASSERT_TRUE(host.tap("Canvas/Content/TopBar/PauseButton"));
    host.step(20);
    EXPECT_TRUE(mc()->IsPaused());
    ASSERT_NE(host.find("Pause(Clone)/Panel/Continue"), nullptr);
    // Paused, the brick neither falls nor turns.
    const Cell at = b->brickPos;
    host.pressKey(Key::Up);
    host.advance(2);
    EXPECT_EQ(b->brickPos, at);
    ASSERT_TRUE(host.tap("Pause(Clone)/Panel/Continue"));
    host.step(30);
    EXPECT_TRUE(mc()->IsPlaying());
    EXPECT_EQ(host.find("Pause(Clone)"), nullptr);
    // The back key pauses too, and closing the dialog with it again plays on.
    host.pressKey(Key::Back);
    host.step(20);
    EXPECT_TRUE(mc()->IsPaused());
    ASSERT_NE(host.find("Pause(Clone)/Panel"), nullptr);
    host.pressKey(Key::Back);
    host.step(30);
    EXPECT_EQ(host.find("Pause(Clone)"), nullptr);
    EXPECT_TRUE(mc()->IsPlaying());
    // The dialog's menu leaves for the app's home.
    host.tap("Canvas/Content/TopBar/PauseButton");
    host.step(20);
    ASSERT_TRUE(host.tap("Pause(Clone)/Panel/Menu"));
    host.step(90);
    EXPECT_EQ(host.world().activeSceneIndex(), 0);
}

}  // namespace
}  // namespace bricks_test
