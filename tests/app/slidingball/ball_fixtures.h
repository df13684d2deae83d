#pragma once
// Small boards for the sliding-tile tests, drawn top row first, two characters a cell:
//   kind  S start, G goal, F fixed, N normal, . empty (then any second character), * a Normal tile with a star
//   way   ^ v < > for ends; | vertical, - horizontal, and the bends L (up, right), r (right, down), 7 (down, left),
//         J (left, up); # a pipe open on all four sides, o none
#include <stdexcept>
#include <string>
#include <vector>

#include "slidingball/level.h"

namespace ballfx {

using namespace RilvoBall;

inline std::vector<Direction> ways(char w) {
    using D = Direction;
    switch (w) {
        case '^': return {D::Up};
        case 'v': return {D::Down};
        case '<': return {D::Left};
        case '>': return {D::Right};
        case '|': return {D::Up, D::Down};
        case '-': return {D::Left, D::Right};
        case 'L': return {D::Up, D::Right};
        case 'r': return {D::Right, D::Down};
        case '7': return {D::Down, D::Left};
        case 'J': return {D::Left, D::Up};
        case '#': return {D::Up, D::Down, D::Left, D::Right};
        default: return {};
    }
}

inline TileP tile(const std::string& t) {
    TileP p;
    switch (t[0]) {
        case 'S': p.type = TileType::Start; break;
        case 'G': p.type = TileType::Goal; break;
        case 'F': p.type = TileType::Fixed; break;
        case 'N': p.type = TileType::Normal; break;
        case '*': p.type = TileType::Normal, p.hasStar = true; break;
        default: return p;
    }
    p.paths = ways(t[1]);
    return p;
}

// rows[0] is the top row; every row holds 2 * rows.size() characters.
inline Level board(const std::vector<std::string>& rows, LevelMode mode = LevelMode::Classic, int target = 0,
                   std::vector<Cell> hint = {}) {
    Level l;
    l.mode = mode;
    l.size = int(rows.size());
    l.targetMove = target;
    l.maps.resize(std::size_t(l.size * l.size));
    for (int r = 0; r < l.size; ++r) {
        const std::string& row = rows[std::size_t(r)];
        if (int(row.size()) != 2 * l.size) throw std::invalid_argument("row width: " + row);
        int y = l.size - 1 - r;
        for (int x = 0; x < l.size; ++x) l.maps[std::size_t(y * l.size + x)] = tile(row.substr(std::size_t(2 * x), 2));
    }
    l.hintPath = std::move(hint);
    return l;
}

// The worked example: slide the Normal bend at (2, 0) left and the run connects.
inline Level example() {
    return board({"F-N-Gv",  //
                  "N|NrNJ",  //
                  "S>..NJ"},
                 LevelMode::Classic, 1, {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}});
}

// A Star level: the same board, with stars on the three bends of the run (one of them is the tile to slide).
inline Level starExample() {
    Level l = example();
    l.mode = LevelMode::Star;
    l.targetMove = 0;
    for (Cell c : {Cell{2, 0}, Cell{1, 1}, Cell{2, 1}}) l.maps[std::size_t(c.y * l.size + c.x)].hasStar = true;
    return l;
}

}  // namespace ballfx
