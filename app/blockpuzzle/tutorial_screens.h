#pragma once
// Registers the tutorial's templates: the tutorial screen "UIScreens/GamePlay_help", the intro screens and the
// tutorial's shapes. Called once from the app's scene registration.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void registerTutorialScreens(engine::World& world);

namespace TutorialScreens {

// The tutorial screen: the board with its start cells, the tray of three slots, the help texts, the frame
// around the lit line, the hand and the skip button, driven by ClassicHelp_Gameplay.
engine::GameObject* BuildHelpScreen(engine::World& world);

}  // namespace TutorialScreens
