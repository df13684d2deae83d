#pragma once
// ListLayout: lines up the active items of a content rectangle a fixed step apart and sizes the content to
// fit, optionally with half a step of margin at each end. Horizontal items stand at x = pad/2 + step x k +
// their half width; vertical ones at y = -(their half height) - step x k - pad/2 (from the content's top).
//   ListLayout(host).SetDirection(LayoutDirection::Horizontal).SetStep(100).PadEnds().SetContent(rect).Relayout();
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"

enum class LayoutDirection { Verticle = 0, Horizontal = 1 };

class ListLayout {
public:
    // host runs HideItemsAfter's wait.
    explicit ListLayout(engine::Component* host) : host(host) {}

    LayoutDirection direction = LayoutDirection::Verticle;
    engine::Ref<engine::RectTransform> content;
    std::vector<engine::Ref<engine::RectTransform>> items;
    float step = 0;
    engine::Ref<engine::Component> host;
    bool padEnds = false;

    ListLayout& SetDirection(LayoutDirection d) {
        direction = d;
        return *this;
    }
    ListLayout& SetStep(float s) {
        step = s;
        return *this;
    }
    ListLayout& PadEnds() {
        padEnds = true;
        return *this;
    }
    // Also appends the content's children, in order, to items.
    ListLayout& SetContent(engine::RectTransform* rect);

    void Relayout();
    // Deactivates the items at these list indexes (others are ignored), then lays out again.
    void HideItems(const std::vector<int>& indexes);
    // The same after delay seconds (scaled), on the host; nothing when the host is gone or inactive.
    void HideItemsAfter(float delay, std::vector<int> indexes);

private:
    bool warned_ = false;
};
