#include "tools/hexlevels/level_generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "sixsided/model/board_cover.h"

namespace HivoLevels {

using HivoPuzzle::Cell;
using HivoPuzzle::HexNeighbours;
using HivoPuzzle::PieceDef;

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::Below(int n) { return n <= 0 ? 0 : int(Next() % std::uint64_t(n)); }

std::uint64_t SeedFor(int level) { return 0x5EED5EEDull * 1000003ull + std::uint64_t(level); }

LevelShape ShapeFor(int level) {
    const int n = std::clamp(level, 1, 250) - 1;  // 0..249
    LevelShape s;
    s.cells = 6 + (32 * n + 124) / 249;           // 6 .. 38
    s.pieces = 2 + (8 * n + 124) / 249;           // 2 .. 10
    s.minSize = n < 75 ? 2 : 3;
    s.maxSize = 4 + (2 * n + 124) / 249;          // 4 .. 6
    s.extras = level < 30 ? 0 : level < 150 ? 1 : 2;
    s.stones = level < 60 ? 0 : 1 + (3 * (level - 60)) / 190;  // 1 .. 4
    s.unique = level >= kUniqueFrom;
    // A box about a third larger than the board, within the screen's 9 x 7 cells.
    const int area = s.cells * 4 / 3 + 2;
    s.cols = std::clamp(int(std::lround(std::sqrt(area * 1.3))), 3, HivoPuzzle::kMaxBoardCols);
    s.rows = std::clamp((area + s.cols - 1) / s.cols, 2, HivoPuzzle::kMaxBoardRows);
    return s;
}

namespace {

template <class T>
void Shuffle(std::vector<T>& v, Rng& rng) {
    for (int i = int(v.size()) - 1; i > 0; --i) std::swap(v[i], v[rng.Below(i + 1)]);
}

bool Inside(Cell c, int cols, int rows) { return c.col >= 0 && c.row >= 0 && c.col < cols && c.row < rows; }

// A connected region of n cells in the box, grown from its middle; cells with more neighbours in the region are
// likelier, so the board stays compact with a ragged edge.
std::vector<Cell> GrowRegion(const LevelShape& s, Rng& rng) {
    std::set<Cell> region{{s.cols / 2, s.rows / 2}};
    while (int(region.size()) < s.cells) {
        std::map<Cell, int> weight;
        for (Cell c : region)
            for (Cell n : HexNeighbours(c))
                if (Inside(n, s.cols, s.rows) && !region.count(n)) ++weight[n];
        if (weight.empty()) break;
        int total = 0;
        for (auto& [c, w] : weight) total += w * w * w;
        int pick = rng.Below(total);
        for (auto& [c, w] : weight) {
            pick -= w * w * w;
            if (pick < 0) {
                region.insert(c);
                break;
            }
        }
    }
    return {region.begin(), region.end()};
}

// Splits the region into k connected pieces grown together from spread-out seeds; nullopt when the sizes miss.
std::optional<std::vector<std::vector<Cell>>> SplitRegion(const std::vector<Cell>& region, const LevelShape& s,
                                                          Rng& rng) {
    std::map<Cell, int> owner;
    for (Cell c : region) owner[c] = -1;
    std::vector<std::vector<Cell>> pieces(s.pieces);
    std::vector<Cell> seeds{region[rng.Below(int(region.size()))]};
    // Each next seed: a random cell among the farthest third from the seeds so far (hex steps by flooding).
    while (int(seeds.size()) < s.pieces) {
        std::map<Cell, int> dist;
        std::vector<Cell> frontier = seeds;
        for (Cell c : seeds) dist[c] = 0;
        for (size_t i = 0; i < frontier.size(); ++i)
            for (Cell n : HexNeighbours(frontier[i]))
                if (owner.count(n) && !dist.count(n)) {
                    dist[n] = dist[frontier[i]] + 1;
                    frontier.push_back(n);
                }
        std::vector<std::pair<int, Cell>> byDistance;
        for (auto& [c, d] : dist) byDistance.push_back({-d, c});
        std::sort(byDistance.begin(), byDistance.end());
        const int pool = std::max(1, int(byDistance.size()) / 3);
        Cell next = byDistance[rng.Below(pool)].second;
        if (dist[next] == 0) return std::nullopt;
        seeds.push_back(next);
    }
    for (int i = 0; i < s.pieces; ++i) {
        owner[seeds[i]] = i;
        pieces[i].push_back(seeds[i]);
    }
    int left = int(region.size()) - s.pieces;
    while (left > 0) {
        // The smallest pieces grow first, each by a random free neighbour.
        std::vector<int> order(s.pieces);
        for (int i = 0; i < s.pieces; ++i) order[i] = i;
        Shuffle(order, rng);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return pieces[a].size() < pieces[b].size(); });
        bool grew = false;
        for (int i : order) {
            if (int(pieces[i].size()) >= s.maxSize) continue;
            std::vector<Cell> options;
            for (Cell c : pieces[i])
                for (Cell n : HexNeighbours(c))
                    if (auto it = owner.find(n); it != owner.end() && it->second < 0) options.push_back(n);
            if (options.empty()) continue;
            const Cell pick = options[rng.Below(int(options.size()))];
            owner[pick] = i;
            pieces[i].push_back(pick);
            --left;
            grew = true;
            break;
        }
        if (!grew) return std::nullopt;
    }
    for (auto& p : pieces)
        if (int(p.size()) < s.minSize) return std::nullopt;
    return pieces;
}

