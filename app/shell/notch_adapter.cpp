/*
 * Sets the bar's height in two steps, 55 first and then the value notchBarHeight derives from
 * screen width and bottom inset, and repeats both whenever follower_ calls back.
 */
#include "shell/notch_adapter.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"

void NotchAdapter::Start() {
    Adapt();
    follower_.follow([this] { Adapt(); });
}

void NotchAdapter::Adapt() {
    auto* rt = getComponent<engine::RectTransform>();
    if (!rt) return;
    rt->setSizeWithCurrentAnchors(engine::Axis::Vertical, 55);
    const engine::ScreenMetrics m = engine::Input::of(world()).screen();
    engine::logDebug("NotchAdapter size: " + std::to_string(rt->size().x) + " x " + std::to_string(rt->size().y) +
                     ", safe area bottom inset " + std::to_string(m.insets.bottom));
    // Without a usable width there is no height to derive, so the bar keeps the 55 set above.
    if (m.width < 1) return;
    const float h = notchBarHeight(m.width, m.insets.bottom);
    engine::logDebug("realHeight: " + std::to_string(h));
    rt->setSizeWithCurrentAnchors(engine::Axis::Vertical, h);
}
