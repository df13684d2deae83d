/*
 * Looks up the canvas and RectTransform anew on each call, so reparenting leaves no stale pointer
 * here. Awake and OnDestroy pass the same Parts member pointer and must stay a matching pair.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_parts.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject()->getComponentInParent<Canvas>(); }

RectTransform* Graphic::rectTransform() const { return gameObject()->getComponent<RectTransform>(); }

// Without a RectTransform nothing hits.
bool Graphic::hitTest(Vector2 p) const {
    auto* rt = rectTransform();
    return rt && rt->rect().contains(p);
}

void Graphic::Awake() { detail::joinParts<Graphic>(this, &RectTransform::Parts::graphic); }

void Graphic::OnDestroy() { detail::leaveParts<Graphic>(this, &RectTransform::Parts::graphic); }

void Graphic::CopyFrom(const Component& original) {
    auto& o = static_cast<const Graphic&>(original);
    color_ = o.color_;
    raycastTarget_ = o.raycastTarget_;
}

}  // namespace engine
