#pragma once
// Graphic: the base of everything a canvas draws (image, text, polygon). It has a colour with alpha (the
// canvas groups above multiply the alpha), takes raycasts when raycastTarget is set (even at alpha 0), and
// belongs to the nearest canvas above it. It needs a RectTransform and adds one when missing.
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/color_target.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawContext;

class Graphic : public Component, public ColorTarget {
public:
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The nearest canvas at or above this object, or null.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // Appends this graphic's commands; ctx.rect is its local rect.
    virtual void draw(UiDrawContext& ctx) = 0;
    // Whether a local point (relative to the pivot) hits the graphic; the rect by default.
    virtual bool hitTest(Vector2 localPoint) const;

    void Awake() override;
    void OnDestroy() override;
    void CopyFrom(const Component& original) override;

protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
