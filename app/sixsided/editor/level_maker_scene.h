#pragma once
// Scene 8: the six-sided level maker, opened by "--scene 8" (no player screen leads to it).
#include "engine/core/world.h"

namespace HivoPuzzle {

inline constexpr int kLevelMakerScene = 8;
inline constexpr const char* kPiece2Template = "HivoPuzzle/piece2";

void RegisterLevelMakerTemplates(engine::World& world);
void BuildLevelMakerScene(engine::World& world);

}  // namespace HivoPuzzle
