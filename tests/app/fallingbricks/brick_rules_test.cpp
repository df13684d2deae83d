// The falling-bricks rules on their own: shapes and turns, walls, the fit test, the shadow's drop, full rows,
// the shift after a clear, points, the classic goal, the speed curve and the clock text.
#include "fallingbricks/brick_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace Drobix::Rules;
using Cells = std::vector<Cell>;

struct Field {
    std::set<std::pair<int, int>> taken;
    bool operator()(int x, int y) const { return taken.count({x, y}) > 0; }
    void fillRow(int y, int except = -1) {
        for (int x = 0; x < NUM_COL; ++x)
            if (x != except) taken.insert({x, y});
    }
};

Cells cellsOf(int type) {
    const Shape& s = BrickPositions()[size_t(type)];
    return Cells(s.begin(), s.end());
}

std::set<std::pair<int, int>> asSet(const Cells& cells) {
    std::set<std::pair<int, int>> s;
    for (Cell c : cells) s.insert({c.x, c.y});
    return s;
}

TEST(BrickShapes, FourTurnsComeBackAndCellsStayWhole) {
    for (int type = 0; type < kShapeCount; ++type) {
        SCOPED_TRACE(type);
        Cells c = cellsOf(type);
        for (int turn = 0; turn < 4; ++turn)
            for (Cell& cell : c) cell = RotatedOffset(cell, type);
        EXPECT_EQ(c, cellsOf(type));
    }
    // Four high turns into a row of four through its half-cell point; the square maps onto itself.
    Cells bar = cellsOf(5);
    for (Cell& c : bar) c = RotatedOffset(c, 5);
    EXPECT_EQ(asSet(bar), asSet({{-1, 1}, {0, 1}, {1, 1}, {2, 1}}));
    Cells square = cellsOf(6);
    for (Cell& c : square) c = RotatedOffset(c, 6);
    EXPECT_EQ(asSet(square), asSet(cellsOf(6)));
    // A level cell has no rotation point.
    EXPECT_EQ(RotatedOffset({3, 4}, kLevelBrickType), (Cell{3, 4}));
}

TEST(BrickShapes, CornersAndCentres) {
    const Corners k = CornersOf(cellsOf(0));
    EXPECT_EQ(k.botLeft, (Cell{0, -1}));
    EXPECT_EQ(k.topRight, (Cell{1, 1}));
    EXPECT_EQ(CornersOf({}).topRight, (Cell{0, 0}));
    EXPECT_EQ(CenterPoint(5), (std::array<float, 2>{0.5f, 1}));
    EXPECT_EQ(CenterPoint(kLevelBrickType), (std::array<float, 2>{0, 0}));
}

// A turn of each shape at both walls and beside landed cells: where it ends and whether it was refused or
// reverted.
struct TurnCase {
    const char* name;
    int type;
    Cell pivot;
    std::vector<std::pair<int, int>> landed;
    bool allowed;        // CanRotate
    bool reverted;       // the shifted place was taken
    int pivotX;          // the pivot's column after the turn (and shift)
};

class BrickTurn : public ::testing::TestWithParam<TurnCase> {};

