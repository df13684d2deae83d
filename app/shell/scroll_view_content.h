#pragma once
// ScrollViewContent: on the content of a paged scroll view (its pivot at its left edge), a tap goes to the
// page under the finger: numItems pages side by side across the content's width.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/input/event_handlers.h"
#include "shell/snap_scroll_rect.h"

class ScrollViewContent : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<SnapScrollRect> snapScroll;
    int numItems = 1;

    // The page at local x (from the pivot) on a content width wide; 0 for an empty content.
    static int PageAt(float localX, float width, int numItems);
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    bool warned_ = false;
};
