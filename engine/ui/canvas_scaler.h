#pragma once
// CanvasScaler: how many screen pixels one canvas unit takes on the canvas of the same object.
//   ConstantPixelSize  a fixed scaleFactor.
//   ScaleWithScreenSize  the reference resolution scaled to the screen: MatchWidthOrHeight blends the width and
//     height ratios logarithmically (match 0: width decides, 1: height decides); Expand takes the smaller
//     ratio (the whole reference area stays visible), Shrink the larger.
#include "engine/core/game_object.h"
#include "engine/math/vector.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    static constexpr Vector2 kReferenceResolution{720, 1280};

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode m) { mode_ = m; }
    Vector2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vector2 r) { reference_ = r; }
    ScreenMatchMode screenMatchMode() const { return match_; }
    void setScreenMatchMode(ScreenMatchMode m) { match_ = m; }
    float matchWidthOrHeight() const { return matchValue_; }
    // Clamped to 0..1.
    void setMatchWidthOrHeight(float m);
    // The constant factor of ConstantPixelSize.
    float scaleFactor() const { return constant_; }
    void setScaleFactor(float f) { constant_ = f; }
    // Canvas units per world unit for sprites' native sizes (100).
    float referencePixelsPerUnit() const { return refPpu_; }
    void setReferencePixelsPerUnit(float v) { refPpu_ = v; }

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFactorFor(Vector2 screen) const;

    void CopyFrom(const Component& original) override;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode match_ = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 reference_ = kReferenceResolution;
    float matchValue_ = 0;
    float constant_ = 1;
    float refPpu_ = 100;
};

}  // namespace engine
