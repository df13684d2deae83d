#pragma once
// The six-sided game's state for the run: the world and level chosen in level selection, whether a level is
// being played (pieces take touches only then), and the hints owned, stored under "hint" (5 on a new install).
#include "shell/stored_number.h"

namespace HivoPuzzle {

class PuzzleState {
public:
    static constexpr const char* kHintKey = "hint";
    static constexpr int kDefaultHints = 5;

    static inline int currentWorld = 1;
    static inline int currentLevel = 1;
    static inline bool isPlaying = true;
    // Gifts add to it; showing a hint does not spend it.
    static StoredNumber<int>& hints();
    // Back to world 1, level 1, playing (for tests; the stored count is untouched).
    static void Reset();
};

}  // namespace HivoPuzzle
