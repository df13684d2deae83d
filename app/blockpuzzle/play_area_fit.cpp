#include "blockpuzzle/play_area_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

float PlayAreaFit::FitScale(engine::Vector2 design, engine::Vector2 available) {
    if (design.x <= 0 || design.y <= 0 || available.x <= 0 || available.y <= 0) return 1;
    return std::min(available.x / design.x, available.y / design.y);
}

void PlayAreaFit::Fit() {
    engine::RectTransform* self = engine::RectTransform::of(gameObject());
    engine::RectTransform* parent = self ? self->parentRect() : nullptr;
    if (!parent) return;
    const float s = FitScale(designSize, parent->size());
    const engine::Vector3 now = transform()->localScale();
    if (std::fabs(now.x - s) > 1e-4f || std::fabs(now.y - s) > 1e-4f) transform()->setLocalScale({s, s, 1});
}
