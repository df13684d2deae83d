#pragma once
// The sliding-tile game's rules as plain functions: which tile may slide, how a drag turns into a slide, the
// move history, the run from the start tile to the goal, the star rating, and the palette lookups. The board,
// the level tool and the tests all use these.
#include <cmath>
#include <optional>
#include <vector>

#include "slidingball/level.h"

namespace RilvoBall {

inline bool InBoard(Cell c, int size) { return c.x >= 0 && c.y >= 0 && c.x < size && c.y < size; }

// Only Normal tiles slide, one cell, into an empty cell inside the board. occupied(Cell) tells whether a cell
// holds a tile (or a slide heading there).
template <class Occupied>
bool CanMove(TileType type, Cell from, Cell step, int size, Occupied&& occupied) {
    if (type != TileType::Normal) return false;
    Cell to = from + step;
    return InBoard(to, size) && !occupied(to);
}

// Follows the pipes from the start tile's first opening. tileAt(Cell) gives the tile record in a cell, or null
// for an empty or off-board cell. path gets every tile reached, the start first: a tile that does not take the
// ball in is still added, one without openings is not. A tile takes the ball when one of its openings faces the
// way it comes; it leaves by the last other opening in stored order (Down when none). True when the goal takes
// the ball. A run that has not ended after size * size steps (possible only with tiles of three or more
// openings) counts as broken.
template <class TileAt>
bool TracePath(Cell start, Cell goal, int size, TileAt&& tileAt, std::vector<Cell>& path) {
    path.clear();
    const TileP* current = tileAt(start);
    if (!current) return false;
    path.push_back(start);
    if (current->paths.empty()) return false;
    Direction dir = current->paths.front();
    Cell cell = start;
    for (int steps = 0; steps < size * size; ++steps) {
        Cell next = cell + DirectionVector(dir);
        const TileP* tile = tileAt(next);
        if (!tile || tile->paths.empty()) return false;
        bool accepts = false;
        Direction exit = Direction::Down;
        for (Direction d : tile->paths) {
            if (Faces(d, dir))
                accepts = true;
            else
                exit = d;
        }
        path.push_back(next);
        if (!accepts) return false;
        cell = next;
        dir = exit;
        if (cell == goal) return true;
    }
    return false;
}

// The whole run on a level record as it stands (the shipped arrangement, or one the solver made).
bool TraceLevel(const Level& level, std::vector<Cell>& path);
// The first Start and Goal cells of a level.
std::optional<Cell> FindTile(const Level& level, TileType type);

// ---- Dragging ----

// Board units per world unit: a drag's world distance times this is how far the tile follows the finger.
inline constexpr float kBoardUnitsPerWorldUnit = 100.f;
// A release faster than this (board units per second) completes the slide.
inline constexpr float kSlideReleaseSpeed = 100.f;

struct DragStep {
    Direction direction = Direction::Up;
    float amount = 0;  // along that direction, >= 0
};

// The axis with the larger movement wins; a tie is vertical. The sign picks the way.
DragStep ClassifyDrag(float dx, float dy);
// A drag completes the slide by itself once the tile is more than a fifth of a cell from home.
inline bool DragCompletesSlide(float distanceFromHome, float width) { return distanceFromHome > width / 5; }

enum class DragRelease { Slide, SnapBack };
// At release: a tile moving faster than kSlideReleaseSpeed slides when it can; every other release sends it
// home. A release in the same instant as the press (no time passed) counts as fast when the tile has moved.
DragRelease ClassifyRelease(float distanceFromHome, float elapsedSeconds, bool canMove);

// ---- Move history ----

template <class T>
struct AMoveOf {
    T tile{};
    Cell fromPosition;
    Cell toPosition;
};

// The slides applied so far and the undone ones that redo can bring back. A new slide drops the redo tail.
template <class T>
class MoveHistory {
public:
    using Move = AMoveOf<T>;

    void Push(T tile, Cell from, Cell to) {
        moves_.resize(std::size_t(moveIndex_ + 1));
        moves_.push_back({tile, from, to});
        moveIndex_ = int(moves_.size()) - 1;
    }
    // The move to take back, or nothing at the start of the history.
    std::optional<Move> Undo() {
        if (!CanUndo()) return std::nullopt;
        return moves_[std::size_t(moveIndex_--)];
    }
    // The move to apply again, or nothing at the end of the history.
    std::optional<Move> Redo() {
        if (!CanRedo()) return std::nullopt;
        return moves_[std::size_t(++moveIndex_)];
    }
    bool CanUndo() const { return moveIndex_ >= 0; }
    bool CanRedo() const { return moveIndex_ < int(moves_.size()) - 1; }
    int moveIndex() const { return moveIndex_; }
    // Slides applied: moveIndex + 1.
    int currentMove() const { return moveIndex_ + 1; }
    const std::vector<Move>& moves() const { return moves_; }

private:
    std::vector<Move> moves_;
    int moveIndex_ = -1;
};

// ---- Result ----

// Star mode: the stars collected (0..3). Classic: target / moves >= 1 gives 3, >= 0.75 gives 2, else 1; no
// target (0) gives 1.
int StarRating(LevelMode mode, int targetMove, int currentMove, int starsCollected);

// ---- Palette and geometry ----

// The first palette entry of the tile's kind holding every one of its openings, with as many openings; -1 when
// none. The order of openings does not matter.
int FindPaletteIndex(const std::vector<TileP>& palette, const TileP& tile);
// The first hint shape with as many offsets holding every one of offsets; shapes.size() when none.
int FindHintShape(const std::vector<Vector3Array>& shapes, const std::vector<Cell>& offsets);

struct Point2 {
    float x = 0;
    float y = 0;
    friend Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Point2 operator*(Point2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Point2, Point2) = default;
};
inline Point2 ToPoint(Cell c) { return {float(c.x), float(c.y)}; }

// Where a star sits on its tile, from the tile's centre: the centre of a straight pipe or an end, toward the
// inner corner of a bend.
Point2 StarOffset(const TileP& tile, float width);

// The ball's way across one tile of the run, from the tile's centre. last is the direction the ball left the
// previous tile by, and becomes the one it leaves this tile by.
struct BallStep {
    std::vector<Point2> points;  // one target, or the four points of a bend
    bool bend = false;
};
BallStep BallStepOnTile(const TileP& tile, bool isStart, Direction& last, float width);

}  // namespace RilvoBall