// A connected group of board cells the size of a piece, to mislead.
std::vector<Cell> ExtraPiece(const std::vector<Cell>& board, const LevelShape& s, Rng& rng) {
    const std::set<Cell> cells(board.begin(), board.end());
    const int size = s.minSize + rng.Below(std::min(s.maxSize, 4) - s.minSize + 1);
    std::vector<Cell> piece{board[rng.Below(int(board.size()))]};
    for (int guard = 0; int(piece.size()) < size && guard < 100; ++guard) {
        const auto around = HexNeighbours(piece[rng.Below(int(piece.size()))]);
        const Cell n = around[rng.Below(6)];
        if (cells.count(n) && std::find(piece.begin(), piece.end(), n) == piece.end()) piece.push_back(n);
    }
    return piece;
}

// Stones: cells next to the board, inside its box, that the board does not use.
std::vector<Cell> Stones(const std::vector<Cell>& board, const LevelShape& s, Rng& rng) {
    const std::set<Cell> cells(board.begin(), board.end());
    int maxCol = 0, maxRow = 0;
    for (Cell c : board) maxCol = std::max(maxCol, c.col), maxRow = std::max(maxRow, c.row);
    std::set<Cell> options;
    for (Cell c : board)
        for (Cell n : HexNeighbours(c))
            if (n.col >= 0 && n.row >= 0 && n.col <= maxCol && n.row <= maxRow && !cells.count(n)) options.insert(n);
    std::vector<Cell> pool(options.begin(), options.end());
    Shuffle(pool, rng);
    pool.resize(std::min<size_t>(pool.size(), size_t(s.stones)));
    return pool;
}

// Tray cells for every piece in turn: the first cell, column by column, whose footprint stays in the tray grid
// and keeps one free cell from every footprint placed so far.
bool PlaceTray(std::vector<PieceDef>& pieces) {
    std::set<Cell> taken;
    for (PieceDef& p : pieces) {
        bool placed = false;
        for (int c = 0; c < HivoPuzzle::kTrayCols && !placed; ++c)
            for (int r = 0; r < HivoPuzzle::kTrayRows && !placed; ++r) {
                const auto footprint = HivoPuzzle::GetBoardPositions(p.tiles, {c, r});
                bool ok = true;
                for (Cell f : footprint) {
                    ok = ok && Inside(f, HivoPuzzle::kTrayCols, HivoPuzzle::kTrayRows) && !taken.count(f);
                    for (Cell n : HexNeighbours(f)) ok = ok && !taken.count(n);
                }
                if (!ok) continue;
                p.tray = {c, r};
                taken.insert(footprint.begin(), footprint.end());
                placed = true;
            }
        if (!placed) return false;
    }
    return true;
}

}  // namespace

