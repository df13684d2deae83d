/*
 * Scales the play area from its design size and the parent's rect at start and in every late
 * update. When content must stay clear of the bottom banner, Fit also measures how much of the
 * parent the banner covers and lets that lower the scale.
 */
#include "blockpuzzle/play_area_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/ad_helper.h"

float PlayAreaFit::FitScale(engine::Vector2 design, engine::Vector2 available) {
    if (design.x <= 0 || design.y <= 0 || available.x <= 0 || available.y <= 0) return 1;
    // There is no cap at 1, so a larger parent enlarges the area: 720 x 1280 in 1440 x 2560 gives
    // 2.
    return std::min(available.x / design.x, available.y / design.y);
}

float PlayAreaFit::FitScale(engine::Vector2 design, engine::Vector2 available, float keepClearBelow,
                            float bannerHeight) {
    const float fit = FitScale(design, available);
    if (keepClearBelow <= 0 || bannerHeight <= 0 || available.y <= 0) return fit;
    // The area is centred, so half the height less the banner is what remains below the centre.
    // With 1280 high, a banner of 100 and 600 to keep clear, the scale is at most 540 / 600 = 0.9.
    // A very tall banner can turn this negative, which the lower clamp catches.
    const float clear = (available.y / 2 - bannerHeight) / keepClearBelow;
    return std::clamp(clear, fit / 2, fit);
}

float PlayAreaFit::bannerHeight() const {
    Tavik::AdHelper* ads = Tavik::AdHelper::instance.get();
    if (!ads) return 0;
    auto* context = world().service<engine::RenderContext>();
    engine::RectTransform* self = engine::RectTransform::of(gameObject());
    engine::RectTransform* parent = self ? self->parentRect() : nullptr;
    engine::Canvas* canvas = gameObject()->getComponentInParent<engine::Canvas>();
    canvas = canvas ? canvas->rootCanvas() : nullptr;
    // Any missing piece counts as no banner, which leaves the plain fit; the scale factor is also
    // the divisor below.
    if (!context || context->screen.width <= 0 || !parent || !canvas || canvas->scaleFactor() <= 0) return 0;
    const std::optional<float> bannerTop = ads->ShownBannerTop(context->screen);
    if (!bannerTop) return 0;
    // Window pixels have y down: the parent's bottom edge lies below the banner's top by what it covers.
    const float bottom = canvas->windowMapping().apply({0, parent->getWorldCorners()[0].y}).y;
    // The difference is in window pixels and the scale factor turns it into canvas units: 100
    // pixels at factor 2 are 50. A banner wholly below the parent gives 0.
    return std::max(0.f, bottom - *bannerTop) / canvas->scaleFactor();
}

void PlayAreaFit::Fit() {
    engine::RectTransform* self = engine::RectTransform::of(gameObject());
    engine::RectTransform* parent = self ? self->parentRect() : nullptr;
    if (!parent) return;
    const float s = FitScale(designSize, parent->size(), keepClearBelow, keepClearBelow > 0 ? bannerHeight() : 0);
    const engine::Vector3 now = transform()->localScale();
    if (std::fabs(now.x - s) > 1e-4f || std::fabs(now.y - s) > 1e-4f) transform()->setLocalScale({s, s, 1});
}
