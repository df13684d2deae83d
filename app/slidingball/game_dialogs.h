#pragma once
// The sliding-tile game's own dialog template, "RilvoBall/Win" (a WinDialog), and the scene's dialog controller
// with every dialog the play scene opens by id: the pause and rewarded dialogs, the win dialog and the shared
// ok dialog.
#include "engine/core/world.h"

namespace RilvoBall::GameDialogs {

inline constexpr const char* kWinTemplate = "RilvoBall/Win";

// Registers the win template, and the shared ok, pause and rewarded templates when they are not registered yet.
void Register(engine::World& world);
// The scene's "DialogController" with its templates by id, and the dimming overlay under the dialogs.
void BuildController(engine::World& world);

}  // namespace RilvoBall::GameDialogs
