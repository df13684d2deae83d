#pragma once
// Button: raises onClick when tapped (pressed and released over it) while interactable.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code (a keyboard shortcut): the same checks as a tap.
    void press();
};

}  // namespace engine
