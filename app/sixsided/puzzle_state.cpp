/*
 * Resets the run's static choices, and creates the stored hint counter on the first call to
 * hints().
 */
#include "sixsided/puzzle_state.h"

namespace HivoPuzzle {

StoredNumber<int>& PuzzleState::hints() {
    static StoredNumber<int> counter(kHintKey, kDefaultHints);
    return counter;
}

void PuzzleState::Reset() {
    currentWorld = 1;
    currentLevel = 1;
    isPlaying = true;
}

}  // namespace HivoPuzzle
