#pragma once
// The falling-bricks game's choices and best results, ints kept through SecurePrefs (enciphered at rest).
namespace Drobix {

class BlockGameSettings {
public:
    static constexpr const char* kHighScoreKey = "high_score";

    // The best classic score, 0 when absent. A stored value that cannot be read, or a negative score, is
    // logged and reads as 0.
    static int GetHighScore();
};

}  // namespace Drobix
