#pragma once
// A challenge level as it ships: a JSON object with the pre-placed cells ("bricks"), the time limit in seconds
// ("time") and the speed-curve level ("difficulty"). The cells are written as lines cut by ".", the first line
// the top row; in a line, tokens cut by white space are the columns from the left, and "x" places a cell.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fallingbricks/brick_rules.h"

namespace Drobix {

struct ChallengeLevel {
    std::string bricks;
    int time = 0;
    int difficulty = 0;
};

// The level of a JSON text; nullopt, with the reason in error, for text that is no JSON object or lacks one of
// the three members (or holds one of another type: "bricks" a string, the other two whole numbers).
std::optional<ChallengeLevel> ParseChallengeLevel(std::string_view json, std::string& error);

// The cells of a "bricks" text. A cell beyond the last column is dropped (it would fill a row it is not on);
// *dropped (when given) counts them.
std::vector<Rules::Cell> ParseBrickPositions(std::string_view bricks, int* dropped = nullptr);

}  // namespace Drobix
