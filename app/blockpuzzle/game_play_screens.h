#pragma once
// The block puzzle's game screens as window templates: "UIScreens/GamePlay" (the square 10 x 10 board of the
// classic and plus modes; the mode in force picks the shape list when the tray starts) and
// "UIScreens/GamePlay_hivo" (the six-sided board with its slanted lines). Layout, top to bottom: best score,
// score and the menu button "btn-menu"; the board over a tiled background; the tray
// "GamePlay-Content/NextBlocks-Container" with its slots "objcontainer_0..2"; over them the popup layer, the
// banners, the hidden debris block and the dimming layer the line clearing and the game over show; last, the
// in-game menu over everything.
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace GamePlayScreens {

// The screen objects by path from the screen's root.
inline constexpr const char* kContent = "GamePlay-Content";
inline constexpr const char* kBoard = "GamePlay-Content/Board";
inline constexpr const char* kTray = "GamePlay-Content/NextBlocks-Container";
inline constexpr const char* kMenuButton = "GamePlay-Content/TopBar/btn-menu";

// The shape under a finger floats this far above it (world units; 100 canvas units each).
inline constexpr float kTouchOffsetY = 1.6f;

engine::GameObject* BuildSquareScreen(engine::World& world);
engine::GameObject* BuildHivoScreen(engine::World& world);

}  // namespace GamePlayScreens

// Registers both game screens and every shape template.
void registerBlockPuzzleScreens(engine::World& world);
