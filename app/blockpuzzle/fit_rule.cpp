/*
 * Answers whether and where a shape can go and writes a dropped shape into the board, keeping no
 * state of its own.
 */
#include "blockpuzzle/fit_rule.h"

bool ShapeFitsAt(const BlockBoard& board, ShapeCells shape, int row, int column) {
    // The anchor cell must be free even when no offset of the shape is (0, 0).
    if (!board.isFree(row, column)) return false;
    for (const BlockShapeDetails& d : shape)
        if (!board.isFree(row + d.rowID, column + d.columnId)) return false;
    return true;
}

const CellSlotData* FirstFitFor(const BlockBoard& board, ShapeCells shape) {
    for (const CellSlotData& cell : board.BlockList())
        if (!cell.isFilled && ShapeFitsAt(board, shape, cell.rowId, cell.columnId)) return &cell;
    return nullptr;
}

bool AnyShapeFits(const BlockBoard& board, std::span<const ShapeCells> shapes) {
    for (ShapeCells shape : shapes)
        if (FirstFitFor(board, shape)) return true;
    return false;
}

int DropPoints(ShapeCells shape) { return 10 * static_cast<int>(shape.size()); }

std::vector<std::pair<int, int>> PlaceShape(BlockBoard& board, ShapeCells shape, int row, int column) {
    std::vector<std::pair<int, int>> filled;
    for (const BlockShapeDetails& d : shape) {
        int r = row + d.rowID, c = column + d.columnId;
        // The fit is not checked here: covered cells that are not free are skipped, so the result
        // can be shorter than the shape, and a repeated offset is returned once.
        if (board.isFree(r, c)) {
            board.setFilled(r, c, true);
            filled.emplace_back(r, c);
        }
    }
    return filled;
}
