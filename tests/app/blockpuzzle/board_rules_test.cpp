/*
 * Checks the rules of the game on plain boards, without engine objects: which cells exist, where a
 * shape fits, what a drop fills and scores, and which slanted lines cross the six-sided board. A
 * BlockBoard is built for a mode, optionally with filled cells, and the fit functions test a
 * shape's offsets against it from an anchor cell. Offsets and positions are (row, column) pairs
 * throughout. PlaceShape changes the board, so later fit checks on it see the drop.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/fit_rule.h"
#include "blockpuzzle/row_column_data.h"

namespace {

using Cells = std::vector<BlockShapeDetails>;

// Builds a board from two questions asked per position: does the mode have a cell here, and is it
// filled. The set may name positions without a cell, which tests use on purpose. The second lambda
// refers to the local set, so it is valid only during this call.
BlockBoard boardWith(GamePlayModeType mode, std::set<std::pair<int, int>> filled) {
    int side = BlockBoard::RowsFor(mode);
    return BlockBoard::InitializeBlocks(
        side, side, [mode](int r, int c) { return BlockBoard::CellExists(mode, r, c); },
        [&filled](int r, int c) { return filled.count({r, c}) > 0; });
}

TEST(BlockBoard, SquareAndSixSidedBoardsHaveTheirCellsInRowMajorOrder) {
    BlockBoard square = BlockBoard::ForMode(GamePlayModeType::plus);
    ASSERT_EQ(square.BlockList().size(), 100u);
    EXPECT_EQ(square.TotalRows(), 10);
    for (size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(square.BlockList()[i].index, static_cast<int>(i));
        // Ten columns per row: index 37 is row 3, column 7.
        EXPECT_EQ(square.BlockList()[i].rowId, static_cast<int>(i) / 10);
        EXPECT_EQ(square.BlockList()[i].columnId, static_cast<int>(i) % 10);
    }

    BlockBoard hex = BlockBoard::ForMode(GamePlayModeType::hivo);
    EXPECT_EQ(hex.TotalRows(), 9);
    EXPECT_EQ(hex.TotalColumns(), 9);
    ASSERT_EQ(hex.BlockList().size(), 61u);
    int previous = -1;
    for (const CellSlotData& c : hex.BlockList()) {
        EXPECT_GT(c.index, previous);  // missing cells leave their index unused
        EXPECT_EQ(c.index, c.rowId * 9 + c.columnId);
        EXPECT_LE(c.rowId, 8);
        EXPECT_LE(c.columnId, 8);
        previous = c.index;
    }
    EXPECT_EQ(hex.cellAt(0, 0), nullptr);
    EXPECT_EQ(hex.cellAt(8, 8), nullptr);
    EXPECT_NE(hex.cellAt(0, 4), nullptr);
    EXPECT_NE(hex.cellAt(4, 4), nullptr);
}

TEST(BlockBoard, RestoresFilledCellsAndIgnoresBlocksWhereNoCellExists) {
    // (0, 0) and (8, 8) are outside the six-sided board, (12, 3) and (-1, 2) outside every board.
    std::set<std::pair<int, int>> saved{{3, 7}, {0, 0}, {8, 8}, {4, 4}, {12, 3}, {-1, 2}};
    BlockBoard hex = boardWith(GamePlayModeType::hivo, saved);
    EXPECT_EQ(hex.BlockList().size(), 61u);
    // Of the six saved positions only (3, 7) and (4, 4) have a cell here. The square board below
    // also has (0, 0) and (8, 8), which makes four.
    EXPECT_EQ(hex.filledCount(), 2);
    EXPECT_TRUE(hex.cellAt(3, 7)->isFilled);
    EXPECT_TRUE(hex.cellAt(4, 4)->isFilled);
    // Filling a position without a cell reports false and leaves the count as it was.
    EXPECT_FALSE(hex.setFilled(0, 0, true));
    EXPECT_EQ(hex.filledCount(), 2);

    BlockBoard square = boardWith(GamePlayModeType::classic, saved);
    EXPECT_EQ(square.filledCount(), 4);
    EXPECT_TRUE(square.cellAt(0, 0)->isFilled);
    EXPECT_TRUE(square.cellAt(8, 8)->isFilled);
    EXPECT_FALSE(square.cellAt(0, 1)->isFilled);
}

// One question to the fit rule: with these cells filled, does the shape drop with its anchor at
// row and column? The anchor may lie off the board, and the shape's offsets are counted from it.
struct FitCase {
    const char* what;
    GamePlayModeType mode;
    std::set<std::pair<int, int>> filled;
    Cells shape;
    int row, column;
    bool fits;
};

// GoogleTest finds this overload through the namespace of FitCase, so it must stay in the same
// one; without it a failure would print the raw bytes of the case.
void PrintTo(const FitCase& f, std::ostream* os) { *os << f.what; }

// GoogleTest wants unique names of letters, digits and underscores, so everything but letters and
// digits is dropped: "six-sided: all free" becomes sixsidedallfree. Two descriptions that differ
// only in spaces or punctuation would clash.
std::string caseName(const ::testing::TestParamInfo<FitCase>& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// Adds only the parameter type. The cases run as BothBoards/FitRule, so the plain tests named
// FitRule further down form a separate suite.
class FitRule : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRule, DecidesWhetherAShapeDropsAtACell) {
    const FitCase& f = GetParam();
    BlockBoard board = boardWith(f.mode, f.filled);
    EXPECT_EQ(ShapeFitsAt(board, f.shape, f.row, f.column), f.fits) << f.what;
}

const Cells kLine3{{0, -1}, {0, 0}, {0, 1}};
const Cells kSquare2{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
// The anchor must be free even when the shape does not cover it: at (2, 2) this shape takes (2, 3)
// and (3, 2), yet a filled (2, 2) refuses the drop.
const Cells kNoAnchorCell{{0, 1}, {1, 0}};  // a shape whose cells leave the anchor out

// The cases come in pairs around each limit. The 2 by 2 square fits at (8, 8), as 8 + 1 = 9 is the
// last row and column, but not at (9, 3), where it needs row 10. On the six-sided board the
// slanted pair at (0, 5) reaches (1, 4) and fits, while the line at (0, 4) needs (0, 3), a
// position inside the grid that has no cell.
INSTANTIATE_TEST_SUITE_P(
    BothBoards, FitRule,
    ::testing::Values(
        FitCase{"all free", GamePlayModeType::classic, {}, kSquare2, 0, 0, true},
        FitCase{"bottom-right corner", GamePlayModeType::classic, {}, kSquare2, 8, 8, true},
        FitCase{"anchor filled", GamePlayModeType::classic, {{4, 4}}, kLine3, 4, 4, false},
        FitCase{"one offset filled", GamePlayModeType::classic, {{4, 5}}, kLine3, 4, 4, false},
        FitCase{"filled cell beside the shape", GamePlayModeType::classic, {{5, 4}}, kLine3, 4, 4, true},
        FitCase{"anchor off the board", GamePlayModeType::classic, {}, kLine3, 10, 4, false},
        FitCase{"anchor at a negative row", GamePlayModeType::classic, {}, Cells{{0, 0}}, -1, 4, false},
        FitCase{"offset past column 9", GamePlayModeType::classic, {}, kLine3, 4, 9, false},
        FitCase{"offset before column 0", GamePlayModeType::classic, {}, kLine3, 4, 0, false},
        FitCase{"offset past row 9", GamePlayModeType::classic, {}, kSquare2, 9, 3, false},
        FitCase{"anchor outside the shape is free", GamePlayModeType::classic, {}, kNoAnchorCell, 2, 2, true},
        FitCase{"anchor outside the shape is filled", GamePlayModeType::classic, {{2, 2}}, kNoAnchorCell, 2, 2,
                false},
        FitCase{"six-sided: all free", GamePlayModeType::hivo, {}, kLine3, 4, 4, true},
        FitCase{"six-sided: anchor on a missing cell", GamePlayModeType::hivo, {}, Cells{{0, 0}}, 1, 1, false},
        FitCase{"six-sided: anchor filled", GamePlayModeType::hivo, {{4, 4}}, kLine3, 4, 4, false},
        FitCase{"six-sided: offset on a missing cell", GamePlayModeType::hivo, {}, kLine3, 0, 4, false},
        FitCase{"six-sided: offset past column 8", GamePlayModeType::hivo, {}, kLine3, 4, 8, false},
        FitCase{"six-sided: offset past row 8", GamePlayModeType::hivo, {}, Cells{{0, 0}, {1, 0}}, 8, 4, false},
        FitCase{"six-sided: slanted pair at the edge", GamePlayModeType::hivo, {}, Cells{{0, 0}, {1, -1}}, 0, 5,
                true},
        FitCase{"six-sided: offset filled", GamePlayModeType::hivo, {{5, 3}}, Cells{{0, 0}, {1, -1}}, 4, 4,
                false}),
    caseName);

TEST(FitRule, AnyFitOnANearlyFullBoard) {
    // Every cell filled but a horizontal pair at (6, 2)-(6, 3).
    std::set<std::pair<int, int>> full;
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 10; ++c)
            if (!(r == 6 && (c == 2 || c == 3))) full.insert({r, c});
    BlockBoard board = boardWith(GamePlayModeType::classic, full);

    const Cells single{{0, 0}}, pairH{{0, 0}, {0, 1}}, pairV{{0, 0}, {1, 0}};
    // Each of these needs something the gap lacks: a third cell in the row for the line, a second
    // row for the square and the upright pair.
    std::vector<ShapeCells> none{kLine3, kSquare2, pairV};
    EXPECT_FALSE(AnyShapeFits(board, none));
    std::vector<ShapeCells> last{kLine3, kSquare2, pairH};
    // One fitting shape is enough, even though the first two still fail.
    EXPECT_TRUE(AnyShapeFits(board, last));
    EXPECT_TRUE(AnyShapeFits(board, std::vector<ShapeCells>{single}));
    // With no shapes left nothing can fit, so a caller gets false for an empty tray and must not
    // take that alone for a lost game.
    EXPECT_FALSE(AnyShapeFits(board, std::vector<ShapeCells>{}));
    ASSERT_NE(FirstFitFor(board, pairH), nullptr);
    // Row 6, column 2 gives 6 * 10 + 2 = 62. The search returns a cell of the board, or null when
    // the shape fits nowhere.
    EXPECT_EQ(FirstFitFor(board, pairH)->index, 62);
    EXPECT_EQ(FirstFitFor(board, single)->index, 62);  // the first empty cell in board order
}

TEST(FitRule, AnyFitOnANearlyFullSixSidedBoard) {
    std::set<std::pair<int, int>> full;
    // This fills all 81 positions, including those without a cell, which the board ignores.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) full.insert({r, c});
    full.erase({4, 4});
    full.erase({5, 3});  // the slanted neighbour below-left
    BlockBoard board = boardWith(GamePlayModeType::hivo, full);
    // From (4, 4) these pairs need (4, 5) or (5, 4), and from (5, 3) they need (5, 4) or (6, 3);
    // all of those are filled. Only the offset (1, -1) below leads from one gap to the other.
    EXPECT_FALSE(AnyShapeFits(board, std::vector<ShapeCells>{Cells{{0, 0}, {0, 1}}, Cells{{0, 0}, {1, 0}}}));
    EXPECT_TRUE(AnyShapeFits(board, std::vector<ShapeCells>{Cells{{0, 0}, {0, 1}}, Cells{{0, 0}, {1, -1}}}));
}

TEST(FitRule, ADropFillsTheShapeAndScoresTenPerCell) {
    BlockBoard board = BlockBoard::ForMode(GamePlayModeType::classic);
    // The fit is checked before the drop, as a caller should do: PlaceShape is used here only on a
    // spot known to be free.
    ASSERT_TRUE(ShapeFitsAt(board, kSquare2, 3, 3));
    auto filled = PlaceShape(board, kSquare2, 3, 3);
    // The filled positions come back in the order of the shape's offsets, each added to the anchor
    // (3, 3).
    EXPECT_EQ(filled, (std::vector<std::pair<int, int>>{{3, 3}, {3, 4}, {4, 3}, {4, 4}}));
    EXPECT_EQ(board.filledCount(), 4);
    // Points depend on the shape alone, not on the board: 4 cells * 10 = 40.
    EXPECT_EQ(DropPoints(kSquare2), 40);
    EXPECT_EQ(DropPoints(Cells{{0, 0}}), 10);
    EXPECT_FALSE(ShapeFitsAt(board, kLine3, 3, 5));  // overlaps (3, 4)
}

TEST(RowColumnData, SixSidedLinesCoverEveryCellOnceInEachSlantedDirection) {
    BlockBoard hex = BlockBoard::ForMode(GamePlayModeType::hivo);
    for (const auto& list : {HivoColumn1List(), HivoColumn2List()}) {
        EXPECT_EQ(list.size(), 9u);
        // A multiset keeps repeats, so a cell crossed by two lines of one direction shows up as a
        // count of 2 instead of vanishing.
        std::multiset<int> seen;
        for (const RowColumnData& line : list) {
            ASSERT_TRUE(line.ends());
            int cells = 0;
            // A line may pass over positions that have no cell; those are skipped, and the bounds
            // of 5 and 9 apply to real cells only.
            for (auto [r, c] : line.positions())
                if (const CellSlotData* cell = hex.cellAt(r, c)) seen.insert(cell->index), ++cells;
            EXPECT_GE(cells, 5);
            EXPECT_LE(cells, 9);
        }
        // The total and the count of one per cell together prove that the nine lines split the
        // board, with no cell missed or shared.
        EXPECT_EQ(seen.size(), 61u);
        for (const CellSlotData& c : hex.BlockList()) EXPECT_EQ(seen.count(c.index), 1u) << c.index;
    }
    // The second direction steps down and to the left: (1, -1) is a neighbour, as in the shapes.
    auto firstLine = HivoColumn2List().front().positions();
    EXPECT_EQ(firstLine.front(), std::make_pair(0, 4));
    EXPECT_EQ(firstLine[1], std::make_pair(1, 3));
}

TEST(RowColumnData, AWalkThatNeverReachesItsEndYieldsNothing) {
    EXPECT_TRUE((RowColumnData{0, 8, 0, -1, 8, 8}.positions().empty()));
    // This walk has a step of zero and never leaves its start, so it has to be given up with an
    // empty result instead of looping forever.
    EXPECT_TRUE((RowColumnData{0, 0, 0, 0, 8, 8}.positions().empty()));
    // A walk that does arrive includes both its start and its end: columns 0, 1, 2 and 3 make four
    // positions.
    EXPECT_EQ((RowColumnData{2, 0, 0, 1, 8, 3}.positions().size()), 4u);
}

}  // namespace
