#pragma once
// Makes the sliding-tile levels: a random run from the start to the goal, decoy pipes around it, then a random
// walk of slides away from the solved board, kept when the breadth-first solver finds its optimum in the band
// the level's number asks for and the level meets every rule of the game's level check.
#include <cstdint>
#include <optional>

#include "slidingball/level.h"
#include "slidingball/level_check.h"

namespace ballgen {

struct Plan {
    int size = 4;
    RilvoBall::LevelMode mode = RilvoBall::LevelMode::Classic;
    int minOptimum = 1;  // the band of fewest slides to a connected board
    int maxOptimum = 3;
    int minRun = 5;      // cells of the solved run, start and goal included
    int maxRun = 10;
};

// What level index (0-based) of count should be: sizes 4, 5, 6 in thirds, every fifth a Star level, the
// optimum rising within each third.
Plan PlanFor(int index, int count = 240);

struct Generated {
    RilvoBall::Level level;
    RilvoBall::SolveResult solve;
    int attempts = 0;
};

// Boards the solver may see per attempt; levels needing more are thrown away.
inline constexpr int kSearchCap = 200000;

// Tries until a level fits the plan (nullopt after maxAttempts). The same seed gives the same level.
std::optional<Generated> Generate(const Plan& plan, std::uint64_t seed, int maxAttempts = 4000);

// The target a Classic level ships with: the optimum and a little slack.
int TargetFor(int optimum);

}  // namespace ballgen
