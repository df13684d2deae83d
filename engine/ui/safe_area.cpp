/*
 * Turns the screen's insets into anchor fractions and clears the offsets each time fit runs; while
 * the screen has no size yet, the rect is left alone.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

void SafeArea::Awake() { detail::joinParts<SafeArea>(this, &RectTransform::Parts::safeArea); }
void SafeArea::OnDestroy() { detail::leaveParts<SafeArea>(this, &RectTransform::Parts::safeArea); }

void SafeArea::fit() {
    auto* rt = getComponent<RectTransform>();
    if (!rt || !enabled()) return;
    ScreenMetrics m = UiSystem::of(world()).screen();
    if (m.width <= 0 || m.height <= 0) return;
    const SafeInsets& in = m.insets;
    Vector2 mn{std::clamp(in.left / m.width, 0.f, 1.f), std::clamp(in.bottom / m.height, 0.f, 1.f)};
    // The lower bound mn keeps the anchors from crossing when insets overlap. With a width of 1000
    // and 50 on each side, x runs from 0.05 to 0.95.
    Vector2 mx{std::clamp(1 - in.right / m.width, mn.x, 1.f), std::clamp(1 - in.top / m.height, mn.y, 1.f)};
    if (rt->anchorMin() != mn || rt->anchorMax() != mx) rt->setAnchors(mn, mx);
    if (rt->sizeDelta() != Vector2{} || rt->anchoredPosition() != Vector2{}) {
        rt->setSizeDelta({});
        rt->setAnchoredPosition({});
    }
}

}  // namespace engine
