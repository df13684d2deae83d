/*
 * Builds the board's records from two tests and keeps a position table and a free-cell table in
 * step with them. Both tables use a stride of kMaxSide whatever the board's size.
 */
#include "blockpuzzle/block_board.h"

#include <algorithm>

BlockBoard BlockBoard::InitializeBlocks(int rows, int columns, const CellTest& exists, const CellTest& filled) {
    BlockBoard b;
    b.rows_ = std::clamp(rows, 0, kMaxSide);
    b.columns_ = std::clamp(columns, 0, kMaxSide);
    for (int r = 0; r < b.rows_; ++r) {
        for (int c = 0; c < b.columns_; ++c) {
            if (!exists(r, c)) continue;
            size_t at = static_cast<size_t>(r * kMaxSide + c);
            // Read before the push, so the size is the new record's index. At row 2, column 3 of a
            // nine-column board, at is 23 while the record's index field is 21.
            b.slots_[at] = static_cast<std::int16_t>(b.cells_.size());
            b.cells_.push_back({r * b.columns_ + c, r, c, filled && filled(r, c)});
            b.free_[at] = b.cells_.back().isFilled ? 0 : 1;
        }
    }
    return b;
}

bool BlockBoard::CellExists(GamePlayModeType mode, int row, int column) {
    int side = RowsFor(mode);
    if (row < 0 || column < 0 || row >= side || column >= side) return false;
    if (mode != GamePlayModeType::hivo) return true;
    // Row 0 keeps columns 4 to 8, row 4 all nine, row 8 columns 0 to 4.
    return row + column >= 4 && row + column <= 12;
}

BlockBoard BlockBoard::ForMode(GamePlayModeType mode) {
    int side = RowsFor(mode);
    return InitializeBlocks(side, side, [mode](int r, int c) { return CellExists(mode, r, c); }, nullptr);
}

bool BlockBoard::setFilled(int row, int column, bool filled) {
    int i = slotOf(row, column);
    if (i < 0) return false;
    cells_[static_cast<size_t>(i)].isFilled = filled;
    free_[static_cast<size_t>(row * kMaxSide + column)] = filled ? 0 : 1;
    return true;
}

int BlockBoard::filledCount() const {
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(), [](const CellSlotData& c) { return c.isFilled; }));
}
