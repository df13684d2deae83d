/*
 * Recomputes the content's scale and height on each late update and writes them only when the
 * result changes. LateUpdate converts the banner from pixels to canvas units, and FitAbove does
 * the arithmetic without touching the scene.
 */
#include "fallingbricks/banner_clearance.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/ui/rect_transform.h"
#include "services/ad_helper.h"

namespace Drobix {

// Canvas 1280, banner 100, design 1280: the band is 108, the room 1172, the scale about 0.916 and
// y 54. On a canvas of 1600 the scale stays 1 and lowest is -52, so y stays 0.
BannerClearance::Fit BannerClearance::FitAbove(float canvasHeight, float bannerHeight, float designHeight) {
    // The default Fit is the design layout: scale 1, y 0.
    if (bannerHeight <= 0 || canvasHeight <= 0 || designHeight <= 0) return {};
    const float band = bannerHeight + kGap;
    const float room = std::max(0.f, canvasHeight - band);
    const float scale = std::min(1.f, room / designHeight);
    // Centred in the room above the banner; a canvas taller than the design keeps it as low as it can go
    // without meeting the banner.
    const float lowest = -canvasHeight / 2 + band + designHeight * scale / 2;
    return {scale, std::max(0.f, lowest)};
}

void BannerClearance::LateUpdate() {
    engine::GameObject* canvas = gameObject()->parent();
    auto* scaler = canvas ? canvas->getComponent<engine::CanvasScaler>() : nullptr;
    auto* rc = world().service<engine::RenderContext>();
    auto* rt = engine::RectTransform::of(gameObject());
    if (!scaler || !rc || !rt || rc->screen.width <= 0 || rc->screen.height <= 0) return;
    const engine::ScreenMetrics& screen = rc->screen;
    const float pixelsPerUnit = scaler->scaleFactorFor({screen.width, screen.height});
    if (pixelsPerUnit <= 0) return;
    // Stays 0 without a shown banner, which brings the design layout back.
    float bannerPixels = 0;
    if (Tavik::AdHelper* ads = Tavik::AdHelper::instance.get())
        if (std::optional<float> top = ads->ShownBannerTop(screen)) bannerPixels = std::max(0.f, screen.height - *top);
    const Fit fit = FitAbove(screen.height / pixelsPerUnit, bannerPixels / pixelsPerUnit, rt->sizeDelta().y);
    // applied_ starts as the default Fit, so nothing is written before a banner first matters.
    if (fit == applied_) return;
    applied_ = fit;
    transform()->setLocalScale({fit.scale, fit.scale, 1});
    rt->setAnchoredPosition({0, fit.y});
}

}  // namespace Drobix
