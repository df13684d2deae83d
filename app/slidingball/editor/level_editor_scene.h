#pragma once
// Scene 9: the sliding-tile level editor, opened by "--scene 9" (no player screen leads to it).
#include "engine/core/world.h"

namespace RilvoBall {

inline constexpr int kLevelEditorScene = 9;
// The palette screen's entries: the delete entry (no sprite) first, then every palette tile in palette order.
inline constexpr int kPaletteDeleteEntry = 0;

void RegisterLevelEditorTemplates(engine::World& world);
void BuildLevelEditorScene(engine::World& world);

}  // namespace RilvoBall
