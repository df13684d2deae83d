// The board played through the test host as a player would: drags that slide or send a tile home, undo and
// redo, slides racing for one empty cell, the ball's run with its stars, and shipped levels solved by drags.
#include "slidingball/board.h"

#include <gtest/gtest.h>

#include "ball_fixtures.h"
#include "board_fixture.h"
#include "engine/backend/null/test_host.h"
#include "engine/storage/assets.h"
#include "engine/ui/camera.h"
#include "slidingball/ball_level_loader.h"
#include "slidingball/ball_progress.h"
#include "slidingball/level_check.h"

namespace {

using namespace RilvoBall;
using ballfx::example;

// Fixture that owns the host, registers the bare board scene as scene 0 and counts the board's two
// events. Tests address tiles by cell; the helpers turn cells into screen points, so input goes
// through the camera and the transforms as a real pointer's would.
class BoardTest : public ::testing::Test {
protected:
    // The old asset root is saved in the initializer list, before the body replaces it, so the
    // destructor can put it back for later tests in the same process.
    BoardTest() : oldRoot_(engine::assets::root()) {
        engine::assets::setRoot(QUARTET_SOURCE_ASSETS);
        host.registerScene(0, "Board", ballfx::buildBoardScene);
    }
    ~BoardTest() override { engine::assets::setRoot(oldRoot_); }

    // Loading the scene creates a new Board, so a pointer from an earlier load must not be used
    // afterwards. Settings the level depends on, such as currentLevel, are to be stored before
    // this call. The two steps let the scene settle before any input.
    Board* play(const Level& level) {
        host.loadScene(0);
        Board* b = Board::instance.get();
        b->LoadLevel(level);
        b->onComplete.add([this] { ++completes; });
        b->onBallToGoal.add([this] { ++arrivals; });
        host.step(2);
        return b;
    }
    Board* board() const { return Board::instance.get(); }
    Tile* tileAt(Cell c) const { return board()->TileAt(c); }
    // Centre of a cell in the board's own units: with cells 200 wide, (2,0) gives (500,100).
    engine::Vector3 cellLocal(Cell c) const {
        float w = board()->cellWidth();
        return {(float(c.x) + 0.5f) * w, (float(c.y) + 0.5f) * w, 0};
    }
    // The screen point of a cell's centre.
    engine::Vector2 cellPoint(Cell c) const {
        // Going through the region's transform and the camera keeps the point right whatever the
        // board's size or the canvas scale.
        engine::Vector3 world = board()->tilesRegion->transform()->transformPoint(cellLocal(c));
        return engine::Camera::main()->worldToScreenPoint(world).xy();
    }
    // Drags from a cell toward another by a fraction of the way, over steps moves.
    void dragCell(Cell from, Cell to, float fraction, int steps = 8) {
        // Half a cell over the default 8 steps is a sixteenth of a cell per move. Distance and
        // speed both decide whether a tile slides, so fraction and steps matter together.
        engine::Vector2 a = cellPoint(from), b = cellPoint(to);
        host.drag(a, a + (b - a) * fraction, steps);
    }
    // Compares where the tile is drawn with the place its cell gives it, within half a unit; a
    // tile left partway fails even if its cell is right.
    bool atHome(Tile* t) const { return engine::nearlyEqual(t->transform()->localPosition(), t->localPosition(), 0.5f); }
    static std::string text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "?"; }

    engine::TestHost host;
    std::filesystem::path oldRoot_;
    int completes = 0;
    int arrivals = 0;
};

