#pragma once
// Six-sided cell geometry of the board: flat-topped cells of edge 42 board units, columns left to right, rows
// bottom to top, odd columns drawn half a cell higher. Plain values, shared by the game, its tools and tests.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace HivoPuzzle {

struct Cell {
    int col = 0;
    int row = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr auto operator<=>(Cell, Cell) = default;  // by column, then row: the canonical tile order
};

// A point in board-local units (the board region's frame).
struct LocalPoint {
    float x = 0;
    float y = 0;
    friend constexpr bool operator==(LocalPoint, LocalPoint) = default;
};

inline constexpr float EDGE_SIZE = 42.f;
inline constexpr float WIDTH = 84.f;
inline constexpr float HEIGHT = 72.744f;
inline constexpr float HALF_HEIGHT = HEIGHT / 2;
// Scale of the tray and its pieces at rest.
inline constexpr float kTrayScale = 0.53f;
// The fit radius: 0.4 world units at 100 canvas units per world unit, the board drawn unscaled on its canvas.
inline constexpr float kFitRadius = 40.f;

// The centre of the cell in board-local units: x = 63 col + 42; y = (row + 0.5) HEIGHT for an even column,
// (row + 1) HEIGHT for an odd one.
LocalPoint BoardToLocal(Cell c);

// The cells a piece covers when its centre tile lies on target. defaultCells are the piece's tiles as defined
// in the level, the first being the centre tile. One cell per tile, in tile order; the first is target. The
// drawn shape is kept: moving the centre by an odd number of columns flips its column parity, so tiles an odd
// number of columns away shift by half a row (down when target's column is even, up when it is odd).
std::vector<Cell> GetBoardPositions(std::span<const Cell> defaultCells, Cell target);

// The six cells around c (some may have negative coordinates).
std::vector<Cell> HexNeighbours(Cell c);
bool AreNeighbours(Cell a, Cell b);
// Whether the cells form one group through HexNeighbours (an empty list is not connected).
bool IsConnected(std::span<const Cell> cells);

// "3,4". Used by the level-state record.
std::string CellToText(Cell c);
// Two decimal integers separated by ","; nullopt for anything else.
std::optional<Cell> TextToCell(std::string_view text);

}  // namespace HivoPuzzle
