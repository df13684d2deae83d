#include "shell/list_layout.h"

#include <memory>

#include "engine/core/log.h"
#include "shell/delayed_call.h"

ListLayout& ListLayout::SetContent(engine::RectTransform* rect) {
    content = rect;
    if (!rect) return *this;
    engine::GameObject* go = rect->gameObject();
    for (int i = 0; i < go->childCount(); ++i)
        if (auto* r = go->child(i)->getComponent<engine::RectTransform>()) items.emplace_back(r);
    return *this;
}

void ListLayout::Relayout() {
    engine::RectTransform* box = content.get();
    if (!box) {
        if (!warned_) engine::logWarning("ListLayout: no content to lay out");
        warned_ = true;
        return;
    }
    std::vector<engine::RectTransform*> shown;
    for (const auto& r : items)
        if (r && r->gameObject()->activeSelf()) shown.push_back(r.get());
    const float pad = padEnds ? step : 0;
    const float length = pad + step * float(shown.size());
    const bool horizontal = direction == LayoutDirection::Horizontal;
    box->setSizeWithCurrentAnchors(horizontal ? engine::Axis::Horizontal : engine::Axis::Vertical, length);
    for (size_t k = 0; k < shown.size(); ++k) {
        engine::RectTransform* item = shown[k];
        engine::Vector3 p = item->transform()->localPosition();
        if (horizontal)
            p.x = pad / 2 + step * float(k) + item->rect().width / 2;
        else
            p.y = -(item->rect().height / 2) - step * float(k) - pad / 2;
        item->transform()->setLocalPosition(p);
    }
}

void ListLayout::HideItems(const std::vector<int>& indexes) {
    for (int i : indexes)
        if (i >= 0 && i < int(items.size()) && items[size_t(i)]) items[size_t(i)]->gameObject()->setActive(false);
    Relayout();
}

void ListLayout::HideItemsAfter(float delay, std::vector<int> indexes) {
    // The layout may be gone when the wait ends: the call works on a copy of it.
    auto self = std::make_shared<ListLayout>(*this);
    DelayedCall::Schedule(host.get(), delay, [self, indexes = std::move(indexes)] { self->HideItems(indexes); });
}
