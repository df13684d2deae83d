#pragma once
// The challenge worlds: their names and the stars that open each.
#include <array>

namespace Drobix::BlockGameTables {

inline constexpr int NUM_WORLD = 4;
inline constexpr std::array<const char*, 4> WORLD_NAMES{"BEGINNER", "ADVANCED", "MASTER", "EXPERT"};
// UNLOCK_STARS[w - 1] opens world w.
inline constexpr std::array<int, 8> UNLOCK_STARS{0, 30, 60, 90, 120, 150, 180, 210};

}  // namespace Drobix::BlockGameTables
