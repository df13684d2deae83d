#pragma once
// The two texts of a six-sided level and their parsed form.
//   positions := { entry "|" }   entry := col "," row            a playable board cell
//                                       | col "," row "," f ...  a stone (drawn, never part of the board)
//   pieces    := { piece "|" }   piece := element { "-" element } [ "-r" ]   (index from 0 = piece id)
//                                element := col "," row { "," f }
// Empty entries and elements are skipped. In a piece, every element but the last is a tile (the first is the
// centre tile); the last is the tray cell of the centre tile; "-r" marks an extra piece. A level is parsed and
// checked whole: on any fault nothing is returned, only the reason.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sixsided/model/hex_geometry.h"

namespace HivoPuzzle {

struct BoardEntry {
    Cell cell;
    bool stone = false;
    friend bool operator==(const BoardEntry&, const BoardEntry&) = default;
};

struct PieceDef {
    std::vector<Cell> tiles;  // the solution cells, the centre tile first
    Cell tray;                // the centre tile's cell in the tray's own grid
    bool isExtra = false;     // not needed to fill the board, never hinted
    friend bool operator==(const PieceDef&, const PieceDef&) = default;
};

struct ParsedLevel {
    std::vector<BoardEntry> entries;  // in text order: the drawing order and the fit test's tie order
    std::vector<PieceDef> pieces;     // index = piece id

    // The playable cells, in entry order.
    std::vector<Cell> BoardCells() const;
    std::vector<Cell> Stones() const;
};

// A parse result: the value, or an error naming the faulty entry.
template <class T>
struct Parsed {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

Parsed<std::vector<BoardEntry>> ParsePositions(std::string_view positions);
Parsed<std::vector<PieceDef>> ParsePieces(std::string_view pieces);

// Both texts parsed, then the checks every playable level needs (CheckLevel). Nothing on any fault.
Parsed<ParsedLevel> ParseLevel(std::string_view positions, std::string_view pieces);

// The largest coordinate a level may use: far beyond any screen, and small enough that moving a shape by any
// two such cells stays within int.
inline constexpr int kMaxCoordinate = 9999;

// What the game cannot build: a board cell or stone listed twice, a stone on a playable cell, a coordinate
// below 0 or above kMaxCoordinate, no playable cell, no piece, a piece listing a tile twice. "" when none.
std::string CheckLevel(const ParsedLevel& level);

// The texts the level maker writes for the level (stones as "c,r,s").
std::string WritePositions(std::span<const BoardEntry> entries);
std::string WritePieces(std::span<const PieceDef> pieces);

// A level file: {"positions": "...", "pieces": "..."}; both keys optional (default ""), other keys ignored.
struct LevelTexts {
    std::string positions;
    std::string pieces;
};
Parsed<LevelTexts> ParseLevelFile(std::string_view json);
std::string WriteLevelFile(const LevelTexts& texts);

}  // namespace HivoPuzzle
