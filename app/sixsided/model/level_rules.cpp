/*
 * Checks a level's two texts against the rules for shipping and gathers the breaches as messages.
 * The texts are parsed first; after that the checks run on the parsed level and do not stop at a
 * breach, so one call reports problems of several kinds. Two maps carry the piece checks: how
 * often each playable cell is covered, and which piece holds each tray cell.
 */
#include "sixsided/model/level_rules.h"

#include <algorithm>
#include <map>

namespace HivoPuzzle {

std::vector<Cell> TrayFootprint(const PieceDef& piece) { return GetBoardPositions(piece.tiles, piece.tray); }

std::vector<std::string> ValidateShippedLevel(const LevelTexts& texts, int colourCount) {
    std::vector<std::string> problems;
    auto parsed = ParseLevel(texts.positions, texts.pieces);
    // Without a parsed level there is nothing further to check, so the parse error is the sole
    // entry.
    if (!parsed) return {parsed.error};
    const ParsedLevel& level = *parsed.value;

    std::vector<BoardEntry> sorted = level.entries;
    // Comparing cells alone is enough, since ParseLevel has already refused a cell listed twice.
    std::sort(sorted.begin(), sorted.end(), [](const BoardEntry& a, const BoardEntry& b) { return a.cell < b.cell; });
    if (sorted != level.entries) problems.push_back("board entries are not in column, row order");
    // Parsing and writing again shows up differences the parser tolerates, such as a leading zero,
    // an empty entry or a missing last bar.
    if (WritePositions(level.entries) != texts.positions) problems.push_back("positions is not in the written form");
    if (WritePieces(level.pieces) != texts.pieces) problems.push_back("pieces is not in the written form");

    for (const BoardEntry& e : level.entries)
        if (e.cell.col >= kMaxBoardCols || e.cell.row >= kMaxBoardRows)
            problems.push_back("cell " + CellToText(e.cell) + " lies outside the board's limits");

    if (int(level.pieces.size()) > colourCount)
        problems.push_back(std::to_string(level.pieces.size()) + " pieces but " + std::to_string(colourCount) +
                           " tile colours");

    std::map<Cell, int> coverCount;
    // Starting each playable cell at 0 lets the last loop find cells no piece covers. Stones are
    // left out, so a tile on a stone is reported as off the board.
    for (Cell c : level.BoardCells()) coverCount[c] = 0;
    std::map<Cell, int> trayOwner;  // tray cell -> piece id
    for (size_t id = 0; id < level.pieces.size(); ++id) {
        const PieceDef& p = level.pieces[id];
        const std::string name = "piece " + std::to_string(id);
        if (!std::is_sorted(p.tiles.begin(), p.tiles.end())) problems.push_back(name + " lists its tiles out of order");
        if (!IsConnected(p.tiles)) problems.push_back(name + " is not one connected group");
        for (Cell t : p.tiles) {
            auto it = coverCount.find(t);
            if (it == coverCount.end())
                problems.push_back(name + " has a tile off the board at " + CellToText(t));
            else if (!p.isExtra)
                ++it->second;
        }
        const std::vector<Cell> footprint = TrayFootprint(p);
        // Holds the first earlier piece found in contact, -1 for none, so a piece gets at most one
        // such message however many of its cells touch.
        int touched = -1;
        for (Cell f : footprint) {
            if (f.col < 0 || f.row < 0 || f.col >= kTrayCols || f.row >= kTrayRows)
                problems.push_back(name + " leaves the tray grid at " + CellToText(f));
            for (auto [other, owner] : trayOwner)
                if (touched < 0 && (other == f || AreNeighbours(other, f))) touched = owner;
        }
        if (touched >= 0) problems.push_back(name + " touches piece " + std::to_string(touched) + " in the tray");
        // Added only after the contact test; otherwise the piece's own neighbouring tiles would
        // count as touching.
        for (Cell f : footprint) trayOwner.emplace(f, int(id));
    }
    // A count of 0 is a gap and 2 or more an overlap; either is reported.
    for (auto [cell, count] : coverCount)
        if (count != 1)
            problems.push_back("cell " + CellToText(cell) + " is covered " + std::to_string(count) +
                               " times by the pieces that must be placed");
    return problems;
}

}  // namespace HivoPuzzle
