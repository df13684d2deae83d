/*
 * Carries what the layout groups have in common: registration with the world's UiSystem, the
 * choice of children and the alignment arithmetic. It also measures rects through sizeOf and
 * implements ContentSizeFitter, which resizes an object to its own group's or text's preferred
 * size. Awake and OnDestroy bracket the hold on the UiSystem, while OnEnable and OnDisable only
 * add the group to its list and take it off.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"
#include "engine/ui/ui_system.h"

namespace engine {

void LayoutGroup::Awake() {
    detail::joinParts<LayoutGroup>(this, &RectTransform::Parts::layout);
    UiSystem::of(world()).retain();
    retained_ = true;
}

void LayoutGroup::OnEnable() { UiSystem::of(world()).addLayoutGroup(this); }

void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::find(world())) ui->removeLayoutGroup(this);
}

void LayoutGroup::OnDestroy() {
    detail::leaveParts<LayoutGroup>(this, &RectTransform::Parts::layout);
    // Set by Awake alone, so release runs at most once for each retain and not for a group that
    // never woke.
    if (!retained_) return;
    retained_ = false;
    if (UiSystem* ui = UiSystem::find(world())) ui->release();
}

void LayoutGroup::CopyFrom(const Component& original) {
    auto& o = static_cast<const LayoutGroup&>(original);
    padding_ = o.padding_;
    alignment_ = o.alignment_;
}

void LayoutGroup::collectChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    GameObject* go = gameObject();
    for (int i = 0, n = go->childCount(); i < n; ++i) {
        GameObject* c = go->child(i);
        if (!c->activeSelf()) continue;
        auto* rt = c->getComponent<RectTransform>();
        if (!rt) continue;
        // A disabled LayoutElement has no say here, so its child is still placed.
        if (auto* le = c->getComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
}

// Reads the anchor as column a % 3 and row a / 3, each step worth half the free space. Value 5
// with 100 available and 40 used gives 60 on axis 0 (column 2) and 30 on axis 1 (row 1).
float LayoutGroup::alignOffset(int axis, float avail, float used) const {
    int a = int(alignment_);
    float f = axis == 0 ? 0.5f * float(a % 3) : 0.5f * float(a / 3);
    return (avail - used) * f;
}

namespace {

Vector2 sizeOf(RectTransform* rt, bool preferred) {
    GameObject* go = rt->gameObject();
    Vector2 s = rt->rect().size();
    Vector2 out = s;
    if (auto* g = go->getComponent<LayoutGroup>(); g && g->enabled()) {
        out = g->preferredSize();
    } else if (auto* t = go->getComponent<Text>(); t && t->enabled()) {
        // Not tied to preferred, so a text's minimum is its full preferred size too.
        out = {t->preferredWidth(), t->preferredHeight()};
    } else if (auto* im = go->getComponent<Image>(); im && im->enabled() && im->sprite() && preferred) {
        out = im->sprite()->size;
    }
    if (auto* le = go->getComponent<LayoutElement>(); le && le->enabled()) {
        float w = preferred ? le->preferredWidth : le->minWidth;
        float h = preferred ? le->preferredHeight : le->minHeight;
        if (w >= 0) out.x = w;
        if (h >= 0) out.y = h;
        // The minimum is a floor for the preferred size: preferredWidth 80 with minWidth 120 gives
        // 120.
        if (preferred) {
            out.x = std::max(out.x, le->minWidth);
            out.y = std::max(out.y, le->minHeight);
        }
    }
    return out;
}

}  // namespace

Vector2 layoutPreferredSize(RectTransform* rt) { return sizeOf(rt, true); }
Vector2 layoutMinSize(RectTransform* rt) { return sizeOf(rt, false); }

void ContentSizeFitter::Awake() { detail::joinParts<ContentSizeFitter>(this, &RectTransform::Parts::fitter); }
void ContentSizeFitter::OnDestroy() { detail::leaveParts<ContentSizeFitter>(this, &RectTransform::Parts::fitter); }

void ContentSizeFitter::fit() {
    auto* rt = getComponent<RectTransform>();
    if (!rt || !enabled()) return;
    Vector2 size;
    if (auto* g = getComponent<LayoutGroup>(); g && g->enabled()) size = g->preferredSize();
    else if (auto* t = getComponent<Text>()) size = {t->preferredWidth(), 0};
    else return;
    if (horizontalFit != FitMode::Unconstrained && rt->rect().width != size.x)
        rt->setSizeWithCurrentAnchors(Axis::Horizontal, size.x);
    if (verticalFit != FitMode::Unconstrained) {
        // Read after the width has been written, so a height that depends on the width is measured
        // at the new one.
        if (auto* t = getComponent<Text>(); t && !getComponent<LayoutGroup>()) size.y = t->preferredHeight();
        if (rt->rect().height != size.y) rt->setSizeWithCurrentAnchors(Axis::Vertical, size.y);
    }
}

}  // namespace engine
