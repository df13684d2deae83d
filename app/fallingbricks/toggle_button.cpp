/*
 * Flips between two button objects by activating the one for the current state and deactivating
 * the other; an unset reference is skipped.
 */
#include "fallingbricks/toggle_button.h"

namespace Drobix {

void ToggleButton::SetIsOn(bool value) {
    isOn = value;
    UpdateButtons();
}

void ToggleButton::Toggle() { SetIsOn(!isOn); }

void ToggleButton::UpdateButtons() {
    if (engine::Button* b = on.get()) b->gameObject()->setActive(isOn);
    if (engine::Button* b = off.get()) b->gameObject()->setActive(!isOn);
}

}  // namespace Drobix
