#pragma once
// The in-game menu and the two quit confirmations, in the shell's dialog look.
//
//   registerPanelScreens(world);                  // "UIScreens/Quit-Confirm-Game", "UIScreens/Quit-Confirm-Play"
//   buildGameSettingsPanel(gameScreenRoot);       // in a game screen's template, after its "btn-menu"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/ui/ui_builder.h"

class Settings;

namespace PanelScreens {

inline constexpr const char* kMenuButtonName = "btn-menu";
inline constexpr const char* kMenuOpenedSprite = "shell/menu_opened";
inline constexpr const char* kMenuClosedSprite = "shell/menu_closed";

// "Closed" (the entry: the content hidden), "Open-Settings" (the dim fades in and the card drops in) and
// "Close-Settings" (back out, then hidden).
engine::ControllerPtr settingsMenuController();

}  // namespace PanelScreens

// Registers the confirmation windows' templates: "UIScreens/Quit-Confirm-Game" (QuitconfirmGame) and
// "UIScreens/Quit-Confirm-Play" (QuitconfirmPlay).
void registerPanelScreens(engine::World& world);

// Adds the closed menu "Settings-Screen-GamePlay" as the last child of a game screen, stretched over it, and
// wires the screen's "btn-menu" (found anywhere below parent) to open and close it and to show its state.
// Without such a button the menu is built all the same (logged).
Settings* buildGameSettingsPanel(engine::ui::Node parent);
