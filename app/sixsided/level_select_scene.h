#pragma once
// Scene 2 of the app: the six-sided game's level selection, and the level button template it fills itself with.
#include "engine/core/world.h"

namespace HivoPuzzle {

inline constexpr const char* kLevelButtonTemplate = "HivoPuzzle/LevelButton";

void RegisterLevelSelectTemplates(engine::World& world);
void BuildLevelSelectScene(engine::World& world);

}  // namespace HivoPuzzle
