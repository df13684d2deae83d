#pragma once
// Scene 4, the sliding-tile level selection: a header with the back button to home, and a scrolling grid of
// one LevelButton per level under "Canvas/Levels/Viewport/Content", run by a SelectLevelControler.
#include "engine/core/world.h"

namespace RilvoBall {

inline constexpr int kLevelSelectionScene = 4;
inline constexpr int kLevelColumns = 4;

void buildLevelSelectionScene(engine::World& world);

}  // namespace RilvoBall
