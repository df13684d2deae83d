#pragma once
// GameLevel: a shipped level of the six-sided game, the two texts of sixsided/model/level_text.h. Levels ship
// as JSON files {"positions": "...", "pieces": "..."} under assets/HivoLevels/, read by path without extension.
#include <optional>
#include <string>
#include <string_view>

namespace HivoPuzzle {

struct GameLevel {
    std::string positions;
    std::string pieces;
};

// The number of shipped levels, "HivoLevels/Level_1" to "HivoLevels/Level_250".
inline constexpr int kShippedLevelCount = 250;

// "HivoLevels/Level_" + level.
std::string LevelAssetPath(int level);

// The level at that asset path, parsed and checked whole. A missing, unreadable or malformed level logs one
// line naming it and gives nullopt; nothing is built from it.
std::optional<GameLevel> LoadGameLevel(std::string_view path);

}  // namespace HivoPuzzle
