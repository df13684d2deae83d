/*
 * Holds the arithmetic behind a drag, a finished run and the sprite lookups, with no state kept
 * between calls. ClassifyDrag turns the pointer's movement into a direction and an amount, and
 * ClassifyRelease decides how the gesture ends. BallStepOnTile is meant to be called tile by tile
 * along a traced path, with the same last variable handed on, because each call reads the previous
 * exit from it and normally writes its own.
 */
#include "slidingball/slide_rules.h"

#include <algorithm>
#include <limits>

namespace RilvoBall {

// Cells are stored row by row, so with size 4 index 6 is cell (2, 1).
std::optional<Cell> FindTile(const Level& level, TileType type) {
    for (int i = 0; i < int(level.maps.size()); ++i)
        if (level.maps[std::size_t(i)].type == type) return Cell{i % level.size, i / level.size};
    return std::nullopt;
}

bool TraceLevel(const Level& level, std::vector<Cell>& path) {
    path.clear();
    auto start = FindTile(level, TileType::Start);
    auto goal = FindTile(level, TileType::Goal);
    if (!start || !goal) return false;
    // A None tile is passed on as null, so the run breaks there as it does on an empty cell.
    return TracePath(*start, *goal, level.size,
                     [&](Cell c) -> const TileP* {
                         const TileP* t = level.at(c);
                         return t && t->type != TileType::None ? t : nullptr;
                     },
                     path);
}

DragStep ClassifyDrag(float dx, float dy) {
    if (std::fabs(dx) > std::fabs(dy)) return {dx > 0 ? Direction::Right : Direction::Left, std::fabs(dx)};
    return {dy > 0 ? Direction::Up : Direction::Down, std::fabs(dy)};
}

DragRelease ClassifyRelease(float distanceFromHome, float elapsedSeconds, bool canMove) {
    // Speed is the average over the whole press: 15 units in 0.1 s is 150 and slides if it can, 15
    // in 0.2 s is 75 and snaps back. The zero-time branch avoids 0 / 0.
    float speed = elapsedSeconds > 0 ? distanceFromHome / elapsedSeconds
                                     : (distanceFromHome > 0 ? std::numeric_limits<float>::infinity() : 0.f);
    return speed > kSlideReleaseSpeed && canMove ? DragRelease::Slide : DragRelease::SnapBack;
}

int StarRating(LevelMode mode, int targetMove, int currentMove, int starsCollected) {
    if (mode == LevelMode::Star) return std::clamp(starsCollected, 0, 3);
    if (targetMove <= 0) return 1;
    // Keeps zero out of the division below. With a target of 6, 8 moves give 0.75 and two stars, 9
    // give 0.67 and one.
    if (currentMove <= 0) return 3;
    float r = float(targetMove) / float(currentMove);
    return r >= 1.f ? 3 : r >= 0.75f ? 2 : 1;
}

int FindPaletteIndex(const std::vector<TileP>& palette, const TileP& tile) {
    for (int i = 0; i < int(palette.size()); ++i) {
        const TileP& e = palette[std::size_t(i)];
        if (e.type != tile.type || e.paths.size() != tile.paths.size()) continue;
        // Equal counts plus this one-way check amount to the same set, as long as the tile lists
        // no opening twice.
        bool all = std::all_of(tile.paths.begin(), tile.paths.end(), [&](Direction d) {
            return std::find(e.paths.begin(), e.paths.end(), d) != e.paths.end();
        });
        if (all) return i;
    }
    return -1;
}

int FindHintShape(const std::vector<Vector3Array>& shapes, const std::vector<Cell>& offsets) {
    for (int i = 0; i < int(shapes.size()); ++i) {
        const auto& s = shapes[std::size_t(i)].array;
        if (s.size() != offsets.size()) continue;
        bool all = std::all_of(offsets.begin(), offsets.end(),
                               [&](Cell c) { return std::find(s.begin(), s.end(), c) != s.end(); });
        if (all) return i;
    }
    // Unlike FindPaletteIndex, a miss is one past the end, so the caller must check the bound
    // before indexing.
    return int(shapes.size());
}

Point2 StarOffset(const TileP& tile, float width) {
    // At width 100 a bend's star moves 13 units along each of its two openings.
    if (tile.paths.size() < 2 || Faces(tile.paths[0], tile.paths[1])) return {};
    return (ToPoint(DirectionVector(tile.paths[0])) + ToPoint(DirectionVector(tile.paths[1]))) * (0.13f * width);
}

BallStep BallStepOnTile(const TileP& tile, bool isStart, Direction& last, float width) {
    BallStep step;
    if (tile.paths.size() == 1) {
        if (isStart) {
            last = tile.paths[0];
            step.points.push_back(ToPoint(DirectionVector(last)) * (0.5f * width));
        } else {
            // The ball stops at the centre, and last keeps its old value.
            step.points.push_back({});
        }
        return step;
    }
    if (tile.paths.empty()) {
        step.points.push_back({});
        return step;
    }
    Direction a = tile.paths[0], b = tile.paths[1];
    // When the first opening does not face the ball, the second is taken as the entry without a
    // check.
    Direction entry = Faces(a, last) ? a : b;
    Direction exit = Faces(a, last) ? b : a;
    last = exit;
    Point2 in = ToPoint(DirectionVector(entry)), out = ToPoint(DirectionVector(exit));
    if (Faces(entry, exit)) {
        step.points.push_back(out * (0.5f * width));
        return step;
    }
    step.bend = true;
    // The ball already stands on the entry edge, where the previous tile's step ended, so that
    // point is not listed. At width 90 the points lie 30 in, 12.6 along both openings, 30 out and
    // 45 out, on the exit edge.
    step.points = {in * (width / 3), (in + out) * (width * 0.14f), out * (width / 3), out * (width / 2)};
    return step;
}

}  // namespace RilvoBall
