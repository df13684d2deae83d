/*
 * Turns pointer events into paired press and release events: held_ drops repeated downs, and both
 * pointer up and disabling go through Release, which ignores a second call.
 */
#include "fallingbricks/press_button.h"

namespace Drobix {

void PressButton::OnPointerDown(engine::PointerEventData&) {
    if (held_) return;
    held_ = true;
    transform()->setLocalScale({kPressedScale, kPressedScale, 1});
    onPressDown.raise();
}

void PressButton::OnPointerUp(engine::PointerEventData&) { Release(); }

void PressButton::OnDisable() { Release(); }

void PressButton::Release() {
    if (!held_) return;
    held_ = false;
    transform()->setLocalScale({1, 1, 1});
    onPressUp.raise();
}

}  // namespace Drobix
