#pragma once
// The look every falling-bricks screen shares: the palette (assets/fallingbricks_palette.json), the scene's
// frame (fader, audio, camera, a canvas that fits 720 x 1280 in any window) and its labels.
#include <string>

#include "engine/core/world.h"
#include "engine/math/color.h"
#include "engine/ui/ui_builder.h"

class DialogController;

namespace Drobix::Look {

inline const engine::Color base = engine::Color::hex("#161a33");
inline const engine::Color ink = engine::Color::hex("#fdfbf6");
inline const engine::Color muted = engine::Color::hex("#a9b0d6");
inline const engine::Color accent = engine::Color::hex("#f7d046");
inline const engine::Color dim = engine::Color(0.05f, 0.06f, 0.13f, 0.72f);
// The tint of the shade over the level grid of a world not yet open.
inline const engine::Color lockShade = engine::Color(1, 1, 1, 0.55f);
inline constexpr const char* kFont = "OpenSans-Bold";

// The scene's fader, sound, music and camera, and the 720 x 1280 "Content" node on its canvas, kept clear of
// the ad banner.
engine::ui::Node Screen(engine::World& world);
// The scene's dialog controller with its slots sized for every dialog id (the caller fills the ones it shows),
// and the dim layer that lies between the screen and an open dialog, taking the taps meant for the screen.
DialogController* Dialogs(engine::World& world);
// A one-line bold label that takes no taps.
engine::ui::Node Label(engine::ui::Node parent, std::string name, const std::string& text, float size,
                       engine::Color color = ink);

}  // namespace Drobix::Look
