/*
 * Recomputes the object's scale at start and in every late update from its own and its parent's
 * rect, leaving it untouched when either rect is missing.
 */
#include "blockpuzzle/intro_screen_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

float IntroScreenFit::FitScale(float w, float h, float parentW, float parentH) {
    if (w <= 0 || h <= 0 || parentW <= 0 || parentH <= 0) return 1;
    return std::min({1.f, parentW / w, parentH / h});
}

void IntroScreenFit::fit() {
    engine::RectTransform* own = engine::RectTransform::of(gameObject());
    engine::GameObject* parent = gameObject()->parent();
    engine::RectTransform* outer = parent ? engine::RectTransform::of(parent) : nullptr;
    if (!own || !outer) return;
    engine::Vector2 size = own->size(), area = outer->size();
    // The margin comes off both sides: with margin 24, a parent 600 wide leaves 552, so a card 640
    // wide gets 0.8625 if height allows more.
    float s = FitScale(size.x, size.y, area.x - 2 * margin, area.y - 2 * margin);
    engine::Vector3 now = transform()->localScale();
    // Only a real change touches the transform, so an idle screen stays idle.
    if (std::abs(now.x - s) > 1e-4f || std::abs(now.y - s) > 1e-4f) transform()->setLocalScale({s, s, 1});
}
