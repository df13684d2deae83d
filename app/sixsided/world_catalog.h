#pragma once
// The six-sided game's worlds: one world, "Beginner", of 250 levels; and the scale of the tray.
#include <string>
#include <vector>

namespace HivoPuzzle {

class WorldCatalog {
public:
    static constexpr float TRAY_SCALE = 0.53f;
    // The localized world names, looked up once on first use.
    static const std::vector<std::string>& worldNames();
    static const std::vector<int>& levelCounts();
    // Levels of world (counted from 1); 0 for a world outside the catalogue.
    static int LevelCount(int world);
    static int WorldCount() { return int(levelCounts().size()); }
};

}  // namespace HivoPuzzle
