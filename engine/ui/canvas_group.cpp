/*
 * Works out a group's effect by walking from an object up through its parents on each query.
 * Nothing is cached, so changed settings and reparenting count from the next query.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_parts.h"

namespace engine {

void CanvasGroup::setAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

namespace {
template <class F>
void walkGroups(const GameObject* go, F&& f) {
    // Starts at go itself, so a group on the object counts. A disabled group is skipped whole,
    // including its ignoreParentGroups. The walk ends early when f returns false.
    for (; go; go = go->parent()) {
        auto* g = go->getComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        if (!f(*g) || g->ignoreParentGroups()) return;
    }
}
}  // namespace

float CanvasGroup::alphaAt(const GameObject* go) {
    float a = 1;
    // Two nested groups at 0.5 give 0.25; with no groups the result stays 1.
    walkGroups(go, [&](const CanvasGroup& g) { a *= g.alpha(); return true; });
    return a;
}

bool CanvasGroup::interactableAt(const GameObject* go) {
    bool ok = true;
    // Returning ok ends the walk at the first false, so a group higher up cannot turn it back to
    // true.
    walkGroups(go, [&](const CanvasGroup& g) { ok = g.interactable(); return ok; });
    return ok;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject* go) {
    bool ok = true;
    walkGroups(go, [&](const CanvasGroup& g) { ok = g.blocksRaycasts(); return ok; });
    return ok;
}

void CanvasGroup::Awake() { detail::joinParts<CanvasGroup>(this, &RectTransform::Parts::group); }
void CanvasGroup::OnDestroy() { detail::leaveParts<CanvasGroup>(this, &RectTransform::Parts::group); }

void CanvasGroup::CopyFrom(const Component& original) {
    auto& o = static_cast<const CanvasGroup&>(original);
    alpha_ = o.alpha_;
    interactable_ = o.interactable_;
    blocksRaycasts_ = o.blocksRaycasts_;
    ignoreParent_ = o.ignoreParent_;
}

}  // namespace engine
