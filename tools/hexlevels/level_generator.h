#pragma once
// The six-sided game's level generator: level n is made from its own seed, so every level can be made again
// alone and the shipped files are exactly what this writes. It uses the game's own rules (geometry, level texts,
// the shipped-level rules), so a change there shows in the levels at once.
#include <cstdint>
#include <optional>

#include "sixsided/model/level_rules.h"

namespace HivoLevels {

// How big and how busy level n is. Difficulty rises with n: from a few cells in two or three small pieces to
// about 38 cells in ten pieces of up to six tiles, extra pieces (not needed, to mislead) from level 30, stones
// from level 60, and a single solution preferred from level kUniqueFrom.
struct LevelShape {
    int cells = 0;
    int pieces = 0;  // the pieces that fill the board
    int minSize = 2, maxSize = 4;
    int extras = 0;
    int stones = 0;
    int cols = 0, rows = 0;  // the box the board grows in
    bool unique = false;     // only one way to fill the board, when one of kCandidates levels has it
};
// From this level on, a level with one solution is preferred (earlier ones may be solved more ways: easier).
inline constexpr int kUniqueFrom = 20;
// The levels tried for one with a single solution; failing that, the one with the fewest solutions ships.
inline constexpr int kCandidates = 40;
LevelShape ShapeFor(int level);

// A small deterministic generator (splitmix64): the same numbers on every platform and standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, n); 0 for n <= 0.
    int Below(int n);

private:
    std::uint64_t state_;
};

std::uint64_t SeedFor(int level);

// Level n's texts, checked by ValidateShippedLevel against colourCount tile colours; from kUniqueFrom on, the
// first of up to kCandidates levels that has one solution (else the one with the fewest). nullopt only if no
// attempt out of many succeeded.
std::optional<HivoPuzzle::LevelTexts> GenerateLevel(int level, int colourCount);

// Exact covers of the board by the non-extra pieces, moved only by translation (GetBoardPositions), counted
// up to limit: how many ways the level can be solved.
int CountSolutions(const HivoPuzzle::ParsedLevel& level, int limit);

}  // namespace HivoLevels
