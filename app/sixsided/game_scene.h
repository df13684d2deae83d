#pragma once
// Scene 3 of the app: the six-sided game screen, and the templates only it uses (highlight marker, dialogs).
#include "engine/core/world.h"

namespace HivoPuzzle {

inline constexpr const char* kHighlightTemplate = "HivoPuzzle/Highlight";
inline constexpr const char* kPauseTemplate = "HivoPuzzle/Pause";

void RegisterGameTemplates(engine::World& world);
void BuildGameScene(engine::World& world);

}  // namespace HivoPuzzle
