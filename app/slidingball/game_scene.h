#pragma once
// Scene 5, the sliding-tile play scene: the header (world, level, moves, target, best and the three star
// slots), the board, undo and redo, the hint and pause buttons, and the dialogs, run by a MainController.
#include "engine/core/world.h"

namespace RilvoBall {

inline constexpr int kGameScene = 5;

void buildGameScene(engine::World& world);
// The templates the play scene makes its objects from: the win dialog and the hint cell (the shared dialogs and
// the board's own templates are registered by their owners).
void registerGameTemplates(engine::World& world);

}  // namespace RilvoBall
