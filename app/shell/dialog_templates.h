#pragma once
// The shared dialog templates, registered by name: "YesNo" (a YesNoDialog), "Ok" (an OkDialog) and "QuitGame"
// (a QuitGameDialog). Each is a root canvas holding a "Panel" (frame, "Title", "Message", buttons) that the
// dialog animator pops in and out; the buttons call the dialog's handlers.
#include "engine/core/world.h"
#include "engine/math/color.h"

namespace DialogTemplates {

namespace palette {
inline const engine::Color ink = engine::Color::hex("#fdfbf6");
inline const engine::Color muted = engine::Color::hex("#c9cee3");
inline const engine::Color dim = engine::Color(0.04f, 0.05f, 0.09f, 0.62f);
}  // namespace palette

// Registers the three templates in the world's registry.
void Register(engine::World& world);

}  // namespace DialogTemplates