TEST_F(BoardTest, LoadBuildsTilesBallAndHeader) {
    // Stored before the load because the header takes its level from here; the index counts from
    // 0, so 6 is shown as 7.
    host.settings().setInt("currentLevel", 6);
    Board* b = play(example());
    EXPECT_EQ(b->tiles.size(), 8u) << "the empty cell has no tile";
    EXPECT_EQ(tileAt({1, 0}), nullptr);
    ASSERT_TRUE(b->startTile && b->goalTile);
    EXPECT_EQ(b->startTile->position, (Cell{0, 0}));
    ASSERT_TRUE(b->ball);
    EXPECT_TRUE(engine::nearlyEqual(b->ball->transform()->localPosition(), cellLocal({0, 0})));
    EXPECT_EQ(text(b->currentMoveText), "0");
    EXPECT_EQ(text(b->targetMoveText), "1");
    // No best is stored yet, and the header shows a dash for that rather than -1.
    EXPECT_EQ(text(b->bestMoveText), "-");
    EXPECT_EQ(text(b->worldNameText), "World 1");
    EXPECT_EQ(text(b->levelNameText), "7");
    EXPECT_FALSE(b->undoButton->interactable());
    EXPECT_FALSE(b->redoButton->interactable());
    // Compares addresses: the tile must use the very sprite object the registry returns for that
    // name.
    EXPECT_EQ(tileAt({2, 0})->image->sprite(), &engine::Sprites::get("slidingball/normal_left_up"));
    EXPECT_FALSE(host.logs().contains("magenta"));
}

