#pragma once
// The fitting rules of the cameras and panels as plain arithmetic. Sizes are canvas units (100 per world unit)
// unless named half extents, which are world units.
#include <algorithm>

// A scene's range of design sizes.
struct FitDesign {
    bool landscape = false;
    float minWidth = 720, minHeight = 1280, maxWidth = 720, maxHeight = 1280;
};

struct AspectRange {
    float minAspect = 1, maxAspect = 1;
};

struct CameraFit {
    float aspect = 1;          // long-to-short ratio in the design's orientation
    float halfWidth = 0;       // design area, world units
    float halfHeight = 0;
    float orthographicSize = 0;
    float virtualWidth = 0;    // whole visible area, canvas units
    float virtualHeight = 0;
};

// The range of design aspects (long side over short side in the design's orientation).
AspectRange designAspects(const FitDesign& d);
// The screen's aspect in the design's orientation; 0 for a zero-size screen.
float screenAspect(bool landscape, float screenWidth, float screenHeight);
// How a camera shows the design on a screen of that many pixels; the screen must not be zero-size.
CameraFit fitCamera(const FitDesign& d, float screenWidth, float screenHeight);

// The main panel (580 x 866, with 290 units of height and 40 of width kept free) scaled into the visible area,
// and where the bottom panel sits below it.
struct PanelFit {
    float scale = 1;
    float bottomPanelY = 0;
};
PanelFit fitMainPanel(float virtualWidth, float virtualHeight);

// Bars over the margins outside the design area. A bar is at least its fallback size, so it covers a margin
// of any size every time it is laid out.
struct CoverLayout {
    float side = 0, cap = 0;       // margin width at each side, height above and below
    bool sidesOn = false, capsOn = false;
    float sideWidth = 0, capHeight = 0;
};
CoverLayout coverLayout(const CameraFit& fit, bool landscape);

// The rectangle size that keeps the design area on screen, matching the width or the height.
struct RectSize {
    float width = 0, height = 0;
};
RectSize limitRectSize(const FitDesign& d, bool matchWidth, float screenWidth, float screenHeight);

// A 55-unit bar on a 320-unit-wide canvas grown by the bottom safe-area inset (pixels).
float notchBarHeight(float screenWidthPixels, float bottomInsetPixels);
