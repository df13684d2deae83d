/*
 * Computes the game's rules from the values passed in and keeps no state beyond constant tables. A
 * turn uses RotatedOffset and then WallShifted, which rests on CornersOf. FullRows yields the row
 * list that RowsClearedBelow takes, and its length is what PointsForRows expects.
 */
#include "fallingbricks/brick_rules.h"

#include <algorithm>
#include <cstdio>

namespace Drobix::Rules {

const std::array<Shape, kShapeCount>& BrickPositions() {
    static const std::array<Shape, kShapeCount> table{{
        {{{0, -1}, {0, 0}, {0, 1}, {1, -1}}},
        {{{0, -1}, {0, 0}, {0, 1}, {-1, -1}}},
        {{{-1, 0}, {0, 0}, {0, -1}, {1, -1}}},
        {{{1, 0}, {0, 0}, {0, -1}, {-1, -1}}},
        {{{-1, 0}, {0, 0}, {1, 0}, {0, -1}}},
        {{{0, -1}, {0, 0}, {0, 1}, {0, 2}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    }};
    return table;
}

bool IsShapeType(int type) { return type >= 0 && type < kShapeCount; }

// Type 0 covers x from 0 to 2 and y from -1 to 2 once each cell counts as a unit square, so its
// centre is (1, 0.5).
std::array<float, 2> CenterPoint(int type) {
    static constexpr std::array<std::array<float, 2>, kShapeCount> centers{
        {{1, 0.5f}, {0, 0.5f}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}}};
    return IsShapeType(type) ? centers[size_t(type)] : std::array<float, 2>{0, 0};
}

Cell RotatedOffset(Cell c, int type) {
    if (!IsShapeType(type)) return c;
    // About (a, b): (x, y) -> (a + (y - b), b - (x - a)). For (0, 0) that is (y, -x); for (0.5, 0.5) it is
    // (y, 1 - x), whole numbers again.
    const int half = type >= 5 ? 1 : 0;
    // For type 6 this maps the square onto itself: (0, 0) goes to (0, 1) and (1, 1) to (1, 0).
    return {c.y, half - c.x};
}

Corners CornersOf(std::span<const Cell> offsets) {
    Corners k;
    if (offsets.empty()) return k;
    k.botLeft = k.topRight = offsets.front();
    for (Cell c : offsets) {
        k.botLeft.x = std::min(k.botLeft.x, c.x);
        k.botLeft.y = std::min(k.botLeft.y, c.y);
        k.topRight.x = std::max(k.topRight.x, c.x);
        k.topRight.y = std::max(k.topRight.y, c.y);
    }
    return k;
}

// Only the column changes. With offsets from -1 to 2, a pivot at column 0 moves to 1, and one at
// column 9 moves to 7.
Cell WallShifted(std::span<const Cell> offsets, Cell pivot) {
    const Corners k = CornersOf(offsets);
    if (pivot.x + k.botLeft.x < 0) pivot.x -= pivot.x + k.botLeft.x;
    if (pivot.x + k.topRight.x > NUM_COL - 1) pivot.x -= pivot.x + k.topRight.x - (NUM_COL - 1);
    return pivot;
}

std::vector<int> FullRows(std::span<const int> cellRows) {
    std::array<int, kCountedRows> counts{};
    std::vector<int> rows;
    for (int r : cellRows) {
        if (r < 0 || r >= kCountedRows) continue;
        // Testing for equality lists a row once, even if further cells are counted in it. The
        // result follows the scan, so it need not be sorted.
        if (++counts[size_t(r)] == NUM_COL) rows.push_back(r);
    }
    return rows;
}

int RowsClearedBelow(int row, std::span<const int> clearedRows) {
    return int(std::count_if(clearedRows.begin(), clearedRows.end(), [row](int r) { return r < row; }));
}

int PointsForRows(int rows) {
    if (rows <= 0) return 0;
    static constexpr int points[] = {1, 3, 5, 8};
    return points[std::min(rows, 4) - 1];
}

int GoalLines(int difficulty) { return difficulty * 2 + 8; }

ClassicProgress AddClassicPoints(ClassicProgress p, int points) {
    p.goalProgress += points;
    if (p.goalProgress >= p.goalLines) {
        p.difficulty += 1;
        // The old goal is subtracted before the new one replaces it: 9 of 10 plus 8 points gives
        // level 2 with 7 of 12.
        p.goalProgress -= p.goalLines;
        p.goalLines = GoalLines(p.difficulty);
    }
    return p;
}

// Level 1 gives about 0.9 s and level 2 about 0.805 s; from level 16 on the result stays at the
// 0.02 s floor.
float CalculateSpeed(int level) {
    float sum = 0;
    // Past the floor the loop has nothing left to add.
    for (int i = 0; i < level && sum < 0.98f; ++i) sum += std::max(0.01f, 0.1f - 0.005f * float(i));
    return std::max(0.02f, 1.f - sum);
}

std::string FormatMinutesSeconds(float seconds) {
    const long whole = seconds > 0 ? long(seconds) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", whole / 60, whole % 60);
    return buf;
}

}  // namespace Drobix::Rules
