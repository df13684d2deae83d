#pragma once
// The falling-bricks rules as plain functions: the seven shapes, the quarter turn with the wall shift, the fit
// test against the field, the landing shadow, full rows, the shift after a clear, points, the classic goal and
// the speed curve. Cells are whole grid coordinates: column x from 0 at the left, row y from 0 at the bottom.
// The field is asked through a predicate occupied(x, y) so that the caller decides what counts (other bricks).
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Drobix::Rules {

struct Cell {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Cell, Cell) = default;
    constexpr Cell operator+(Cell o) const { return {x + o.x, y + o.y}; }
};

inline constexpr int NUM_COL = 10;
// A brick resting with a cell at this row or higher ends the game.
inline constexpr int kEndRow = 20;
// Rows 0 to kCountedRows - 1 are counted for clearing.
inline constexpr int kCountedRows = 21;
inline constexpr int kShapeCount = 7;
// The brick type of a level's (or a restored game's) cells.
inline constexpr int kLevelBrickType = 8;
// The sprite index of the landing highlight and of the shadow.
inline constexpr int kHighlightSprite = 7;

using Shape = std::array<Cell, 4>;

// The cell offsets from the pivot of each shape, by type 0 to 6.
const std::array<Shape, kShapeCount>& BrickPositions();
// The centre of a shape's bounding box in cell units (each cell covering the unit square above and to the
// right of it); (0, 0) for a type outside 0 to 6.
std::array<float, 2> CenterPoint(int type);
bool IsShapeType(int type);

// The offset after a clockwise quarter turn about the shape's rotation point ((0, 0) for types 0 to 4,
// (0.5, 0.5) for 5 and 6); the offset itself for any other type.
Cell RotatedOffset(Cell offset, int type);

// Smallest and largest offset, x and y taken separately; both (0, 0) for no cells.
struct Corners {
    Cell botLeft;
    Cell topRight;
};
Corners CornersOf(std::span<const Cell> offsets);

// No cell of the brick (pivot + offset + by) lands on an occupied place. Walls and the floor are not tested.
template <class Occupied>
bool CanMove(std::span<const Cell> offsets, Cell pivot, Cell by, Occupied&& occupied) {
    for (Cell c : offsets) {
        const Cell at = pivot + c + by;
        if (occupied(at.x, at.y)) return false;
    }
    return true;
}

// The quarter turn is allowed when every turned cell (before any wall shift) is at row 0 or above and free.
template <class Occupied>
bool CanRotate(std::span<const Cell> offsets, Cell pivot, int type, Occupied&& occupied) {
    for (Cell c : offsets) {
        const Cell at = pivot + RotatedOffset(c, type);
        if (at.y < 0 || occupied(at.x, at.y)) return false;
    }
    return true;
}

// The pivot moved back inside the walls for these offsets.
Cell WallShifted(std::span<const Cell> offsets, Cell pivot);

// Turns the offsets (at most 16) and shifts the pivot off the walls; when that place is taken, puts both back
// as they were and tells so through reverted. The caller has asked CanRotate first.
template <class Occupied>
void ApplyTurn(std::span<Cell> offsets, Cell& pivot, int type, Occupied&& occupied, bool* reverted = nullptr) {
    std::array<Cell, 16> before{};
    const std::size_t n = offsets.size() < before.size() ? offsets.size() : before.size();
    for (std::size_t i = 0; i < n; ++i) before[i] = offsets[i];
    const Cell pivotBefore = pivot;
    for (std::size_t i = 0; i < n; ++i) offsets[i] = RotatedOffset(offsets[i], type);
    pivot = WallShifted(offsets.first(n), pivot);
    const bool back = !CanMove(offsets.first(n), pivot, Cell{}, occupied);
    if (back) {
        for (std::size_t i = 0; i < n; ++i) offsets[i] = before[i];
        pivot = pivotBefore;
    }
    if (reverted) *reverted = back;
}

// How many rows the brick can drop before it meets the floor or a cell of the field below one of its cells.
template <class Occupied>
int DropDistance(std::span<const Cell> offsets, Cell pivot, Occupied&& occupied) {
    if (offsets.empty()) return 0;
    const Corners k = CornersOf(offsets);
    int d = pivot.y + k.botLeft.y;
    for (int step = 1; step <= d; ++step)
        if (!CanMove(offsets, pivot, Cell{0, -step}, occupied)) return step - 1;
    return d < 0 ? 0 : d;
}

// The full rows of a field given as every cell's row, in the order in which they fill during a scan of the
// cells: a row counts when its count reaches exactly NUM_COL; rows outside 0..kCountedRows-1 never count.
std::vector<int> FullRows(std::span<const int> cellRows);
// How far a cell at row moves down when the rows are cleared: the cleared rows below it.
int RowsClearedBelow(int row, std::span<const int> clearedRows);

// Points for rows cleared at once: 1, 3, 5, then 8 for four or more; 0 for none.
int PointsForRows(int rows);
// The points a classic level asks for.
int GoalLines(int difficulty);
// The classic score step: the level may rise by one, the surplus carried over.
struct ClassicProgress {
    int difficulty = 1;
    int goalProgress = 0;
    int goalLines = 10;
};
ClassicProgress AddClassicPoints(ClassicProgress p, int points);

// Seconds between two fall steps at a level: max(0.02, 1 - sum over i < level of max(0.01, 0.1 - 0.005 i)),
// in single precision.
float CalculateSpeed(int level);

// The challenge clock's "m:ss": total minutes, seconds truncated, negative times shown as 0:00.
std::string FormatMinutesSeconds(float seconds);

}  // namespace Drobix::Rules
