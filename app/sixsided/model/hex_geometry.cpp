/*
 * Turns column and row cells into drawn positions, moves piece shapes over the board and answers
 * neighbour questions. It all rests on odd columns sitting half a cell higher, so BoardToLocal,
 * GetBoardPositions and HexNeighbours must agree on that offset. The functions hold no state.
 */
#include "sixsided/model/hex_geometry.h"

#include <algorithm>
#include <charconv>

namespace HivoPuzzle {

LocalPoint BoardToLocal(Cell c) {
    const float x = (1.5f * float(c.col) + 1.f) * EDGE_SIZE;
    // Cell (1,0) lies at y 72.744 and cell (2,0) at 36.372, half a cell lower.
    const float y = (c.col % 2 == 0) ? (float(c.row) + 0.5f) * HEIGHT : (float(c.row) + 1.f) * HEIGHT;
    return {x, y};
}

std::vector<Cell> GetBoardPositions(std::span<const Cell> defaultCells, Cell target) {
    std::vector<Cell> out;
    if (defaultCells.empty()) return out;
    out.reserve(defaultCells.size());
    const Cell centre = defaultCells.front();
    // d is often negative: test oddness with != 0, since -3 % 2 == -1.
    const bool parityFlips = (target.col - centre.col) % 2 != 0;
    // Tiles (2,3) and (3,3) moved to target (5,1): the centre goes from even to odd, so the tile
    // one column away shifts up by 1 and lands on (6,2), still the upper right neighbour.
    const int adj = (target.col % 2 == 0) ? -1 : 1;
    for (Cell t : defaultCells) {
        const int dx = t.col - centre.col;
        const int dy = t.row - centre.row;
        const int shift = (parityFlips && dx % 2 != 0) ? adj : 0;
        out.push_back({target.col + dx, target.row + dy + shift});
    }
    return out;
}

std::vector<Cell> HexNeighbours(Cell c) {
    const int side = (c.col % 2 == 0) ? -1 : 1;
    return {{c.col, c.row - 1}, {c.col, c.row + 1},        {c.col - 1, c.row},
            {c.col + 1, c.row}, {c.col - 1, c.row + side}, {c.col + 1, c.row + side}};
}

bool AreNeighbours(Cell a, Cell b) {
    const auto n = HexNeighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

// Flood fill from the first cell over list indices; the group is connected when the fill has
// reached as many entries as the list holds.
bool IsConnected(std::span<const Cell> cells) {
    if (cells.empty()) return false;
    std::vector<bool> reached(cells.size(), false);
    std::vector<size_t> stack{0};
    reached[0] = true;
    size_t count = 1;
    while (!stack.empty()) {
        const Cell c = cells[stack.back()];
        stack.pop_back();
        for (size_t i = 0; i < cells.size(); ++i)
            if (!reached[i] && AreNeighbours(c, cells[i])) {
                reached[i] = true;
                ++count;
                stack.push_back(i);
            }
    }
    return count == cells.size();
}

std::string CellToText(Cell c) { return std::to_string(c.col) + "," + std::to_string(c.row); }

std::optional<Cell> TextToCell(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The number must fill its whole part, so blanks, a plus sign or a third field as in "3,4,5"
    // are refused; a minus sign is accepted.
    auto parse = [](std::string_view s, int& out) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return !s.empty() && ec == std::errc{} && end == s.data() + s.size();
    };
    Cell c;
    if (!parse(text.substr(0, comma), c.col) || !parse(text.substr(comma + 1), c.row)) return std::nullopt;
    return c;
}

}  // namespace HivoPuzzle
