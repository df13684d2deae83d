/*
 * Converts a tap on the scroll content into a page number and asks the snap scroll view to glide
 * there. The tap's world position is brought into the content's local space, divided by the width
 * of one page and handed to MoveToPage.
 */
#include "shell/scroll_view_content.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

int ScrollViewContent::PageAt(float localX, float width, int numItems) {
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0) || numItems < 1) return 0;
    // With 3 pages on a width of 900, x = 700 gives 2.33, so page 2. The result is not clamped
    // here: x = 900 gives 3, which MoveToPage brings back to the last page.
    return int(std::trunc(localX / (width / float(numItems))));
}

void ScrollViewContent::OnPointerClick(engine::PointerEventData& e) {
    SnapScrollRect* snap = snapScroll.get();
    auto* rect = getComponent<engine::RectTransform>();
    if (!snap || !rect) {
        // Logged for the first such tap of this component, so repeated taps do not fill the log.
        if (!warned_) engine::logWarning("ScrollViewContent on " + name() + ": no paged scroll view to move");
        warned_ = true;
        return;
    }
    const engine::Vector3 local = transform()->inverseTransformPoint({e.worldPosition.x, e.worldPosition.y, 0});
    snap->MoveToPage(PageAt(local.x, rect->rect().width, numItems));
}
