#pragma once
// The sliding-tile game's screen colours (assets/slidingball_palette.json) and the building blocks its screens
// share: the backdrop, a round icon button and a row of three stars.
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/ui/ui_builder.h"

namespace RilvoBall::look {

inline const engine::Color base = engine::Color::hex("#1f2a44");
inline const engine::Color ink = engine::Color::hex("#ffffff");
inline const engine::Color muted = engine::Color::hex("#b8c2e0");
inline const engine::Color gold = engine::Color::hex("#ffd23f");
inline const engine::Color dim = engine::Color(0.05f, 0.07f, 0.13f, 0.66f);

inline constexpr const char* kBoldFont = "OpenSans-Bold";

// A full-screen backdrop under parent: the base colour with a soft glow behind the middle of the column.
void backdrop(engine::GameObject* parent);
// A square button with a sprite (a "slidingball/button_*") and an icon ("slidingball/icon_*") and a Button.
engine::ui::Node iconButton(engine::GameObject* parent, std::string name, std::string_view sprite,
                            std::string_view icon, float size);
// Three star marks of the given sprite side by side, named prefix + "1".."3", in a row node of that name.
engine::ui::Node starRow(engine::GameObject* parent, std::string name, std::string_view sprite, float starSize,
                         float gap);

}  // namespace RilvoBall::look
