#pragma once
// The "UIScreens/GameOver" window template: a dimmed back layer and a panel with the title ribbon, the score,
// the best score, and the close, retry, home and share buttons wired to the window's GameOver.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace GameOverScreen {

inline constexpr const char* kTemplate = "UIScreens/GameOver";

engine::GameObject* Build(engine::World& world);
// Registers the template in the world's registry.
void Register(engine::World& world);

}  // namespace GameOverScreen
