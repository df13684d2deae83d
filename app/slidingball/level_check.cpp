/*
 * Checks that a level is well formed and can be solved. ValidateLevel applies the static rules and
 * lists what it finds, SolveLevel searches the boards reachable by sliding for the shortest
 * solution, and CheckLevel runs the second only when the first finds nothing. The solver packs
 * each board into a string with one byte per cell, so that visited boards can be looked up by
 * hash. ApplySlides replays a list of moves on a copy of a level.
 */
#include "slidingball/level_check.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

#include "slidingball/ball_palette.h"
#include "slidingball/slide_rules.h"

namespace RilvoBall {

namespace {

std::string cellText(Cell c) { return "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// A cell is not its own neighbour, and neither are diagonal cells, as their difference is not a
// unit step.
bool isNeighbour(Cell a, Cell b) { return DirectionOf(b - a).has_value(); }

}  // namespace

// Gathers problems instead of stopping at the first. A wrong tile count is the exception, because
// the index arithmetic below depends on it.
std::vector<std::string> ValidateLevel(const Level& level) {
    std::vector<std::string> out;
    auto problem = [&](std::string s) { out.push_back(std::move(s)); };
    if (level.size < 2 || level.size > kMaxBoardSize) problem("size " + std::to_string(level.size) + " is not 2..12");
    // The max makes the product 0 for a negative size, where the plain cast would wrap to a huge
    // number.
    if (level.maps.size() != std::size_t(level.size) * std::size_t(std::max(level.size, 0))) {
        problem("maps holds " + std::to_string(level.maps.size()) + " tiles, not size * size");
        return out;
    }
    int starts = 0, goals = 0, empties = 0, stars = 0;
    bool movable = false;
    for (int i = 0; i < int(level.maps.size()); ++i) {
        const TileP& t = level.maps[std::size_t(i)];
        // Rows are stored one after another: with size 4, index 6 is column 2, row 1.
        Cell c{i % level.size, i / level.size};
        std::string at = " at " + cellText(c);
        // Skips the remaining checks, which assume one of the five known kinds.
        if (int(t.type) < 0 || int(t.type) > 4) {
            problem("unknown kind" + at);
            continue;
        }
        for (std::size_t k = 0; k < t.paths.size(); ++k) {
            if (int(t.paths[k]) < 0 || int(t.paths[k]) > 3) problem("opening not a direction" + at);
            // Compares only with earlier openings, so each equal pair is reported once.
            for (std::size_t m = 0; m < k; ++m)
                if (t.paths[m] == t.paths[k]) problem("the same opening twice" + at);
        }
        if (t.hasStar) ++stars;
        switch (t.type) {
            case TileType::None:
                ++empties;
                if (!t.paths.empty() || t.hasStar) problem("an empty cell with openings or a star" + at);
                // Goes on to the next tile, past the palette and movable checks below, whereas the
                // breaks only leave the switch.
                continue;
            case TileType::Start:
            case TileType::Goal:
                ++(t.type == TileType::Start ? starts : goals);
                if (t.paths.size() != 1) problem("an end tile without exactly one opening" + at);
                if (t.type == TileType::Start && !t.paths.empty() &&
                    !InBoard(c + DirectionVector(t.paths[0]), level.size))
                    problem("the start points off the board");
                break;
            // Fixed and Normal tiles both land here.
            default:
                if (t.paths.size() != 2) problem("a pipe without exactly two openings" + at);
                break;
        }
        if (t.hasStar && t.paths.empty()) problem("a star on a tile without openings" + at);
        if (FindPaletteIndex(TilePaletteRecords(), t) < 0) problem("a tile the palette does not draw" + at);
        // Looks for at least one possible first move. Only Normal tiles slide, and at() gives null
        // past the edge, so border tiles need no special case.
        if (t.type == TileType::Normal)
            for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
                if (const TileP* n = level.at(c + DirectionVector(d)); n && n->type == TileType::None) movable = true;
    }
    if (starts != 1) problem(std::to_string(starts) + " start tiles");
    if (goals != 1) problem(std::to_string(goals) + " goal tiles");
    if (empties < 1) problem("no empty cell");
    if (!movable) problem("no Normal tile next to an empty cell");
    // Traces only if nothing has been reported so far, so the walk runs on tiles that passed every
    // check above.
    if (starts == 1 && goals == 1 && out.empty()) {
        std::vector<Cell> run;
        if (TraceLevel(level, run)) problem("connected as shipped");
    }
    const auto& hint = level.hintPath;
    if (hint.size() < 2) {
        problem("a hint path of fewer than two cells");
    } else {
        for (std::size_t i = 0; i < hint.size(); ++i) {
            if (!InBoard(hint[i], level.size)) problem("hint cell " + cellText(hint[i]) + " off the board");
            if (i && !isNeighbour(hint[i - 1], hint[i])) problem("hint cells " + cellText(hint[i - 1]) + " and " +
                                                                 cellText(hint[i]) + " are not neighbours");
        }
        // Skipped when there is no start tile, which is already reported by its count.
        if (auto s = FindTile(level, TileType::Start); s && !(hint.front() == *s))
            problem("the hint path does not begin at the start");
        if (auto g = FindTile(level, TileType::Goal); g && !(hint.back() == *g))
            problem("the hint path does not end at the goal");
    }
    if (level.mode == LevelMode::Classic) {
        if (level.targetMove < 1) problem("a Classic level without a move target");
        if (stars) problem("stars on a Classic level");
    } else if (level.mode == LevelMode::Star) {
        if (stars != 3) problem(std::to_string(stars) + " stars on a Star level, not 3");
    } else {
        problem("unknown mode");
    }
    return out;
}

// Works on its own copy, so the caller's level is unchanged. A move with a cell off the board is
// skipped, but any other pair is swapped without asking whether the slide is legal; the moves must
// come from a source that respects the rules, such as SolveLevel's solution.
Level ApplySlides(Level level, const std::vector<SlideMove>& moves) {
    for (const SlideMove& m : moves) {
        const TileP* from = level.at(m.from);
        const TileP* to = level.at(m.to);
        if (!from || !to) continue;
        std::swap(level.maps[std::size_t(m.from.y * level.size + m.from.x)],
                  level.maps[std::size_t(m.to.y * level.size + m.to.x)]);
    }
    return level;
}

namespace {

// Values of a board byte: 0 is an empty cell, 255 a tile that cannot move, and those between are
// indexes into Classes::reps.
constexpr unsigned char kEmpty = 0;
constexpr unsigned char kStatic = 255;

// The movable tiles by what matters to the run: their openings as a set and their star.
struct Classes {
    std::vector<TileP> reps{TileP{}};  // index 0 unused (empty)
    // Returns the index of a matching class, adding one if there is none. Opening order is
    // ignored: {Up, Right} and {Right, Up} share a class, so boards that differ only by swapping
    // such tiles become one state and the search shrinks. The lengths are compared first because
    // this form of is_permutation reads as many openings from the second list as the first one
    // has.
    unsigned char of(const TileP& t) {
        for (std::size_t i = 1; i < reps.size(); ++i)
            if (reps[i].hasStar == t.hasStar && reps[i].paths.size() == t.paths.size() &&
                std::is_permutation(reps[i].paths.begin(), reps[i].paths.end(), t.paths.begin()))
                return (unsigned char)i;
        reps.push_back(t);
        return (unsigned char)(reps.size() - 1);
    }
};

}  // namespace

// Breadth-first search over boards, one slide per step. Boards are visited in order of depth, so
// the first connected one gives the optimum. The search continues past it until the hint run and,
// on a Star level, a three-star run have been found too, or no boards are left.
SolveResult SolveLevel(const Level& level, bool findHint, int maxStates) {
    SolveResult result;
    auto start = FindTile(level, TileType::Start);
    auto goal = FindTile(level, TileType::Goal);
    const int size = level.size;
    const int n = int(level.maps.size());
    // With at most 250 cells there are at most 250 classes, so a class index fits a byte and
    // cannot collide with kStatic.
    if (!start || !goal || n != size * size || n > 250) return result;

    Classes classes;
    // Filled with kEmpty, so None tiles need no case in the loop.
    std::string first(std::size_t(n), char(0));
    for (int i = 0; i < n; ++i) {
        const TileP& t = level.maps[std::size_t(i)];
        if (t.type == TileType::Normal)
            first[std::size_t(i)] = char(classes.of(t));
        else if (t.type != TileType::None)
            first[std::size_t(i)] = char(kStatic);
    }

    // States, parent, depth and via are parallel, with one entry per discovered board, and must
    // grow together. States is also the queue: head moves through it while new boards are added at
    // the end.
    std::vector<std::string> states{first};
    std::vector<int> parent{-1}, depth{0};
    std::vector<SlideMove> via{{}};
    std::unordered_map<std::string, int> seen{{first, 0}};
    std::vector<Cell> run;
    const bool starMode = level.mode == LevelMode::Star;

    // Shows a packed board to TracePath as tiles. Static tiles come from the level, as they stay
    // in place, and movable ones from their class representative. The path goes into the shared
    // run, so starsOnRun must follow a trace of the same board.
    auto trace = [&](const std::string& s) {
        return TracePath(*start, *goal, size,
                         [&](Cell c) -> const TileP* {
                             if (!InBoard(c, size)) return nullptr;
                             int i = c.y * size + c.x;
                             unsigned char b = (unsigned char)s[std::size_t(i)];
                             if (b == kEmpty) return nullptr;
                             if (b == kStatic) return &level.maps[std::size_t(i)];
                             return &classes.reps[b];
                         },
                         run);
    };
    auto starsOnRun = [&](const std::string& s) {
        int count = 0;
        for (Cell c : run) {
            unsigned char b = (unsigned char)s[std::size_t(c.y * size + c.x)];
            const TileP& t = b == kStatic ? level.maps[std::size_t(c.y * size + c.x)] : classes.reps[b];
            if (b != kEmpty && t.hasStar) ++count;
        }
        return count;
    };
    auto done = [&] {
        bool hintDone = !findHint || result.hintDepth >= 0;
        bool starDone = !starMode || result.starDepth >= 0;
        return result.optimum >= 0 && hintDone && starDone;
    };

    for (std::size_t head = 0; head < states.size(); ++head) {
        // A copy, because push_back below can reallocate states and leave a reference dangling.
        const std::string s = states[head];
        // The opening board is expanded without being tested, so an optimum is at least 1.
        if (head > 0 && trace(s)) {
            int stars = starsOnRun(s);
            if (result.optimum < 0) {
                result.optimum = depth[head];
                result.optimumRun = run;
                result.optimumStars = stars;
                // Follows the parents back to the opening board, whose parent is -1. This collects
                // the moves last to first, hence the reverse.
                for (int k = int(head); parent[std::size_t(k)] >= 0; k = parent[std::size_t(k)])
                    result.solution.push_back(via[std::size_t(k)]);
                std::reverse(result.solution.begin(), result.solution.end());
            }
            if (stars >= 3 && result.starDepth < 0) result.starDepth = depth[head];
            // The run must equal the stored path cell for cell; on a Star level it must also carry
            // three stars. This can be deeper than the optimum.
            if (result.hintDepth < 0 && run == level.hintPath && (!starMode || stars >= 3))
                result.hintDepth = depth[head];
            if (done()) break;
            continue;  // the level ends on a connected board
        }
        // Moves are generated from the empty cells, which are usually fewer than the tiles. With
        // size 4, e = 5 is cell (1,1); for Up the tile comes from (1,2), f = 9, and slides down
        // into it.
        for (int e = 0; e < n; ++e) {
            if ((unsigned char)s[std::size_t(e)] != kEmpty) continue;
            Cell to{e % size, e / size};
            for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                Cell from = to + DirectionVector(d);
                if (!InBoard(from, size)) continue;
                int f = from.y * size + from.x;
                unsigned char b = (unsigned char)s[std::size_t(f)];
                if (b == kEmpty || b == kStatic) continue;
                std::string next = s;
                std::swap(next[std::size_t(f)], next[std::size_t(e)]);
                // A board seen before was reached in no more moves, so the later route can be
                // dropped.
                if (seen.count(next)) continue;
                // The cap counts the opening board too. Depths and a solution found before it is
                // reached stay in the result.
                if (int(states.size()) >= maxStates) {
                    result.capped = true;
                    result.explored = int(states.size());
                    return result;
                }
                // Must come before the push: the size at this point is the new board's index, and
                // next is moved from on the following line.
                seen.emplace(next, int(states.size()));
                states.push_back(std::move(next));
                parent.push_back(int(head));
                depth.push_back(depth[head] + 1);
                via.push_back({from, to});
            }
        }
    }
    result.explored = int(states.size());
    return result;
}

LevelReport CheckLevel(const Level& level, int maxStates) {
    LevelReport report;
    report.problems = ValidateLevel(level);
    // The search relies on a well-formed level, so any static problem ends the check here.
    if (!report.problems.empty()) return report;
    report.solve = SolveLevel(level, true, maxStates);
    const SolveResult& s = report.solve;
    auto problem = [&](std::string t) { report.problems.push_back(std::move(t)); };
    // A capped search proves nothing about solvability, so it gets its own message.
    if (s.optimum < 0) {
        problem(s.capped ? "no connected board within the search cap" : "cannot be solved");
        return report;
    }
    if (s.hintDepth < 0)
        problem(level.mode == LevelMode::Star
                    ? "no reachable board runs along the hint path with the three stars on it"
                    : "no reachable board runs along the hint path");
    // The target may equal the optimum: with an optimum of 6, a target of 6 passes and 5 is
    // reported.
    if (level.mode == LevelMode::Classic && level.targetMove < s.optimum)
        problem("target " + std::to_string(level.targetMove) + " is below the optimum " + std::to_string(s.optimum));
    return report;
}

}  // namespace RilvoBall
