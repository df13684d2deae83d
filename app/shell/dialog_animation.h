#pragma once
// The dialogs' animator: rests in "Idle", "show" pops the dialog in and returns to "Idle" when done, "hide"
// shrinks and fades it out. It moves the root's child "Panel", which carries a canvas group (the alpha it fades).
#include "engine/anim/animator_controller.h"

namespace DialogAnimation {

inline constexpr float kShowSeconds = 0.3f;
inline constexpr float kHideSeconds = 0.2f;

engine::ControllerPtr controller();

}  // namespace DialogAnimation
