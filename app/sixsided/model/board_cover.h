#pragma once
// The board's playable cells in entry order, each covered or free, and the fit rule of a dragged piece.
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "sixsided/model/hex_geometry.h"

namespace HivoPuzzle {

struct FitResult {
    bool fits = false;
    // The board cells matched so far, in tile order: all of them when fits, else those before the first tile
    // that found no free board cell (empty when no free cell was near enough).
    std::vector<Cell> matched;
};

class BoardCover {
public:
    BoardCover() = default;
    // Cells in entry order (the tie order of NearestFree); a repeated cell is kept once, at its first place.
    explicit BoardCover(std::span<const Cell> cells);

    const std::vector<Cell>& Cells() const { return cells_; }
    int Size() const { return int(cells_.size()); }
    bool Has(Cell c) const { return index_.count(Key(c)) != 0; }
    // The cell's place in Cells(); -1 off the board.
    int IndexOf(Cell c) const;
    // False for a cell off the board.
    bool IsCovered(Cell c) const;
    bool IsFree(Cell c) const { return Has(c) && !IsCovered(c); }

    // Cells off the board are ignored.
    void Cover(std::span<const Cell> cells) { Set(cells, true); }
    void Uncover(std::span<const Cell> cells) { Set(cells, false); }
    void UncoverAll();
    // True when every cell is covered (and there is at least one).
    bool AllCovered() const { return !cells_.empty() && coveredCount_ == int(cells_.size()); }
    int CoveredCount() const { return coveredCount_; }

    // The free cell whose BoardToLocal centre is nearest to p, the earliest entry on a tie; nullopt when no cell
    // is free or the nearest is radius or farther away.
    std::optional<Cell> NearestFree(LocalPoint p, float radius = kFitRadius) const;
    // The fit rule: the piece (its tiles as defined in the level, centre first) held with its centre tile at p
    // fits when the nearest free cell is nearer than radius and every cell of GetBoardPositions there is free.
    FitResult Fit(std::span<const Cell> defaultCells, LocalPoint p, float radius = kFitRadius) const;

private:
    static long long Key(Cell c) { return (static_cast<long long>(c.col) << 32) ^ static_cast<unsigned>(c.row); }
    void Set(std::span<const Cell> cells, bool covered);

    std::vector<Cell> cells_;
    std::vector<LocalPoint> centres_;
    std::vector<bool> covered_;
    std::unordered_map<long long, int> index_;
    int coveredCount_ = 0;
};

}  // namespace HivoPuzzle

namespace HivoPuzzle {

// The order in which a completed board's tiles fade: by descending col + row of the cell each covers, equal
// sums keeping their given order. Indices into cells.
std::vector<size_t> FadeOrder(std::span<const Cell> cells);

}  // namespace HivoPuzzle
