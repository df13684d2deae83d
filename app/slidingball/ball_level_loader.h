#pragma once
// Loads the shipped levels: "Star/World_0/Level_" + level, whatever the mode and world (callers pass them
// anyway). Each call reads a fresh copy, so nothing a board does to its record reaches the next load.
#include <optional>
#include <string>
#include <string_view>

#include "slidingball/level.h"

namespace RilvoBall {

class BallLevelLoader {
public:
    static std::string LevelPath(int level);
    // Nothing, silently, when no asset exists at the path; nothing, with a log line, when the asset is not a
    // level.
    static std::optional<Level> LoadLevel(std::string_view mode, int world, int level);
    // Called by the game screen once the level is built; nothing to do here.
    static void LevelStartHook() {}
};

}  // namespace RilvoBall
