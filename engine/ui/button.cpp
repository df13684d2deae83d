/*
 * Funnels pointer clicks and presses from code through one check before onClick is raised.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) { press(); }

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.raise();
}

}  // namespace engine
