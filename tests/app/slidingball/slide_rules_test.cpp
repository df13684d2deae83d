// The sliding-tile rules on small boards: the run, which tile may slide, drags, the history, the rating and the
// palette lookups.
#include "slidingball/slide_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "ball_fixtures.h"
#include "slidingball/ball_palette.h"

namespace {

using namespace RilvoBall;
using ballfx::board;
using D = Direction;

// Cells count y upwards, so Up is (0, 1). DirectionVector and Faces also get numbers outside the
// enum here: such a value acts as Right, which is why D(9) faces Left. DirectionOf goes the other
// way and returns an empty result for a step that is not one cell along an axis, such as (1, 1).
TEST(BallDirections, VectorsAndFacing) {
    EXPECT_EQ(DirectionVector(D::Up), (Cell{0, 1}));
    EXPECT_EQ(DirectionVector(D::Down), (Cell{0, -1}));
    EXPECT_EQ(DirectionVector(D::Left), (Cell{-1, 0}));
    EXPECT_EQ(DirectionVector(D::Right), (Cell{1, 0}));
    EXPECT_EQ(DirectionVector(D(7)), (Cell{1, 0})) << "any other value is Right";
    EXPECT_TRUE(Faces(D::Up, D::Down));
    EXPECT_TRUE(Faces(D::Left, D::Right));
    EXPECT_FALSE(Faces(D::Up, D::Right));
    EXPECT_FALSE(Faces(D::Up, D::Up));
    EXPECT_TRUE(Faces(D(9), D::Left));
    EXPECT_EQ(DirectionOf({0, -1}), D::Down);
    EXPECT_FALSE(DirectionOf({1, 1}));
}

// One board and the outcome of tracing it. Rows are written top first with two characters to a
// cell, while the path counts y from the bottom, so the last string holds the cells with y = 0.
struct TraceCase {
    const char* name;
    std::vector<std::string> rows;
    bool connected;
    std::vector<Cell> path;
};

class TracePathTable : public ::testing::TestWithParam<TraceCase> {};

// Checks the path as well as the result, because TraceLevel fills the path on failure too: it then
// holds the cells reached before the trace stopped.
TEST_P(TracePathTable, FollowsThePipes) {
    const TraceCase& c = GetParam();
    Level l = board(c.rows);
    std::vector<Cell> path;
    EXPECT_EQ(TraceLevel(l, path), c.connected);
    EXPECT_EQ(path, c.path);
}

// A tile that has openings joins the path before its facing is checked, so a failed trace can end
// on the tile that refused the ball. In BendsUpAndOver the ball goes right to (1, 0), up to (1,
// 1), and stops there because that tile opens left and up but not down. Empty cells and tiles
// without openings are left out of the path.
INSTANTIATE_TEST_SUITE_P(
    Boards, TracePathTable,
    ::testing::Values(
        TraceCase{"StraightToTheGoal", {"......", "......", "S>N-G<"}, true, {{0, 0}, {1, 0}, {2, 0}}},
        TraceCase{"BendsUpAndOver", {"N-N7Gv", "F-NJN|", "S>NJ.."}, false, {{0, 0}, {1, 0}, {1, 1}}},
        TraceCase{"ThroughBends", {"N-N-Gv", "N|NrNJ", "S>NJ.."}, true, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}}},
        TraceCase{"StartPointsOffTheBoard", {"......", "......", "S<N-G<"}, false, {{0, 0}}},
        TraceCase{"StartPointsAtAnEmptyCell", {"......", "......", "S>..G<"}, false, {{0, 0}}},
        TraceCase{"PipeNotFacingBackIsStillAdded", {"......", "......", "S>N|G<"}, false, {{0, 0}, {1, 0}}},
        TraceCase{"TileWithoutOpeningsIsNotAdded", {"......", "......", "S>NoG<"}, false, {{0, 0}}},
        TraceCase{"GoalFacingAwayIsAddedAndRefuses", {"......", "......", "S>N-G>"}, false,
                  {{0, 0}, {1, 0}, {2, 0}}},
        TraceCase{"FourWayTilesLeaveByTheLastOtherOpening", {"N#N#..", "N#N#..", "S^..G<"}, false,
                  // up, then the four-way tiles leave by Right (the last other opening) until an empty cell
                  {{0, 0}, {0, 1}, {1, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The order in which openings are stored decides the exit. Of the openings other than the one the
// ball came in by, the last in the list wins, so reordering the list of a three-way tile changes
// the path.
TEST(TracePath, ThreeOpeningsLeaveByTheLastOtherOne) {
    // Entered from the left; openings Left, Up, Down in that order: the ball leaves Down.
    Level l = board({"......", "S>N-N?", "....G^"});
    // Tiles are stored row by row from the bottom, so cell (2, 1) on this board of size 3 is at
    // index 1 * 3 + 2 = 5. The goal lies below it at (2, 0) and opens up, so leaving Down
    // connects.
    l.maps[std::size_t(1 * 3 + 2)] = TileP{TileType::Normal, {D::Left, D::Up, D::Down}, false};
    std::vector<Cell> path;
    EXPECT_TRUE(TraceLevel(l, path));
    EXPECT_EQ(path, (std::vector<Cell>{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

// The tracer does not look for cells it has already visited; a limit of size * size steps ends the
// walk. With size 3 that is 9 steps, and the path keeps the repeated cells. The goal at (0, 2) is
// never reached, so the result is false.
TEST(TracePath, ClosedLoopEndsAfterSizeSquaredSteps) {
    // Three-way tiles that send the ball round (1,0) -> (2,0) -> (2,1) -> (1,1) -> (1,0) for ever.
    std::map<std::pair<int, int>, TileP> tiles{
        {{0, 0}, {TileType::Start, {D::Right}, false}},
        {{1, 0}, {TileType::Normal, {D::Left, D::Up, D::Right}, false}},
        {{2, 0}, {TileType::Normal, {D::Left, D::Down, D::Up}, false}},
        {{2, 1}, {TileType::Normal, {D::Down, D::Right, D::Left}, false}},
        {{1, 1}, {TileType::Normal, {D::Right, D::Up, D::Down}, false}},
        {{0, 2}, {TileType::Goal, {D::Down}, false}}};
    // Null stands for a cell without a tile. The map holds six of the nine cells, and the
    // four-cell loop never asks the ball to leave them.
    auto tileAt = [&](Cell c) -> const TileP* {
        auto it = tiles.find({c.x, c.y});
        return it == tiles.end() ? nullptr : &it->second;
    };
    std::vector<Cell> path;
    EXPECT_FALSE(TracePath({0, 0}, {0, 2}, 3, tileAt, path));
    EXPECT_EQ(path.size(), 10u) << "the start and nine steps";
}

// One attempted slide: the cell it starts from, the way it goes, and whether the rules let it
// happen.
struct MoveCase {
    const char* name;
    Cell from;
    D way;
    bool allowed;
};

class CanMoveTable : public ::testing::TestWithParam<MoveCase> {};

// CanMove takes the tile's type, its cell, the step, the board size and a callback for occupied
// cells, so it can be tested without a running scene.
TEST_P(CanMoveTable, OnlyNormalTilesIntoAnEmptyCellInside) {
    //   row 2: N- .. F-
    //   row 1: S> .. N|
    //   row 0: N- G^ N-
    Level l = board({"N-..F-", "S>..N|", "N-G^N-"});
    const MoveCase& c = GetParam();
    // A cell without a tile reads as free here, so refusing a slide over the edge is left to the
    // size handed to CanMove.
    auto occupied = [&](Cell x) { return l.at(x) && l.at(x)->type != TileType::None; };
    EXPECT_EQ(CanMove(l.at(c.from)->type, c.from, DirectionVector(c.way), l.size, occupied), c.allowed);
}

// The Fixed, Start and Goal cases point at empty neighbours, so the tile's type alone can refuse
// them. The blocked Normal cases do the reverse: the type may slide, but the target is taken or
// lies outside the board.
INSTANTIATE_TEST_SUITE_P(Board, CanMoveTable,
                         ::testing::Values(MoveCase{"NormalIntoEmptyRight", {0, 2}, D::Right, true},
                                           MoveCase{"NormalIntoEmptyLeft", {2, 1}, D::Left, true},
                                           MoveCase{"NormalIntoOccupied", {2, 1}, D::Up, false},
                                           MoveCase{"NormalIntoTheStart", {0, 0}, D::Up, false},
                                           MoveCase{"NormalOffTheTop", {0, 2}, D::Up, false},
                                           MoveCase{"NormalOffTheLeft", {0, 0}, D::Left, false},
                                           MoveCase{"NormalOffTheBottom", {2, 0}, D::Down, false},
                                           MoveCase{"FixedNeverMoves", {2, 2}, D::Left, false},
                                           MoveCase{"StartNeverMoves", {0, 1}, D::Right, false},
                                           MoveCase{"GoalNeverMoves", {1, 0}, D::Up, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The axis with the larger absolute value picks the direction, and its absolute value becomes the
// amount: (-0.3, 0.1) is Left by 0.3. On a tie the vertical axis wins. A drag of (0, 0) therefore
// counts as vertical, and as its dy is not positive it comes out as Down with amount 0.
TEST(Drag, ClassifiedByTheLargerAxisTiesVertical) {
    struct {
        float dx, dy;
        D way;
        float amount;
    } cases[] = {{0.3f, 0.1f, D::Right, 0.3f}, {-0.3f, 0.1f, D::Left, 0.3f}, {0.1f, 0.3f, D::Up, 0.3f},
                 {0.1f, -0.3f, D::Down, 0.3f}, {0.2f, 0.2f, D::Up, 0.2f},    {-0.2f, -0.2f, D::Down, 0.2f},
                 {0, 0, D::Down, 0}};
    for (auto c : cases) {
        DragStep s = ClassifyDrag(c.dx, c.dy);
        EXPECT_EQ(s.direction, c.way) << c.dx << "," << c.dy;
        EXPECT_FLOAT_EQ(s.amount, c.amount) << c.dx << "," << c.dy;
    }
    // 20 out of 100 falls short and 20.5 is enough, which holds the limit at about a fifth of the
    // second argument, with the exact fifth still on the short side.
    EXPECT_FALSE(DragCompletesSlide(20, 100));
    EXPECT_TRUE(DragCompletesSlide(20.5f, 100));
}

// Speed is distance over elapsed time and has to exceed 100 units per second: 10 in 0.05 s is 200
// and slides, 10 in 0.1 s is exactly 100 and goes home. Zero elapsed time needs its own answer,
// since a plain division would give infinity for a moved tile and not-a-number for one that stayed
// put.
TEST(Drag, ReleaseSlidesOnlyWhenFastAndAllowed) {
    struct {
        float distance, elapsed;
        bool canMove;
        DragRelease expected;
    } cases[] = {
        {10, 0.5f, true, DragRelease::SnapBack},   // 20 units/s: slow
        {10, 0.05f, true, DragRelease::Slide},     // 200 units/s
        {10, 0.1f, true, DragRelease::SnapBack},   // exactly 100: home, not left off its cell
        {10, 0.05f, false, DragRelease::SnapBack}, // fast toward a blocked side: home
        {10, 0, true, DragRelease::Slide},         // press and release in one instant, moved: a flick
        {0, 0, true, DragRelease::SnapBack},       // not moved, no time: stays home
        {0, 0.2f, true, DragRelease::SnapBack},
    };
    for (auto c : cases)
        EXPECT_EQ(ClassifyRelease(c.distance, c.elapsed, c.canMove), c.expected)
            << c.distance << " in " << c.elapsed << (c.canMove ? "" : " blocked");
}

// The history is a list of slides with an index at the latest one in effect. Undo hands back that
// slide and steps the index down, Redo steps it up and hands back the slide it lands on, and both
// return an empty result at their end of the list.
TEST(MoveHistory, UndoRedoAndANewSlideDropsTheRedoTail) {
    MoveHistory<int> h;
    EXPECT_FALSE(h.Undo()) << "nothing to undo at the start";
    EXPECT_FALSE(h.Redo());
    h.Push(1, {0, 0}, {1, 0});
    h.Push(2, {1, 1}, {1, 2});
    h.Push(3, {2, 2}, {2, 1});
    EXPECT_EQ(h.currentMove(), 3);
    auto u = h.Undo();
    ASSERT_TRUE(u);
    EXPECT_EQ(u->tile, 3);
    EXPECT_EQ(u->fromPosition, (Cell{2, 2}));
    auto r = h.Redo();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->toPosition, (Cell{2, 1})) << "redo gives back the same cell";
    EXPECT_FALSE(h.Redo()) << "nothing to redo at the end";
    EXPECT_EQ(h.currentMove(), 3);
    // Two undos leave the index at 0 with slides 2 and 3 still waiting to be redone. The push
    // drops both and appends slide 4, so the list is {1, 4}, the index is 1 and currentMove, which
    // is one more than the index, is 2.
    h.Undo();
    h.Undo();
    h.Push(4, {0, 1}, {0, 2});
    EXPECT_EQ(h.moves().size(), 2u);
    EXPECT_EQ(h.moveIndex(), 1);
    EXPECT_EQ(h.currentMove(), 2);
    EXPECT_TRUE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.moves()[1].tile, 4);
}

// Classic compares moves with the target: 6 or fewer for a target of 6 earn three stars, 8 earn
// two and 9 earn one. A target of 0 gives one star even for 3 moves. Star mode ignores both
// numbers and returns the stars collected, held to at most 3, so 4 becomes 3 and 0 stays 0.
TEST(StarRating, ByMovesOrByStars) {
    struct {
        LevelMode mode;
        int target, moves, stars, expected;
    } cases[] = {{LevelMode::Classic, 6, 6, 0, 3}, {LevelMode::Classic, 6, 4, 0, 3}, {LevelMode::Classic, 6, 8, 0, 2},
                 {LevelMode::Classic, 6, 9, 0, 1}, {LevelMode::Classic, 0, 3, 0, 1}, {LevelMode::Star, 0, 9, 2, 2},
                 {LevelMode::Star, 5, 1, 3, 3},    {LevelMode::Star, 5, 1, 0, 0},    {LevelMode::Star, 5, 1, 4, 3}};
    for (auto c : cases)
        EXPECT_EQ(StarRating(c.mode, c.target, c.moves, c.stars), c.expected)
            << LevelModeName(c.mode) << " target " << c.target << " moves " << c.moves << " stars " << c.stars;
}

// A tile matches a palette entry when the type is equal and the openings are the same set, in
// whatever order. The star flag takes no part, and -1 means that no entry fits, as for a three-way
// tile or a Start with two openings.
TEST(Palette, LookupIgnoresOrderAndNeedsTheKind) {
    const auto& p = TilePaletteRecords();
    int leftUp = FindPaletteIndex(p, {TileType::Normal, {D::Left, D::Up}, false});
    ASSERT_GE(leftUp, 0);
    EXPECT_EQ(FindPaletteIndex(p, {TileType::Normal, {D::Up, D::Left}, false}), leftUp);
    int fixed = FindPaletteIndex(p, {TileType::Fixed, {D::Up, D::Left}, false});
    ASSERT_GE(fixed, 0);
    EXPECT_NE(fixed, leftUp);
    EXPECT_EQ(FindPaletteIndex(p, {TileType::Normal, {D::Up, D::Left}, true}), leftUp) << "a star is not a kind";
    EXPECT_EQ(FindPaletteIndex(p, {TileType::Normal, {D::Up, D::Left, D::Down}, false}), -1);
    EXPECT_EQ(FindPaletteIndex(p, {TileType::Start, {D::Up, D::Down}, false}), -1);
    EXPECT_EQ(FindPaletteIndex(p, {TileType::None, {}, false}), -1);
    EXPECT_EQ(p.size(), 20u);
    // The set drops repeats, so two entries sharing a sprite would bring the count below 20.
    std::set<std::string> sprites;
    for (const auto& e : TilePalette()) sprites.insert(e.sprite);
    EXPECT_EQ(sprites.size(), 20u) << "one sprite per entry";
}

// Unlike the palette lookup, a failed search returns the number of shapes rather than -1, so
// callers test for an index below the count.
TEST(Palette, HintShapesByOffsetSet) {
    const auto& s = HintShapeRecords();
    ASSERT_EQ(s.size(), 10u);
    int bend = FindHintShape(s, {{1, 0}, {0, 1}});
    EXPECT_LT(bend, 10);
    EXPECT_EQ(FindHintShape(s, {{0, 1}, {1, 0}}), bend);
    // The position in the table matters here as well as the match: the single step down has to
    // stay at index 1.
    EXPECT_EQ(FindHintShape(s, {{0, -1}}), 1);
    EXPECT_EQ(FindHintShape(s, {{2, 0}}), 10) << "no match gives the count";
    EXPECT_EQ(FindHintShape(s, {}), 10);
}

// On a bend the star moves towards both open sides, 13 units on each axis for a tile of 100: Left
// and Up give (-13, 13). A straight pipe has no inner corner and a goal has one opening, so their
// stars stay in the centre.
TEST(Geometry, StarSitsInTheBendsInnerCorner) {
    EXPECT_EQ(StarOffset({TileType::Normal, {D::Up, D::Down}, true}, 100), (Point2{0, 0}));
    EXPECT_EQ(StarOffset({TileType::Goal, {D::Up}, true}, 100), (Point2{0, 0}));
    Point2 p = StarOffset({TileType::Normal, {D::Left, D::Up}, true}, 100);
    EXPECT_FLOAT_EQ(p.x, -13);
    EXPECT_FLOAT_EQ(p.y, 13);
}

// The direction of travel is passed by reference and carried from tile to tile, so the calls
// depend on their order. Points are relative to the tile's centre; with a tile of 90 the edge is
// 45 away.
TEST(Geometry, BallStepsOverStartPipesAndGoal) {
    D last = D::Down;
    BallStep s = BallStepOnTile({TileType::Start, {D::Right}, false}, true, last, 90);
    EXPECT_EQ(last, D::Right);
    EXPECT_EQ(s.points, (std::vector<Point2>{{45, 0}}));

    // Straight pipe stored exit-first: the ball still goes through to the far edge.
    s = BallStepOnTile({TileType::Normal, {D::Right, D::Left}, false}, false, last, 90);
    // Moving right means coming in by the Left opening, so the exit is the other one, whichever is
    // stored first.
    EXPECT_EQ(last, D::Right);
    EXPECT_FALSE(s.bend);
    EXPECT_EQ(s.points, (std::vector<Point2>{{45, 0}}));

    // Entered from the left, out through the top.
    s = BallStepOnTile({TileType::Normal, {D::Up, D::Left}, false}, false, last, 90);
    // The ball was moving right, enters by Left and leaves by Up, and the new direction is kept
    // for the next tile. The curve starts at a third of the tile (-30), cuts the corner at 0.14 *
    // 90 = 12.6 on both axes, straightens at 30 and ends on the top edge at 45.
    EXPECT_EQ(last, D::Up);
    ASSERT_TRUE(s.bend);
    ASSERT_EQ(s.points.size(), 4u);
    EXPECT_FLOAT_EQ(s.points[0].x, -30);
    EXPECT_FLOAT_EQ(s.points[1].x, -0.14f * 90);
    EXPECT_FLOAT_EQ(s.points[1].y, 0.14f * 90);
    EXPECT_FLOAT_EQ(s.points[2].y, 30);
    EXPECT_FLOAT_EQ(s.points[3].y, 45);

    // The ball arrives moving up, which fits the goal's Down opening, and stops in the centre
    // instead of crossing to an edge.
    s = BallStepOnTile({TileType::Goal, {D::Down}, false}, false, last, 90);
    EXPECT_EQ(s.points, (std::vector<Point2>{{0, 0}})) << "the goal's centre";
}

}  // namespace