namespace {

// One level made from the generator's next numbers that keeps every shipped-level rule; nullopt when this try
// failed (a split or a tray that did not work out).
std::optional<HivoPuzzle::LevelTexts> TryLevel(const LevelShape& shape, int colourCount, Rng& rng) {
    std::vector<Cell> board = GrowRegion(shape, rng);
    // Move the board to the grid's corner; columns only by an even count, which keeps every cell's parity.
    int minCol = board.front().col, minRow = board.front().row;
    for (Cell c : board) minCol = std::min(minCol, c.col), minRow = std::min(minRow, c.row);
    minCol -= minCol % 2;
    for (Cell& c : board) c = {c.col - minCol, c.row - minRow};
    auto parts = SplitRegion(board, shape, rng);
    if (!parts) return std::nullopt;
    std::vector<PieceDef> pieces;
    for (auto& tiles : *parts) pieces.push_back({tiles, {}, false});
    for (int e = 0; e < shape.extras; ++e) pieces.push_back({ExtraPiece(board, shape, rng), {}, true});
    for (PieceDef& p : pieces) std::sort(p.tiles.begin(), p.tiles.end());
    // The piece order picks each colour and the tray order: neither should give the solution away.
    Shuffle(pieces, rng);
    if (!PlaceTray(pieces)) return std::nullopt;

    std::vector<HivoPuzzle::BoardEntry> entries;
    for (Cell c : board) entries.push_back({c, false});
    for (Cell c : Stones(board, shape, rng)) entries.push_back({c, true});
    std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.cell < b.cell; });
    HivoPuzzle::LevelTexts texts{HivoPuzzle::WritePositions(entries), HivoPuzzle::WritePieces(pieces)};
    if (!HivoPuzzle::ValidateShippedLevel(texts, colourCount).empty()) return std::nullopt;
    return texts;
}

}  // namespace

std::optional<HivoPuzzle::LevelTexts> GenerateLevel(int level, int colourCount) {
    Rng rng(SeedFor(level));
    const LevelShape shape = ShapeFor(level);
    std::optional<HivoPuzzle::LevelTexts> best;
    int bestSolutions = 0, candidates = 0;
    for (int attempt = 0; attempt < 4000 && candidates < kCandidates; ++attempt) {
        auto texts = TryLevel(shape, colourCount, rng);
        if (!texts) continue;
        ++candidates;
        if (!shape.unique) return texts;
        const auto parsed = HivoPuzzle::ParseLevel(texts->positions, texts->pieces);
        const int solutions = CountSolutions(*parsed.value, 50);
        if (solutions == 1) return texts;
        if (!best || solutions < bestSolutions) best = std::move(texts), bestSolutions = solutions;
    }
    return best;
}

namespace {

struct Search {
    const HivoPuzzle::ParsedLevel* level;
    std::vector<int> needed;                         // non-extra piece ids
    std::vector<std::vector<std::vector<int>>> fits;  // per needed piece: cell index lists of every placement
    std::vector<bool> covered;
    std::vector<bool> used;
    int found = 0, limit = 0;

    void Run() {
        if (found >= limit) return;
        // The first free cell must be covered by some unused piece in one of its placements.
        int cell = -1;
        for (size_t i = 0; i < covered.size(); ++i)
            if (!covered[i]) {
                cell = int(i);
                break;
            }
        if (cell < 0) {
            ++found;
            return;
        }
        for (size_t k = 0; k < needed.size(); ++k) {
            if (used[k]) continue;
            used[k] = true;
            for (const auto& cells : fits[k]) {
                if (std::find(cells.begin(), cells.end(), cell) == cells.end()) continue;
                bool free = true;
                for (int c : cells) free = free && !covered[c];
                if (!free) continue;
                for (int c : cells) covered[c] = true;
                Run();
                for (int c : cells) covered[c] = false;
                if (found >= limit) break;
            }
            used[k] = false;
        }
    }
};

}  // namespace

int CountSolutions(const HivoPuzzle::ParsedLevel& level, int limit) {
    const HivoPuzzle::BoardCover cover(level.BoardCells());
    Search s;
    s.level = &level;
    s.limit = limit;
    for (size_t id = 0; id < level.pieces.size(); ++id) {
        if (level.pieces[id].isExtra) continue;
        s.needed.push_back(int(id));
        std::vector<std::vector<int>> placements;
        for (Cell target : cover.Cells()) {
            std::vector<int> cells;
            for (Cell c : HivoPuzzle::GetBoardPositions(level.pieces[id].tiles, target)) {
                const int i = cover.IndexOf(c);
                if (i < 0) break;
                cells.push_back(i);
            }
            if (cells.size() == level.pieces[id].tiles.size()) placements.push_back(std::move(cells));
        }
        s.fits.push_back(std::move(placements));
    }
    s.covered.assign(cover.Cells().size(), false);
    s.used.assign(s.needed.size(), false);
    s.Run();
    return s.found;
}

}  // namespace HivoLevels
