// The tutorial's board and shapes make both steps solvable exactly as the tutorial shows them.
#include "blockpuzzle/tutorial_board.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "blockpuzzle/block_board.h"
#include "blockpuzzle/fit_rule.h"

namespace {

using Cells = std::vector<BlockShapeDetails>;

bool rowFull(const BlockBoard& b, int r) {
    for (int c = 0; c < 10; ++c)
        if (b.isFree(r, c)) return false;
    return true;
}
bool columnFull(const BlockBoard& b, int c) {
    for (int r = 0; r < 10; ++r)
        if (b.isFree(r, c)) return false;
    return true;
}
std::vector<int> fullRows(const BlockBoard& b) {
    std::vector<int> out;
    for (int r = 0; r < 10; ++r)
        if (rowFull(b, r)) out.push_back(r);
    return out;
}
std::vector<int> fullColumns(const BlockBoard& b) {
    std::vector<int> out;
    for (int c = 0; c < 10; ++c)
        if (columnFull(b, c)) out.push_back(c);
    return out;
}

BlockBoard startBoard() {
    BlockBoard b = BlockBoard::ForMode(GamePlayModeType::classic);
    for (BlockShapeDetails d : TutorialBoard::StartCells()) EXPECT_TRUE(b.setFilled(d.rowID, d.columnId, true));
    return b;
}

// Where on the lit line (the only cells open to drops) the shape's anchor can land.
std::vector<BlockShapeDetails> dropsOnLine(const BlockBoard& b, const Cells& shape, bool row, int line) {
    std::vector<BlockShapeDetails> out;
    for (int i = 0; i < 10; ++i) {
        int r = row ? line : i, c = row ? i : line;
        if (ShapeFitsAt(b, shape, r, c)) out.push_back({r, c});
    }
    return out;
}

const Cells& shape(int i) { return TutorialBoard::Shapes()[static_cast<size_t>(i)].cells; }

TEST(TutorialBoard, TheStartBoardHoldsDistinctCellsAndNoFullLine) {
    std::set<std::pair<int, int>> seen;
    for (BlockShapeDetails d : TutorialBoard::StartCells()) EXPECT_TRUE(seen.insert({d.rowID, d.columnId}).second);
    BlockBoard b = startBoard();
    EXPECT_TRUE(fullRows(b).empty());
    EXPECT_TRUE(fullColumns(b).empty());
    ASSERT_EQ(TutorialBoard::Shapes().size(), 5u);
}

TEST(TutorialBoard, BothStepsCompleteTheirLineWithTheDemonstratedDropOnly) {
    BlockBoard b = startBoard();

    // Step one: the left shape (template 0) fills row 2, and only from the cell the hand points at.
    EXPECT_EQ(dropsOnLine(b, shape(0), true, TutorialBoard::kLitRow), Cells{TutorialBoard::kRowTarget});
    PlaceShape(b, shape(0), TutorialBoard::kRowTarget.rowID, TutorialBoard::kRowTarget.columnId);
    EXPECT_EQ(fullRows(b), std::vector<int>{TutorialBoard::kLitRow});
    EXPECT_TRUE(fullColumns(b).empty());
    for (int c = 0; c < 10; ++c) b.setFilled(TutorialBoard::kLitRow, c, false);  // the row clears

    // Step two: the right shape (template 4, slot 2 holds template 2 + 2) fills column 2 from (1, 2) only.
    EXPECT_EQ(dropsOnLine(b, shape(4), false, TutorialBoard::kLitColumn), Cells{TutorialBoard::kColumnTarget});
    PlaceShape(b, shape(4), TutorialBoard::kColumnTarget.rowID, TutorialBoard::kColumnTarget.columnId);
    EXPECT_EQ(fullColumns(b), std::vector<int>{TutorialBoard::kLitColumn});
    EXPECT_TRUE(fullRows(b).empty());
}

TEST(TutorialBoard, EveryShapeHasItsAnchorAmongItsCells) {
    for (const ShapeTemplate& t : TutorialBoard::Shapes()) {
        bool anchored = false;
        for (BlockShapeDetails d : t.cells) anchored |= d == BlockShapeDetails{0, 0};
        EXPECT_TRUE(anchored) << t.name;
        EXPECT_GT(t.blockProbability, 0) << t.name;
    }
}

}  // namespace
