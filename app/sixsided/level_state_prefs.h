#pragma once
// The per-level stores of the six-sided game, through SecurePrefs: the level-state record as text under
// "level_data_" + world + "_" + level, and the moves counter under "num_move_" + world + "_" + level (starts of
// the level's screen plus pieces placed on its board). Also the cell <-> text form of the record.
#include <string>

#include "engine/math/vector.h"

namespace HivoPuzzle {

class LevelStatePrefs {
public:
    static std::string LevelDataKey(int world, int level);
    static std::string PlayCountKey(int world, int level);

    static std::string GetLevelData(int world, int level);
    static void SetLevelData(int world, int level, const std::string& data);
    static int GetPlayCount(int world, int level);
    static void IncreasePlayCount(int world, int level);

    // "3,4" for (3, 4): whole values print without a decimal point.
    static std::string PositionToText(engine::Vector2 p);
    // The first two fields as decimal integers; a field that does not read is logged and reads as 0.
    static engine::Vector2 TextToPosition(const std::string& text);

    // True while the level maker's screen exists; the maker sets the flag.
    static bool IsLevelMakerActive() { return levelMakerActive; }
    static inline bool levelMakerActive = false;
};

}  // namespace HivoPuzzle
