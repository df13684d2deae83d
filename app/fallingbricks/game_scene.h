#pragma once
// The falling-bricks game scene: the field with its frame, the previews and the hold box, score, level and
// goal, the on-screen controls, the pause button and dialog, the game-over banner and the end panel.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Drobix {

// The object holding the screen's layout (720 x 1280 units) and the MainController.
inline constexpr const char* kContent = "Content";

engine::GameObject* BuildGameScene(engine::World& world);
void RegisterGameScene(engine::World& world);

}  // namespace Drobix
