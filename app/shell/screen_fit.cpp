/*
 * Turns a scene's design sizes and a screen's pixel size into camera extents, panel scale and
 * margin bars. The aspect is measured in the design's orientation, clamped to the design range to
 * size the design area, and used unclamped to size what the camera sees. The gap between those two
 * sizes is the margin coverLayout measures, so its input must be a CameraFit filled by fitCamera.
 * The functions keep no state.
 */
#include "shell/screen_fit.h"

namespace {

constexpr float kUnitsPerWorld = 100;
// In canvas units: a margin that is zero but for float rounding must not switch a bar on.
constexpr float kMarginEpsilon = 0.0001f;

float clampAspect(float aspect, const AspectRange& r) {
    if (aspect < r.minAspect) return r.minAspect;
    if (aspect > r.maxAspect) return r.maxAspect;
    return aspect;
}

}  // namespace

// The lowest aspect pairs the smallest long side with the largest short side, and the highest does
// the reverse. A portrait design of 720 x 1280 to 720 x 1440 gives 1.78 to 2.0. The range stays in
// order as long as the long side's minimum is not above its maximum, which clampAspect relies on.
AspectRange designAspects(const FitDesign& d) {
    if (d.landscape)
        return {d.minWidth / std::max(d.minHeight, d.maxHeight), d.maxWidth / std::min(d.minHeight, d.maxHeight)};
    return {d.minHeight / std::max(d.minWidth, d.maxWidth), d.maxHeight / std::min(d.minWidth, d.maxWidth)};
}

float screenAspect(bool landscape, float screenWidth, float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    return landscape ? screenWidth / screenHeight : screenHeight / screenWidth;
}

// Example with the default 720 x 1280 portrait design on a 1080 x 2400 screen: the aspect is 2.22,
// clamped to 1.78, so the half extents are 3.6 and 6.4. The screen is taller than the range, so
// the orthographic size is 2.22 * 3.6 = 8 and the visible area is 720 x 1600 units.
CameraFit fitCamera(const FitDesign& d, float screenWidth, float screenHeight) {
    const AspectRange range = designAspects(d);
    // A design of one width is sized from that width and the clamped aspect gives the height;
    // otherwise the minimum height is the fixed side and the width follows.
    const bool fixedWidth = d.minWidth == d.maxWidth;
    CameraFit f;
    f.aspect = screenAspect(d.landscape, screenWidth, screenHeight);
    const float c = clampAspect(f.aspect, range);
    if (d.landscape) {
        if (fixedWidth) {
            f.halfWidth = d.minWidth / (2 * kUnitsPerWorld);
            f.halfHeight = f.halfWidth / c;
        } else {
            f.halfHeight = d.minHeight / (2 * kUnitsPerWorld);
            f.halfWidth = c * f.halfHeight;
        }
        // Narrower than the narrowest design: show the whole design width and more height.
        f.orthographicSize = f.aspect >= range.minAspect ? f.halfHeight : f.halfWidth / f.aspect;
    } else {
        if (fixedWidth) {
            f.halfWidth = d.minWidth / (2 * kUnitsPerWorld);
            f.halfHeight = c * f.halfWidth;
        } else {
            f.halfHeight = d.minHeight / (2 * kUnitsPerWorld);
            f.halfWidth = f.halfHeight / c;
        }
        // Taller than the tallest design: show the whole design width and more height.
        f.orthographicSize = f.aspect < range.maxAspect ? f.halfHeight : f.aspect * f.halfWidth;
    }
    f.virtualHeight = f.orthographicSize * 2 * kUnitsPerWorld;
    // Uses the real aspect, not the clamped one, so the width matches the screen. On a 3:4
    // portrait screen the default design sees 1280 / 1.33 = 960 units across, 240 more than its
    // own width.
    f.virtualWidth = d.landscape ? f.virtualHeight * f.aspect : f.virtualHeight / f.aspect;
    return f;
}

PanelFit fitMainPanel(float virtualWidth, float virtualHeight) {
    PanelFit p;
    // The smaller ratio wins so that the panel fits both ways. For 720 x 1280 the height gives 990
    // / 866 = 1.143 and the width 680 / 580 = 1.172, so the scale is 1.143 and bottomPanelY is
    // (1280 - 990) / 2 = 145.
    p.scale = std::min((virtualHeight - 290) / 866, (virtualWidth - 40) / 580);
    p.bottomPanelY = (virtualHeight - 866 * p.scale) / 2;
    return p;
}

CoverLayout coverLayout(const CameraFit& fit, bool landscape) {
    CoverLayout c;
    // Half of the excess goes to each side. A visible height of 1600 over a design height of 1280
    // gives a cap of 160, while capHeight still becomes the 400 fallback in portrait.
    c.side = (fit.virtualWidth - fit.halfWidth * 2 * kUnitsPerWorld) / 2;
    c.cap = (fit.virtualHeight - fit.halfHeight * 2 * kUnitsPerWorld) / 2;
    c.sidesOn = c.side > kMarginEpsilon;
    c.capsOn = c.cap > kMarginEpsilon;
    c.sideWidth = std::max(c.side, landscape ? 400.f : 800.f);
    c.capHeight = std::max(c.cap, landscape ? 800.f : 400.f);
    return c;
}

RectSize limitRectSize(const FitDesign& d, bool matchWidth, float screenWidth, float screenHeight) {
    const AspectRange r = designAspects(d);
    const float aspect = screenAspect(d.landscape, screenWidth, screenHeight);
    const float c = clampAspect(aspect, r);
    float w = 0, h = 0;
    if (d.landscape) {
        if (matchWidth) {
            w = d.minWidth * (aspect > r.maxAspect ? r.maxAspect / aspect : 1);
            h = w / c;
        } else {
            h = d.minHeight * (aspect < r.minAspect ? aspect / r.minAspect : 1);
            w = c * h;
        }
    } else {
        if (matchWidth) {
            w = d.minWidth * (aspect < r.minAspect ? aspect / r.minAspect : 1);
            h = c * w;
        } else {
            h = d.minHeight * (aspect > r.maxAspect ? r.maxAspect / aspect : 1);
            w = h / c;
        }
    }
    return {w, h};
}

float notchBarHeight(float screenWidthPixels, float bottomInsetPixels) {
    // Pixels per canvas unit. A 640-pixel width gives 2, so an inset of 68 pixels adds 34 units
    // and the bar is 89 high. A width of zero or less has no usable scale and gets the plain 55.
    const float s = screenWidthPixels / 320;
    if (s <= 0) return 55;
    return (55 * s + bottomInsetPixels) / s;
}
