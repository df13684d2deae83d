#pragma once
// The home scene's own window: "UIScreens/MainScreen", the home screen with its play buttons, locked twins,
// progress labels, unlock hint and the rate, more-games and quit buttons, laid out on the 720 x 1280 column of
// the window and drawn in the shell's palette.
#include "engine/core/world.h"
#include "engine/math/color.h"

namespace HomePalette {
inline const engine::Color night = engine::Color::hex("#1e2230");
inline const engine::Color ink = engine::Color::hex("#fdfbf6");
inline const engine::Color muted = engine::Color::hex("#c9cee3");
inline const engine::Color faint = engine::Color::hex("#8a91ad");
inline const engine::Color gold = engine::Color::hex("#ffc83d");
}  // namespace HomePalette

// Registers "UIScreens/MainScreen" in the world's template registry.
void registerHomeScreens(engine::World& world);
// Builds one home window (a stretched root named "MainScreen" carrying MainScreen).
engine::GameObject* buildMainScreenWindow(engine::World& world);
