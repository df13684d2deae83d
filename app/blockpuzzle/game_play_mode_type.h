#pragma once
// The three block-puzzle modes; their numbers are stored in saved games and keys.
#include <string_view>

enum class GamePlayModeType { classic = 0, plus = 1, hivo = 2 };

// "classic", "plus" or "hivo": the suffix of the mode's stored keys.
constexpr std::string_view ModeName(GamePlayModeType mode) {
    switch (mode) {
        case GamePlayModeType::plus: return "plus";
        case GamePlayModeType::hivo: return "hivo";
        case GamePlayModeType::classic: break;
    }
    return "classic";
}

constexpr int ModeNumber(GamePlayModeType mode) { return static_cast<int>(mode); }
