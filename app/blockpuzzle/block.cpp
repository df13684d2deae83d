/*
 * Prepares a tray shape as it wakes: settles which anchor rectangle it tests with, remembers its
 * container's scale, and fits shape and container to their parents. CopyFrom carries over the
 * original's anchor as well, so a copy relies on the Awake that follows it.
 */
#include "blockpuzzle/block.h"

#include "engine/ui/rect_transform.h"

namespace {

void stretchOverParent(engine::GameObject* go) {
    engine::RectTransform* rt = engine::RectTransform::of(go);
    if (!rt) return;
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchors({0, 0}, {1, 1});
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
}

}  // namespace

engine::GameObject* Block::container() const { return gameObject()->find("blocksContainer"); }

void Block::Awake() {
    // A copy of a live shape must test its own anchor, not the original's.
    engine::RectTransform* anchor = ObjectDetails.ColliderObject.get();
    if (!anchor || !anchor->gameObject()->isChildOf(gameObject())) {
        engine::GameObject* own = gameObject()->find("ColliderObject");
        ObjectDetails.ColliderObject = own ? engine::RectTransform::of(own) : nullptr;
    }
    engine::GameObject* box = container();
    // Replaces the scale CopyFrom brought over; the copied value stays only when there is no
    // container. ResetScaling returns to this one.
    if (box) initialContainerScale = box->transform()->localScale();
    stretchOverParent(gameObject());
    if (box) stretchOverParent(box);
}

void Block::ResetScaling() {
    if (engine::GameObject* box = container()) box->transform()->setLocalScale(initialContainerScale);
}

void Block::CopyFrom(const engine::Component& original) {
    const auto& o = static_cast<const Block&>(original);
    blockProbability = o.blockProbability;
    initialContainerScale = o.initialContainerScale;
    ObjectDetails = o.ObjectDetails;  // Awake points the anchor at the copy's own
}
