#pragma once
// The rules every shipped level keeps, checked by the level generator before it writes a file and by the test
// over every shipped file. Beyond what the game needs to build a level (CheckLevel), they make it solvable and
// fit the screen.
#include <string>
#include <vector>

#include "sixsided/model/level_text.h"

namespace HivoPuzzle {

// The board and the tray grid a level may use.
inline constexpr int kMaxBoardCols = 9;
inline constexpr int kMaxBoardRows = 7;
inline constexpr int kTrayCols = 17;
inline constexpr int kTrayRows = 7;

// The cells a piece takes in the tray grid: its shape with the centre tile on its tray cell.
std::vector<Cell> TrayFootprint(const PieceDef& piece);

// Every rule the level breaks, one line each; empty when it is fit to ship:
// - the texts parse, pass CheckLevel and are written as the maker writes them (board entries by column then
//   row, each entry and piece ended by "|", stones as "c,r,s");
// - every piece lists its tiles by column then row (the hints compare tiles by index) and is one connected group;
// - the non-extra pieces cover every playable cell exactly once, and no tile of any piece lies off the board;
// - the board (stones included) keeps within kMaxBoardCols x kMaxBoardRows;
// - every tray footprint keeps within the tray grid, sharing no cell and no edge with another;
// - there are no more pieces than tile colours (colourCount).
std::vector<std::string> ValidateShippedLevel(const LevelTexts& texts, int colourCount);

}  // namespace HivoPuzzle
