#pragma once
// The board's cells as plain data: the square 10 x 10 board of the classic and plus modes, or the six-sided
// board of the hivo mode, a 9 x 9 grid of which only some positions are cells. The six-sided board uses
// sheared (axial) rows and columns: a cell's six neighbours are (r, c +- 1), (r +- 1, c), (r + 1, c - 1) and
// (r - 1, c + 1), so its lines keep a constant step. It holds the positions where 4 <= r + c <= 12 (61 cells).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "blockpuzzle/cell_slot_data.h"
#include "blockpuzzle/game_play_mode_type.h"

class BlockBoard {
public:
    static constexpr int kMaxSide = 10;

    using CellTest = std::function<bool(int row, int column)>;

    BlockBoard() = default;
    // Row by row, column by column, a record for every position where exists says so, filled where filled
    // says so (filled is asked only about existing cells).
    static BlockBoard InitializeBlocks(int rows, int columns, const CellTest& exists, const CellTest& filled);
    // The board of a mode, all empty: 10 x 10 square, or the six-sided 9 x 9 board.
    static BlockBoard ForMode(GamePlayModeType mode);
    // Whether the mode's board has a cell at (row, column).
    static bool CellExists(GamePlayModeType mode, int row, int column);
    static int RowsFor(GamePlayModeType mode) { return mode == GamePlayModeType::hivo ? 9 : 10; }

    int TotalRows() const { return rows_; }
    int TotalColumns() const { return columns_; }
    // One record per existing cell, row-major.
    const std::vector<CellSlotData>& BlockList() const { return cells_; }

    // The record at (row, column), or null when there is no cell there (off the grid included).
    const CellSlotData* cellAt(int row, int column) const {
        int i = slotOf(row, column);
        return i < 0 ? nullptr : &cells_[static_cast<size_t>(i)];
    }
    // Empty existing cell.
    bool isFree(int row, int column) const {
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(rows_) ||
            static_cast<unsigned>(column) >= static_cast<unsigned>(columns_))
            return false;
        return free_[static_cast<size_t>(row * kMaxSide + column)] != 0;
    }
    // False when there is no cell there.
    bool setFilled(int row, int column, bool filled);
    int filledCount() const;

private:
    int slotOf(int row, int column) const {
        if (static_cast<unsigned>(row) >= static_cast<unsigned>(rows_) ||
            static_cast<unsigned>(column) >= static_cast<unsigned>(columns_))
            return -1;
        return slots_[static_cast<size_t>(row * kMaxSide + column)];
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<CellSlotData> cells_;
    std::array<std::int16_t, kMaxSide * kMaxSide> slots_ = filledWith<std::int16_t>(-1);  // -> cells_
    // 1 for an existing empty cell: the fit rule's one lookup per cell.
    std::array<std::uint8_t, kMaxSide * kMaxSide> free_{};

    template <class T>
    static constexpr std::array<T, kMaxSide * kMaxSide> filledWith(T v) {
        std::array<T, kMaxSide * kMaxSide> a{};
        a.fill(v);
        return a;
    }
};
