/*
 * Works backwards: lays out a finished board, slides tiles away from it, then lets the solver
 * judge the result. PlanFor turns a level number into limits, and Generate repeats the build until
 * a board fits them or the attempts run out. A step that cannot go on gives up the whole try, and
 * the next one starts from an empty board but carries on with the same random engine. Adding,
 * removing or reordering a draw therefore changes the levels a seed gives.
 */
#include "generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "slidingball/slide_rules.h"

namespace ballgen {

using namespace RilvoBall;

namespace {

using Rng = std::mt19937_64;

constexpr Direction kWays[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
// All six pairs of different sides; the roll of 0 to 5 in solvedBoard depends on this count.
const std::pair<Direction, Direction> kPipes[] = {
    {Direction::Up, Direction::Down},    {Direction::Left, Direction::Right}, {Direction::Up, Direction::Right},
    {Direction::Right, Direction::Down}, {Direction::Down, Direction::Left},  {Direction::Left, Direction::Up}};

int roll(Rng& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

// A self-avoiding walk of exactly length cells, by depth-first search with random order.
bool walk(Rng& rng, int size, int length, std::vector<Cell>& path, std::vector<char>& used) {
    // The caller has already put the start in path and marked it in used, so length counts it.
    // Dead ends undo their own step; after success the marks stay and show solvedBoard which cells
    // are free.
    if (int(path.size()) == length) return true;
    Direction order[4] = {kWays[0], kWays[1], kWays[2], kWays[3]};
    std::shuffle(std::begin(order), std::end(order), rng);
    for (Direction d : order) {
        Cell n = path.back() + DirectionVector(d);
        if (!InBoard(n, size) || used[std::size_t(n.y * size + n.x)]) continue;
        used[std::size_t(n.y * size + n.x)] = 1;
        path.push_back(n);
        if (walk(rng, size, length, path, used)) return true;
        path.pop_back();
        used[std::size_t(n.y * size + n.x)] = 0;
    }
    return false;
}

TileP& at(Level& l, Cell c) { return l.maps[std::size_t(c.y * l.size + c.x)]; }

// The solved board: the run's pipes, decoys everywhere else but one empty cell.
std::optional<Level> solvedBoard(const Plan& plan, Rng& rng) {
    Level l;
    l.size = plan.size;
    l.mode = plan.mode;
    l.maps.assign(std::size_t(plan.size * plan.size), TileP{});
    int length = roll(rng, plan.minRun, plan.maxRun);
    std::vector<char> used(l.maps.size(), 0);
    Cell start{roll(rng, 0, plan.size - 1), roll(rng, 0, plan.size - 1)};
    std::vector<Cell> run{start};
    used[std::size_t(start.y * plan.size + start.x)] = 1;
    if (!walk(rng, plan.size, length, run, used)) return std::nullopt;

    for (std::size_t i = 0; i < run.size(); ++i) {
        TileP& t = at(l, run[i]);
        std::vector<Direction> ways;
        if (i > 0) ways.push_back(*DirectionOf(run[i - 1] - run[i]));
        if (i + 1 < run.size()) ways.push_back(*DirectionOf(run[i + 1] - run[i]));
        if (ways.size() == 2 && chance(rng, 0.5)) std::swap(ways[0], ways[1]);
        t.paths = ways;
        t.type = i == 0 ? TileType::Start
                 : i + 1 == run.size() ? TileType::Goal
                 : chance(rng, plan.size == 4 ? 0.15 : 0.2) ? TileType::Fixed
                                                            : TileType::Normal;
    }
    std::vector<Cell> free;
    for (int y = 0; y < plan.size; ++y)
        for (int x = 0; x < plan.size; ++x)
            if (!used[std::size_t(y * plan.size + x)]) free.push_back({x, y});
    if (free.empty()) return std::nullopt;
    std::shuffle(free.begin(), free.end(), rng);
    // Starts at 1 because free[0] keeps its default tile: it is the empty cell that scramble looks
    // up.
    for (std::size_t i = 1; i < free.size(); ++i) {
        auto pipe = kPipes[roll(rng, 0, 5)];
        at(l, free[i]) = {chance(rng, 0.3) ? TileType::Fixed : TileType::Normal, {pipe.first, pipe.second}, false};
    }
    if (plan.mode == LevelMode::Star) {
        std::vector<Cell> movable;
        for (Cell c : run)
            if (at(l, c).type == TileType::Normal) movable.push_back(c);
        if (movable.size() < 3) return std::nullopt;
        std::shuffle(movable.begin(), movable.end(), rng);
        for (int i = 0; i < 3; ++i) at(l, movable[std::size_t(i)]).hasStar = true;
    }
    l.hintPath = run;
    return l;
}

// Slides a random Normal neighbour into the empty cell, never straight back; every board on the way must stay
// unconnected, so that the solved board is reached again by these slides in reverse without ending earlier.
bool scramble(Level& l, Rng& rng, int steps) {
    std::vector<Cell> run;
    Cell last{-1, -1};
    for (int s = 0; s < steps; ++s) {
        auto empty = FindTile(l, TileType::None);
        std::vector<Cell> from;
        for (Direction d : kWays) {
            Cell n = *empty + DirectionVector(d);
            if (InBoard(n, l.size) && at(l, n).type == TileType::Normal && !(n == last)) from.push_back(n);
        }
        // Boxed in: a board that has moved at least once is still worth solving, an untouched one
        // is not.
        if (from.empty()) return s > 0;
        Cell f = from[std::size_t(roll(rng, 0, int(from.size()) - 1))];
        std::swap(at(l, f), at(l, *empty));
        // The slid tile now sits where the gap was; barring that cell next time stops the slide
        // from being undone at once.
        last = *empty;
        // The first slide must already break the run, so moving a mere decoy fails the try.
        if (TraceLevel(l, run)) return false;
    }
    return true;
}

}  // namespace

// Index 100 of 240 is in the middle third (80 to 159), so t = 20/79: size 5, Classic, optimum 4 +
// 2 = 6 up to 8, run 6 + 1 = 7 up to 13 cells. The count is a divisor and must not be 0.
Plan PlanFor(int index, int count) {
    Plan p;
    int third = std::min(2, index * 3 / count);
    int begin = third * count / 3, end = (third + 1) * count / 3;
    double t = end - begin > 1 ? double(index - begin) / double(end - begin - 1) : 0;
    p.size = 4 + third;
    p.mode = index % 5 == 4 ? LevelMode::Star : LevelMode::Classic;
    const int lowest[] = {1, 4, 6}, rise[] = {8, 8, 9};
    p.minOptimum = lowest[third] + int(std::lround(t * rise[third]));
    p.maxOptimum = index < 3 ? p.minOptimum : p.minOptimum + 2;
    const int runLo[] = {4, 6, 8}, runHi[] = {9, 13, 17};
    p.minRun = runLo[third] + int(std::lround(t * 2));
    p.maxRun = runHi[third];
    return p;
}

// The slack is a quarter, rounded down, but at least one slide: 3 gives 4, 8 gives 10.
int TargetFor(int optimum) { return optimum + std::max(1, optimum / 4); }

std::optional<Generated> Generate(const Plan& plan, std::uint64_t seed, int maxAttempts) {
    Rng rng(seed);
    std::optional<Generated> fallback;  // a Star level whose shortest run already collects every star
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        auto solved = solvedBoard(plan, rng);
        if (!solved) continue;
        Level level = *solved;
        // Random slides partly cancel out, so far more are made than the optimum asked for: a band
        // of 6 to 8 rolls 12 to 36.
        int steps = roll(rng, plan.minOptimum * 2, plan.maxOptimum * 4 + 4);
        if (!scramble(level, rng, steps)) continue;
        level.targetMove = 0;
        SolveResult s = SolveLevel(level, true, kSearchCap);
        if (s.capped || s.optimum < plan.minOptimum || s.optimum > plan.maxOptimum || s.hintDepth < 0) continue;
        // Star levels keep the target of 0. This has to be set before CheckLevel, which judges the
        // level as it will be returned.
        if (plan.mode == LevelMode::Classic) level.targetMove = TargetFor(s.optimum);
        LevelReport report = CheckLevel(level, kSearchCap);
        if (!report.problems.empty()) continue;
        Generated g{level, report.solve, attempt};
        if (plan.mode == LevelMode::Classic || s.starDepth > s.optimum) return g;
        if (!fallback) fallback = g;
        // Only a Star level that passed the checks gets here. With 4000 attempts, the first one
        // past attempt 1000 ends the search, and the earliest fallback is returned, not the
        // latest.
        if (attempt > maxAttempts / 4) return fallback;
    }
    return fallback;
}

}  // namespace ballgen
