#pragma once
// The window templates of the intro screens: "UIScreens/Classic_HelpIntro" (before the tutorial),
// "UIScreens/Classic_HelpIntro_3" (after it) and "UIScreens/PlusModeIntroScreen" (before the first plus game).
// Each is a card over a dimmed back layer, with a title, a picture, a message and its buttons bound to
// IntroAndHelpScreen.
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/math/color.h"
#include "engine/ui/ui_builder.h"

namespace IntroScreens {

namespace palette {
inline const engine::Color ink = engine::Color::hex("#ffffff");
inline const engine::Color muted = engine::Color(0.86f, 0.89f, 0.96f, 0.85f);
inline const engine::Color backLay = engine::Color::hex("#1b2033");
}  // namespace palette

void RegisterTemplates(engine::TemplateRegistry& registry);

// A small board picture: rows x columns empty slots of the given cell size, centred on parent, with the cells
// of filled (pairs of row, column) showing blocks of the colour.
engine::ui::Node miniBoard(engine::GameObject* parent, int rows, int columns, float cell);
void fillMiniCell(engine::ui::Node board, int row, int column, const char* colour);

}  // namespace IntroScreens
