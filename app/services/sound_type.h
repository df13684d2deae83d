#pragma once
// The ids the games play sounds and music by. Each value indexes a clip array that the scene fills, so the
// order is fixed.

enum class SoundType {
    Move = 0,
    Rotate,
    ClearRow,
    FastMove,
    BrickStop,
    Hold,
    CantHold,
    EndGame,
    WarningTime,
    Star1,
    Star2,
    Star3,
    Select,
    OnBoard,
    OnBottom,
    Replay,
    Complete,
    Gift,
    Slide,
    Win,
    GetStar,
    BallEnd,
};
inline constexpr int kSoundTypeCount = int(SoundType::BallEnd) + 1;

enum class ButtonSoundType { Default = 0 };
inline constexpr int kButtonSoundTypeCount = 1;

enum class MusicType { None = 0, MainMusic = 1 };
inline constexpr int kMusicTypeCount = 2;
