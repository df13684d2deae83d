/*
 * Keeps the cover state of a board in parallel vectors that share one index, with a hash map
 * leading from a cell to that index. The cell list is fixed at construction, and later changes go
 * through Set or UncoverAll, which keep coveredCount_ equal to the number of true flags. Fit
 * builds on NearestFree and changes nothing, so a caller has to cover the cells itself.
 */
#include "sixsided/model/board_cover.h"

namespace HivoPuzzle {

BoardCover::BoardCover(std::span<const Cell> cells) {
    for (Cell c : cells) {
        // The size before the push is the index the new cell will get, so map and vectors stay in
        // step.
        if (!index_.emplace(Key(c), int(cells_.size())).second) continue;
        cells_.push_back(c);
        centres_.push_back(BoardToLocal(c));
        covered_.push_back(false);
    }
}

int BoardCover::IndexOf(Cell c) const {
    auto it = index_.find(Key(c));
    return it == index_.end() ? -1 : it->second;
}

bool BoardCover::IsCovered(Cell c) const {
    auto it = index_.find(Key(c));
    return it != index_.end() && covered_[it->second];
}

void BoardCover::Set(std::span<const Cell> cells, bool covered) {
    for (Cell c : cells) {
        auto it = index_.find(Key(c));
        // Skipping a cell already in the wanted state keeps the count right when a cell is passed
        // twice.
        if (it == index_.end() || covered_[it->second] == covered) continue;
        covered_[it->second] = covered;
        coveredCount_ += covered ? 1 : -1;
    }
}

void BoardCover::UncoverAll() {
    covered_.assign(cells_.size(), false);
    coveredCount_ = 0;
}

std::optional<Cell> BoardCover::NearestFree(LocalPoint p, float radius) const {
    int best = -1;
    float bestSq = 0;
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (covered_[i]) continue;
        const float dx = centres_[i].x - p.x, dy = centres_[i].y - p.y;
        const float sq = dx * dx + dy * dy;
        // Strictly less, so an equal distance leaves the earlier entry in place.
        if (best < 0 || sq < bestSq) {
            best = int(i);
            bestSq = sq;
        }
    }
    if (best < 0 || !(bestSq < radius * radius)) return std::nullopt;
    return cells_[best];
}

FitResult BoardCover::Fit(std::span<const Cell> defaultCells, LocalPoint p, float radius) const {
    FitResult result;
    const auto nearest = NearestFree(p, radius);
    if (!nearest || defaultCells.empty()) return result;
    for (Cell c : GetBoardPositions(defaultCells, *nearest)) {
        if (!IsFree(c)) return result;
        result.matched.push_back(c);
    }
    result.fits = true;
    return result;
}

}  // namespace HivoPuzzle

#include <algorithm>
#include <numeric>

namespace HivoPuzzle {

std::vector<size_t> FadeOrder(std::span<const Cell> cells) {
    std::vector<size_t> order(cells.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Sums 3, 5, 3 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return cells[a].col + cells[a].row > cells[b].col + cells[b].row;
    });
    return order;
}

}  // namespace HivoPuzzle