TEST_F(BoardTest, ADragPastAFifthOfACellSolvesAndTheBallRunsToTheGoal) {
    Board* b = play(example());
    Tile* bend = tileAt({2, 0});
    dragCell({2, 0}, {1, 0}, 0.5f);
    host.step(4);
    EXPECT_EQ(tileAt({1, 0}), bend);
    EXPECT_EQ(tileAt({2, 0}), nullptr);
    EXPECT_TRUE(atHome(bend));
    EXPECT_EQ(text(b->currentMoveText), "1");
    EXPECT_TRUE(b->IsComplete());
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(b->undoButton->interactable()) << "a solved board takes no undo";
    // From (0,0) to (2,2) takes four steps between neighbours, so the shortest path covers five
    // cells.
    EXPECT_EQ(b->pathTiles.size(), 5u);
    // The best result is checked before the ball's run is played out: it is stored by the solving
    // slide, not by the arrival.
    EXPECT_EQ(text(b->bestMoveText), "1");
    EXPECT_EQ(host.settings().getInt("best_move_Classic_0_0", -9), 1);

    host.advance(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(host.settings().getInt("num_star_Classic_0_0", -9), 3) << "one move for a target of one";
    EXPECT_TRUE(engine::nearlyEqual(b->ball->transform()->localPosition(), cellLocal({2, 2}), 1.f))
        << "the ball rests in the goal's centre";
    // Asks for the run again by hand; a second arrival would raise the event twice for one level.
    b->gameObject()->sendMessage("MoveBall");
    EXPECT_EQ(arrivals, 1) << "the run ends once";

    // The level is over: drags no longer move anything.
    Tile* straight = tileAt({0, 1});
    dragCell({1, 1}, {1, 0}, 0.5f);
    host.step(4);
    EXPECT_EQ(tileAt({0, 1}), straight);
    EXPECT_EQ(text(b->currentMoveText), "1");
}

TEST_F(BoardTest, SlowShortDragsAndBlockedDirectionsGoHome) {
    Board* b = play(example());
    Tile* bend = tileAt({2, 0});
    // A tenth of a cell over 40 frames: slow, short.
    dragCell({2, 0}, {1, 0}, 0.1f, 40);
    host.step(4);
    EXPECT_EQ(tileAt({2, 0}), bend);
    EXPECT_TRUE(atHome(bend));

    // Pulled partly toward the empty cell, then turned toward a blocked side and released fast: home.
    engine::Vector2 a = cellPoint({2, 0}), left = cellPoint({1, 0}), up = cellPoint({2, 1});
    // Four moves of 0.04 pull the tile 0.16 of a cell to the left, just under the fifth that would
    // start a slide. The jump to 0.3 upward is long and fast enough but points at an occupied
    // cell, so the tile has to return.
    host.pointerDown(a);
    for (int i = 1; i <= 4; ++i) host.pointerMove(a + (left - a) * (0.04f * float(i)));
    host.pointerMove(a + (up - a) * 0.3f);
    host.pointerUp(a + (up - a) * 0.3f);
    host.step(4);
    EXPECT_EQ(tileAt({2, 0}), bend);
    EXPECT_TRUE(atHome(bend)) << "not left off its cell";
    // A drag that goes home leaves no entry in the history.
    EXPECT_EQ(b->moves.currentMove(), 0);

    // A fixed tile never moves.
    Tile* fixed = tileAt({0, 2});
    dragCell({0, 2}, {1, 2}, 0.6f);
    host.step(4);
    EXPECT_EQ(tileAt({0, 2}), fixed);
}

TEST_F(BoardTest, AQuickShortFlickSlides) {
    Board* b = play(example());
    // The middle bend (1,1) down into the empty cell, a tenth of a cell in two moves: fast enough.
    dragCell({1, 1}, {1, 0}, 0.12f, 2);
    host.step(4);
    EXPECT_NE(tileAt({1, 0}), nullptr);
    EXPECT_EQ(tileAt({1, 1}), nullptr);
    EXPECT_EQ(b->moves.currentMove(), 1);
    EXPECT_FALSE(b->IsComplete());
}

// While one slide is in flight the tile still counts as being at its old cell, so the target looks
// empty. This test keeps a second drag, undo and redo from acting in that gap.
TEST_F(BoardTest, TwoQuickDragsAtTheEmptyCellMoveOneTile) {
    Board* b = play(example());
    Tile* bend = tileAt({2, 0});
    Tile* middle = tileAt({1, 1});
    // The first drag starts its slide; the second begins before that slide has landed.
    engine::Vector2 a = cellPoint({2, 0}), t = cellPoint({1, 0});
    host.pointerDown(a);
    host.pointerMove(a + (t - a) * 0.1f);
    host.pointerMove(a + (t - a) * 0.5f);
    // The slide starts during the drag, with the pointer still down; release is not what triggers
    // it.
    ASSERT_TRUE(bend->IsSliding());
    engine::PointerEventData other;
    other.worldPosition = board()->tilesRegion->transform()->transformPoint(cellLocal({1, 1})).xy();
    // Called directly, since the host's pointer is still held by the first tile.
    middle->OnBeginDrag(other);
    EXPECT_FALSE(middle->isDragging) << "no drag begins while a slide is in flight";
    host.pointerUp(a + (t - a) * 0.5f);
    // One cell down from (1,1) is (1,0), where the bend is heading.
    EXPECT_FALSE(middle->CanMove({0, -1})) << "the cell a slide heads for is taken";
    // Both are called mid-slide and must be ignored, or the history would no longer match the
    // tiles; the single entry checked at the end is the bend's slide.
    b->UndoMove();
    b->RedoMove();
    host.step(6);
    EXPECT_EQ(tileAt({1, 0}), bend);
    EXPECT_EQ(tileAt({1, 1}), middle);
    EXPECT_TRUE(atHome(middle));
    EXPECT_EQ(b->moves.moves().size(), 1u);
}

TEST_F(BoardTest, UndoAndRedoStepThroughTheHistory) {
    Board* b = play(example());
    // Direct calls go past the disabled buttons, so the board itself must guard both ends of the
    // history.
    b->UndoMove();
    b->RedoMove();
    EXPECT_EQ(b->moves.currentMove(), 0) << "nothing to undo or redo yet, whoever asks";
    Tile* middle = tileAt({1, 1});
    dragCell({1, 1}, {1, 0}, 0.5f);
    host.step(4);
    ASSERT_EQ(tileAt({1, 0}), middle);
    EXPECT_TRUE(b->undoButton->interactable());
    EXPECT_FALSE(b->redoButton->interactable());

    ASSERT_TRUE(host.tap(b->undoButton->gameObject()));
    // Undo moves the tile by a slide too, so its cell and position are checked only after some
    // frames.
    host.step(10);
    EXPECT_EQ(tileAt({1, 1}), middle);
    EXPECT_TRUE(atHome(middle));
    EXPECT_EQ(text(b->currentMoveText), "0");
    EXPECT_FALSE(b->undoButton->interactable());
    EXPECT_TRUE(b->redoButton->interactable());

    ASSERT_TRUE(host.tap(b->redoButton->gameObject()));
    host.step(10);
    EXPECT_EQ(tileAt({1, 0}), middle);
    EXPECT_EQ(text(b->currentMoveText), "1");
    b->RedoMove();
    EXPECT_EQ(b->moves.currentMove(), 1) << "redo at the end does nothing";

    // Undo, then a new slide: the redo tail is gone.
    b->UndoMove();
    // The undo has to land before the next drag, because no drag begins during a slide. It also
    // empties (1,0) again for the bend.
    host.step(10);
    dragCell({2, 0}, {1, 0}, 0.5f);
    host.step(4);
    // One entry, not two: the bend's slide replaced the undone move instead of being added behind
    // it.
    EXPECT_EQ(b->moves.moves().size(), 1u);
    EXPECT_FALSE(b->redoButton->interactable());
    EXPECT_TRUE(b->IsComplete());
}

TEST_F(BoardTest, AStarLevelFliesItsStarsToTheHeader) {
    Board* b = play(ballfx::starExample());
    EXPECT_EQ(b->starCount, 3);
    dragCell({2, 0}, {1, 0}, 0.5f);
    // Six seconds cover the ball's run and the flight of the last star.
    host.advance(6);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(b->collectedStars, 3);
    for (const auto& slot : b->headerStarTransforms) {
        // The slots start inactive, so this shows that each was switched on by a landing, with its
        // scale back at 1 afterwards.
        EXPECT_TRUE(slot->activeSelf());
        EXPECT_TRUE(engine::nearlyEqual(slot->transform()->localScale(), {1, 1, 1}));
    }
    EXPECT_TRUE(b->pool.empty()) << "every flown star is gone";
    EXPECT_EQ(host.settings().getInt("num_star_Classic_0_0", -9), 3);
}

// The star's frames keep their native size, yet a star on a tile is drawn a share of its cell wide at any
// board size, and in flight it takes the size of the header slot it lands in.
TEST_F(BoardTest, StarsDrawAShareOfTheCellAndLandAtTheSlotsSize) {
    // The drawn width of an object, in the units of another (its image's rect times the scales between).
    auto drawnWidth = [](engine::GameObject* go, engine::GameObject* in) {
        return engine::RectTransform::of(go)->size().x * go->transform()->lossyScale().x /
               in->transform()->lossyScale().x;
    };
    for (float side : {600.f, 300.f}) {
        // A fresh scene for each size, so no star or tile of the previous round is left over. The
        // size is set before LoadLevel, as the tiles are laid out from it.
        host.loadScene(0);
        Board* b = board();
        b->rt->setSizeDelta({side, side});
        b->LoadLevel(ballfx::starExample());
        host.advance(1);  // the frames have played a while
        const float cell = b->cellWidth();
        for (Cell c : {Cell{2, 0}, Cell{1, 1}, Cell{2, 1}}) {
            engine::GameObject* star = tileAt(c)->star.get();
            ASSERT_NE(star, nullptr);
            EXPECT_NEAR(drawnWidth(star, b->gameObject()), MonoUtils::kStarShareOfCell * cell, 0.5f)
                << "board " << side << ", star at " << c.x << "," << c.y;
        }
        dragCell({2, 0}, {1, 0}, 0.5f);
        // Steps one frame at a time to catch the first star just as it takes off. The cap of 600
        // frames ends the wait if none does, and the assert that follows protects front() from an
        // empty pool.
        for (int frame = 0; b->pool.empty() && frame < 600; ++frame) host.step();
        ASSERT_FALSE(b->pool.empty());
        engine::GameObject* flying = b->pool.front().get();
        engine::GameObject* slot = b->headerStarTransforms[0].get();
        // Stops 0.05 s before landing: the star has almost reached its final size, yet still
        // exists. After landing it leaves the pool and the pointer could no longer be used.
        host.advance(Board::kStarFlightTime - 0.05f);
        ASSERT_EQ(b->pool.front().get(), flying) << "still in flight";
        const float slotSide = engine::RectTransform::of(slot)->size().x * slot->transform()->lossyScale().x;
        // drawnWidth divides by the region's scale and this multiplies it back in, so both sides
        // are in world units.
        EXPECT_NEAR(drawnWidth(flying, b->starFlyingRegion.get()) * b->starFlyingRegion->transform()->lossyScale().x,
                    slotSide, 1.f)
            << "board " << side;
    }
}

TEST_F(BoardTest, AStarOnTheGoalCountsThoughItFliesAfterTheBallArrives) {
    // Small cells: the ball crosses the goal's half cell in less than the pick-up's 0.1 s.
    host.loadScene(0);
    Board* b = board();
    // Three cells across 120 are 40 each, leaving the ball only 20 from the goal's edge to its
    // centre.
    b->rt->setSizeDelta({120, 120});
    Level l = ballfx::starExample();
    // Maps are stored row by row, index y * 3 + x: (2,1) is 5 and (2,2) is 8. Moving the star
    // keeps the total at three.
    l.maps[5].hasStar = false;  // (2,1)
    l.maps[8].hasStar = true;   // the goal
    b->LoadLevel(l);
    // Subscribes itself instead of using play(), since the checks must run at the moment of
    // arrival. The rating of 3 is already stored while collectedStars is still lower, so it can't
    // be derived from the stars that have landed.
    b->onBallToGoal.add([&] {
        ++arrivals;
        EXPECT_LT(b->collectedStars, 3) << "the goal's star is still on its way";
        EXPECT_EQ(host.settings().getInt("num_star_Classic_0_0", -9), 3);
    });
    host.step(2);
    dragCell({2, 0}, {1, 0}, 0.5f);
    host.advance(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(b->collectedStars, 3);
    EXPECT_EQ(host.settings().getInt("num_star_Classic_0_0", -9), 3);
}

TEST_F(BoardTest, MoreThanThreeStarsShowOnlyTheFirstThreeAndTheRecordStays) {
    Level l = ballfx::starExample();
    // Index 3 comes after (2,0) at 2 and before (1,1) at 4 and (2,1) at 5, so the added star is
    // kept and the one at 5 is dropped.
    l.maps[3].hasStar = true;  // a fourth, at (0,1)
    // A copy to compare with after the load: dropping the extra star must not alter the caller's
    // level.
    const Level shipped = l;
    Board* b = play(l);
    EXPECT_EQ(b->starCount, 3);
    EXPECT_TRUE(tileAt({2, 0})->star);
    EXPECT_FALSE(tileAt({2, 1})->star) << "row-major: the fourth star found is dropped";
    EXPECT_EQ(l, shipped);
}

struct ShippedCase {
    int level;
};

// Adds an int parameter, the level index, to the same fixture and helpers.
class BoardShipped : public BoardTest, public ::testing::WithParamInterface<int> {};

TEST_P(BoardShipped, SolvedByDragsWithTheBallRunAndTheStoredBest) {
    const int index = GetParam();
    // Has to match the level that is loaded, because the board builds the keys for its best and
    // its stars from this setting.
    host.settings().setInt("currentLevel", index);
    auto level = BallLevelLoader::LoadLevel("Classic", 0, index);
    ASSERT_TRUE(level);
    SolveResult s = SolveLevel(*level, false);
    ASSERT_GT(s.optimum, 0);
    Board* b = play(*level);
    // The slides only work in this order, each from the position the one before left. As the
    // solution is the shortest, the board may not be complete before the last of them.
    for (const SlideMove& m : s.solution) {
        ASSERT_FALSE(b->IsComplete());
        Tile* t = tileAt(m.from);
        ASSERT_TRUE(t);
        dragCell(m.from, m.to, 0.5f);
        host.step(3);
        ASSERT_EQ(tileAt(m.to), t) << "slide (" << m.from.x << "," << m.from.y << ")";
    }
    EXPECT_TRUE(b->IsComplete());
    EXPECT_EQ(text(b->currentMoveText), std::to_string(s.optimum));
    // Long enough for the whole run on a shipped level; the star flights must be over too, as
    // collectedStars is checked below.
    host.advance(12);
    EXPECT_EQ(arrivals, 1);
    const std::string suffix = "_Classic_0_" + std::to_string(index);
    EXPECT_EQ(host.settings().getInt("best_move" + suffix, -9), s.optimum);
    // The solver's stars are capped at three because the board keeps no more than that. For a
    // Classic level the optimum must earn all three, whatever StarRating is given for stars.
    int expected = StarRating(level->mode, level->targetMove, s.optimum, std::min(s.optimumStars, 3));
    EXPECT_EQ(host.settings().getInt("num_star" + suffix, -9), expected);
    if (level->mode == LevelMode::Classic) {
        EXPECT_EQ(expected, 3);
    }
    EXPECT_EQ(b->collectedStars, std::min(s.optimumStars, 3));
}

INSTANTIATE_TEST_SUITE_P(Levels, BoardShipped, ::testing::Values(0, 4, 100, 239),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

}  // namespace
