/*
 * Derives the pixels per canvas unit from the settings and the given screen on each call, so a
 * changed setting counts from the next query.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::setMatchWidthOrHeight(float m) { matchValue_ = std::clamp(m, 0.f, 1.f); }

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return constant_ > 0 ? constant_ : 1;
    // Sizes of zero or less would break the ratios or their logarithms, so they fall back to 1.
    if (reference_.x <= 0 || reference_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float rw = screen.x / reference_.x, rh = screen.y / reference_.y;
    switch (match_) {
        case ScreenMatchMode::Expand: return std::min(rw, rh);
        case ScreenMatchMode::Shrink: return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // In log space a doubled width and a halved height cancel out: ratios 2 and 0.5 at match 0.5
    // give 1 + (-1 - 1) * 0.5 = 0, so the factor is 1, where a plain average would give 1.25.
    float lw = std::log2(rw), lh = std::log2(rh);
    return std::exp2(lw + (lh - lw) * matchValue_);
}

void CanvasScaler::CopyFrom(const Component& original) {
    auto& o = static_cast<const CanvasScaler&>(original);
    mode_ = o.mode_;
    match_ = o.match_;
    reference_ = o.reference_;
    matchValue_ = o.matchValue_;
    constant_ = o.constant_;
    refPpu_ = o.refPpu_;
}

}  // namespace engine
