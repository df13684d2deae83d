#pragma once
// The app's build indexes of the falling-bricks scenes (the game's own menus number them their own way).
namespace Drobix::Scenes {

inline constexpr int kGame = 1;
inline constexpr int kHome = 6;
inline constexpr int kLevelSelection = 7;

}  // namespace Drobix::Scenes
