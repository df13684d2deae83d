#pragma once
// Checking a level and solving it by breadth-first search over slides: shared by the level tool, the content
// test over every shipped level, and the level editor.
#include <string>
#include <vector>

#include "slidingball/level.h"

namespace RilvoBall {

// What can be told from the record alone: its shape, one Start and one Goal with one opening each (the start's
// pointing into the board), two-opening pipes found in the palette, an empty cell with a Normal tile beside it,
// not connected as shipped, a hint path of neighbouring cells from the start to the goal, a target and no stars
// on Classic levels, exactly three stars on tiles with openings on Star levels. One line per problem.
std::vector<std::string> ValidateLevel(const Level& level);

struct SlideMove {
    Cell from;
    Cell to;
};

struct SolveResult {
    int optimum = -1;                 // fewest slides to a connected board; -1 when none was found
    std::vector<SlideMove> solution;  // those slides, in order
    std::vector<Cell> optimumRun;     // the run on that board
    int optimumStars = 0;             // stars on that run
    int starDepth = -1;               // fewest slides to a connected board whose run carries three stars
    int hintDepth = -1;               // fewest slides to a connected board whose run is the hint path (with
                                      // three stars on it on a Star level)
    int explored = 0;                 // boards seen
    bool capped = false;              // stopped at the state cap before finding all of the above
};

// Searches the boards reachable by slides. A connected board ends the level, so the search goes no further
// from one. Stops once the optimum, and the hint's board when findHint, are found, or after maxStates boards.
SolveResult SolveLevel(const Level& level, bool findHint = true, int maxStates = 1000000);

// The level with the slides applied (each a Normal tile into an empty cell); the record is not checked.
Level ApplySlides(Level level, const std::vector<SlideMove>& moves);

struct LevelReport {
    std::vector<std::string> problems;  // empty when the level meets every rule
    SolveResult solve;
};

// Every rule: ValidateLevel, then solvable, its hint path the run of a board reachable without connecting
// earlier, a Classic target at least the optimum, and a Star level's three stars all on the hint's run.
LevelReport CheckLevel(const Level& level, int maxStates = 1000000);

}  // namespace RilvoBall