TEST_P(BrickTurn, AtWallsAndBesideCells) {
    const TurnCase& c = GetParam();
    Field f;
    for (auto p : c.landed) f.taken.insert(p);
    Cells cells = cellsOf(c.type);
    ASSERT_EQ(CanRotate(cells, c.pivot, c.type, f), c.allowed);
    if (!c.allowed) return;
    Cell pivot = c.pivot;
    bool reverted = false;
    ApplyTurn(std::span<Cell>(cells), pivot, c.type, f, &reverted);
    EXPECT_EQ(reverted, c.reverted);
    EXPECT_EQ(pivot.x, c.pivotX);
    if (reverted) {
        EXPECT_EQ(cells, cellsOf(c.type));
    }
    for (Cell cell : cells) {
        EXPECT_GE(pivot.x + cell.x, 0);
        EXPECT_LE(pivot.x + cell.x, NUM_COL - 1);
        EXPECT_FALSE(f(pivot.x + cell.x, pivot.y + cell.y));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrickTurn,
    ::testing::Values(
        // Every shape in open field: turns in place.
        TurnCase{"OpenL", 0, {4, 5}, {}, true, false, 4}, TurnCase{"OpenJ", 1, {4, 5}, {}, true, false, 4},
        TurnCase{"OpenZ", 2, {4, 5}, {}, true, false, 4}, TurnCase{"OpenS", 3, {4, 5}, {}, true, false, 4},
        TurnCase{"OpenT", 4, {4, 5}, {}, true, false, 4}, TurnCase{"OpenBar", 5, {4, 5}, {}, true, false, 4},
        TurnCase{"OpenSquare", 6, {4, 5}, {}, true, false, 4},
        // Upright shapes against the left wall are shifted right.
        TurnCase{"LeftWallL", 0, {0, 5}, {}, true, false, 1}, TurnCase{"LeftWallJ", 1, {1, 5}, {}, true, false, 1},
        TurnCase{"LeftWallBar", 5, {0, 5}, {}, true, false, 1},
        // ... and against the right wall shifted left: the row of four ends in column 9.
        TurnCase{"RightWallBar", 5, {9, 5}, {}, true, false, 7}, TurnCase{"RightWallJ", 1, {9, 5}, {}, true, false, 8},
        TurnCase{"RightWallL", 0, {8, 5}, {}, true, false, 8},
        // The shifted place is taken: back upright.
        TurnCase{"RightWallBarBlocked", 5, {9, 5}, {{6, 6}}, true, true, 9},
        // A turned cell on a landed cell, or below row 0, is refused.
        TurnCase{"IntoCell", 4, {4, 5}, {{4, 6}}, false, false, 4},
        TurnCase{"BelowFloor", 4, {4, 0}, {}, false, false, 4},
        TurnCase{"BarOnFloorTurnsUp", 5, {4, 1}, {}, true, false, 4},
        TurnCase{"SquareBesideCells", 6, {0, 0}, {{2, 0}, {2, 1}}, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrickMoves, CanMoveTestsCellsOnlyNotWallsOrFloor) {
    Field f;
    f.taken = {{3, 0}};
    const Cells square = cellsOf(6);
    EXPECT_FALSE(CanMove(square, {2, 1}, {0, -1}, f));
    EXPECT_TRUE(CanMove(square, {0, 0}, {-1, 0}, f));  // a wall is the brick's own test
    EXPECT_TRUE(CanMove(square, {0, 0}, {0, -1}, f));  // so is the floor
    EXPECT_EQ(WallShifted(square, {-1, 0}), (Cell{0, 0}));
    EXPECT_EQ(WallShifted(square, {9, 0}), (Cell{8, 0}));
}

TEST(BrickMoves, DropDistanceLandsOnTheHighestCellBelowAnyColumnOrTheFloor) {
    Field f;
    const Cells t = cellsOf(4);  // three wide, one under the middle
    EXPECT_EQ(DropDistance(t, {4, 10}, f), 9);
    f.taken = {{3, 4}, {5, 2}, {4, 0}};
    // The left arm at row 10 meets (3, 4) first.
    EXPECT_EQ(DropDistance(t, {4, 10}, f), 5);
    // An overhang above the path: nothing under the brick's columns higher up matters but what is below.
    f.taken = {{3, 12}, {4, 1}};
    EXPECT_EQ(DropDistance(t, {4, 10}, f), 7);
}

TEST(Rows, FullRowsCountExactlyTenAndOnlyRowsUpTo20) {
    Field f;
    f.fillRow(5);
    f.fillRow(3);
    f.fillRow(4, 7);
    f.fillRow(21);
    std::vector<int> rows;
    for (auto [x, y] : f.taken) rows.push_back(y);
    std::vector<int> full = FullRows(rows);
    std::sort(full.begin(), full.end());
    EXPECT_EQ(full, (std::vector<int>{3, 5}));
    // Eleven cells in one row (a stray cell) still fill it once.
    std::vector<int> eleven(11, 2);
    EXPECT_EQ(FullRows(eleven), (std::vector<int>{2}));
    // Row 20 counts, negative rows do not.
    std::vector<int> top(10, 20), below(10, -1);
    EXPECT_EQ(FullRows(top), (std::vector<int>{20}));
    EXPECT_TRUE(FullRows(below).empty());
}

TEST(Rows, CellsAboveMoveDownByTheClearedRowsBelowThem) {
    const std::vector<int> cleared{3, 5};
    EXPECT_EQ(RowsClearedBelow(2, cleared), 0);
    EXPECT_EQ(RowsClearedBelow(4, cleared), 1);
    EXPECT_EQ(RowsClearedBelow(6, cleared), 2);
    const std::vector<int> four{0, 1, 2, 3};
    EXPECT_EQ(RowsClearedBelow(19, four), 4);
}

TEST(Points, ByRowsAtOnce) {
    const std::vector<std::pair<int, int>> table{{0, 0}, {1, 1}, {2, 3}, {3, 5}, {4, 8}, {5, 8}, {7, 8}};
    for (auto [rows, points] : table) EXPECT_EQ(PointsForRows(rows), points) << rows;
}

TEST(Points, ClassicGoalRisesOneLevelAtMostAndCarriesTheRest) {
    EXPECT_EQ(GoalLines(1), 10);
    EXPECT_EQ(GoalLines(2), 12);
    ClassicProgress p{1, 9, 10};
    p = AddClassicPoints(p, 1);
    EXPECT_EQ(p.difficulty, 2);
    EXPECT_EQ(p.goalProgress, 0);
    EXPECT_EQ(p.goalLines, 12);
    p = AddClassicPoints({1, 7, 10}, 8);
    EXPECT_EQ(p.difficulty, 2);
    EXPECT_EQ(p.goalProgress, 5);
    p = AddClassicPoints({3, 2, 14}, 5);
    EXPECT_EQ(p.difficulty, 3);
    EXPECT_EQ(p.goalProgress, 7);
}

TEST(Speed, CurveAtEachLevelStep) {
    const float expected[] = {1.0f,  0.9f,  0.805f, 0.715f, 0.63f, 0.55f,  0.475f, 0.405f, 0.34f,
                              0.28f, 0.225f, 0.175f, 0.13f,  0.09f, 0.055f, 0.025f, 0.02f,  0.02f};
    for (int level = 0; level < int(std::size(expected)); ++level)
        EXPECT_NEAR(CalculateSpeed(level), expected[level], 1e-5) << level;
    EXPECT_FLOAT_EQ(CalculateSpeed(1000000000), 0.02f);
}

TEST(Clock, MinutesAndSeconds) {
    const std::vector<std::pair<float, const char*>> table{
        {6.0f, "0:06"}, {65.7f, "1:05"}, {5.9f, "0:05"}, {0, "0:00"}, {-0.3f, "0:00"}, {3700, "61:40"}};
    for (auto [s, text] : table) EXPECT_EQ(FormatMinutesSeconds(s), text) << s;
}

}  // namespace
